#include "views/ScoreGrid.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace {
constexpr int EndNumberWidth = 30;
constexpr int ShotColumnWidth = 25;
constexpr int TotalColumnWidth = 40;
constexpr int HeaderHeight = 25;
constexpr int EndRowHeight = 15;
const QString EndTotalHeader = QStringLiteral("    End\r\n   Total");
const QString RunningTotalHeader = QStringLiteral("Running\r\n   Total");
} // namespace

void TScoreGrid::TGridSize::SetGsShtLmtInEnd(int shots) {
    ShtLmtInEnd = shots;
    Grid.GridSizeChanged();
}

void TScoreGrid::TGridSize::SetGsEndLmtNum(int ends) {
    EndLmtNum = ends;
    Grid.GridSizeChanged();
}

void TScoreGrid::TGridSize::Assign(const TGridSize& source) {
    ShtLmtInEnd = source.ShtLmtInEnd;
    EndLmtNum = source.EndLmtNum;
    Grid.GridSizeChanged();
}

TScoreGrid::TScoreGrid(QWidget* parent) : TOwnerDrawGrid(parent) {
    SetFixedRows(1);
    SetFixedCols(1);
    ResizeCellShot();
    UpdateLayout();
}

void TScoreGrid::GridSizeChanged() {
    ResizeCellShot();
    UpdateLayout();
}

void TScoreGrid::ResizeCellShot() {
    CellShotMap.resize(std::max(0, Shots()) + 1);
    for (std::vector<int>& column : CellShotMap)
        column.resize(std::max(0, Ends()) + 1);
}

void TScoreGrid::SetCellShot(int col, int row, int index) {
    if (col >= 0 && row >= 0 && col < static_cast<int>(CellShotMap.size()) &&
        row < static_cast<int>(CellShotMap[col].size()))
        CellShotMap[col][row] = index;
}

int TScoreGrid::CellShot(int col, int row) const {
    if (col < 0 || row < 0 || col >= static_cast<int>(CellShotMap.size()) ||
        row >= static_cast<int>(CellShotMap[col].size()))
        return 0;
    return CellShotMap[col][row];
}

void TScoreGrid::UpdateLayout() {
    SetRowCount(Ends() + 1);
    SetColCount(Shots() + 3);
    const int cols = ColCount();
    for (int col = 0; col < cols; ++col) {
        if (col == 0) {
            SetColWidths(col, EndNumberWidth);
        } else if (col < cols - 2) {
            SetCells(col, 0, QString::number(col));
            SetColWidths(col, ShotColumnWidth);
        } else {
            SetCells(col, 0, col == cols - 2 ? EndTotalHeader : RunningTotalHeader);
            SetColWidths(col, TotalColumnWidth);
        }
    }
    SetRowHeights(0, HeaderHeight);
    for (int row = 1; row < RowCount(); ++row) {
        SetRowHeights(row, EndRowHeight);
        SetCells(0, row, QString::number(row));
    }
    FitToContent();
    viewport()->update();
}

void TScoreGrid::SetScoringType(TScoringType type) {
    Scoring = type;
    RefillAllShots(Shown);
}

// Re-shows shots 1..count. Re-showing an end's last shown shot rebuilds every
// shown shot of that end, so one call per end leaves the sheet as a call per
// shot would, with far fewer passes over the totals.
void TScoreGrid::RefillAllShots(int count) {
    const int s = ShootRec ? ShootRec->ShtLmtInEnd : 0;
    if (s <= 0)
        return;
    for (int end = 1; end <= ShootRec->EndOfShot(count); ++end)
        ShowShot(std::min(end * s, count), 0, true);
}

void TScoreGrid::AttachShootRec(TShootRec* rec) {
    ShootRec = rec;
    if (!rec)
        return;
    Size.ShtLmtInEnd = rec->ShtLmtInEnd;
    Size.EndLmtNum = rec->EndLmtNum;
    ResizeCellShot();
}

// Writes the record's whole sheet at once; the state ends as after showing every
// slot in turn with refill.
void TScoreGrid::LoadShootRec(TShootRec* rec) {
    if (!rec)
        return;
    Size.ShtLmtInEnd = rec->ShtLmtInEnd;
    Size.EndLmtNum = rec->EndLmtNum;
    ResizeCellShot();
    ShootRec = rec;
    UpdateLayout();
    Shown = rec->TotalShots();
    LastEndRow = rec->EndLmtNum;
    const TScoreSheet sheet = BuildScoreSheet(*rec, Scoring);
    if (!sheet.Scored)
        return;
    const int s = Shots();
    for (int row = 1; row <= static_cast<int>(sheet.Rows.size()); ++row) {
        const TScoreSheetRow& sheetRow = sheet.Rows[row - 1];
        for (int c = 1; c <= s; ++c) {
            SetCellShot(c, row, sheetRow.Shots[c - 1]);
            SetCells(c, row, QString::fromStdString(sheetRow.Texts[c - 1]));
        }
        SetCells(s + 1, row, QString::number(sheetRow.EndTotal));
        SetCells(s + 2, row, QString::number(sheetRow.RunningTotal));
        CurTotal = sheetRow.EndTotal;
    }
    if (Shown > 0) {
        CurEnd = LastEndRow;
        CurShot = ShotInEnd(Shown);
        PrevEndRow = rec->EndOfShot(Shown);
        CellEndRow = CurEnd;
    }
    Highlighted = false;
    SingleShotSelected = false;
    RecordLoaded = true;
    viewport()->update();
}

void TScoreGrid::ShowShot(int index, int, bool refill) {
    if (CurEnd == Ends() + 1 || !ShootRec)
        return;
    CurEnd = ShootRec->EndOfShot(index);
    CurShot = ShotInEnd(index);
    if (Shots() * Ends() >= index && !refill) {
        FillEndRow(index, false);
        UpdateTotals(false);
        Shown = index;
        CellEndRow = CurEnd;
    } else if (refill) {
        FillEndRow(index, true);
        UpdateTotals(true);
        CellEndRow = CurEnd;
    }
    LastEndRow = std::max(LastEndRow, CurEnd);
    Highlighted = false;
    SingleShotSelected = false;
    UpdateLayout();
}

// Rebuilds the row of the current end from the record. Cells after the last
// shown shot are emptied when the end lost shots (an undo), otherwise kept.
void TScoreGrid::FillEndRow(int index, bool refill) {
    const int row = CurEnd;
    const int filled = Scoring == TScoringType::Official ? FillOfficialOrder(index, refill)
                                                         : FillRealHitOrder(index);
    const int count = ShootRec->ShotCount;
    for (int c = 1; c <= Shots(); ++c) {
        if (c <= filled)
            SetCells(c, row, QString::fromStdString(ShotScoreText(*ShootRec, CellShot(c, row))));
        else if (PrevEndRow == row && !refill) {
            const bool gone = index >= count || ShotInEnd(count) < c;
            SetCells(c, row,
                     gone ? QString()
                          : QString::fromStdString(ShotScoreText(*ShootRec, CellShot(c, row))));
        }
    }
    if (!Highlighted && PrevEndRow > row)
        EmptyRowStart(PrevEndRow);
    PrevEndRow = row;
}

// The end's shots up to index in the order shot.
int TScoreGrid::FillRealHitOrder(int index) {
    const int first = index - CurShot + 1;
    for (int c = 1; c <= CurShot; ++c)
        SetCellShot(c, CurEnd, first + c - 1);
    return CurShot;
}

// The end's shots in score order, taken from the record each time: up to index
// for a shot just placed or taken back, up to every shown shot of the end for a
// refill. Returns how many shot cells now hold a shot.
int TScoreGrid::FillOfficialOrder(int index, bool refill) {
    const int first = (CurEnd - 1) * Shots() + 1;
    const int last = refill ? std::max(index, std::min(first + Shots() - 1, Shown)) : index;
    const std::vector<int> order = OfficialOrder(*ShootRec, first, last);
    for (int j = 1; j <= static_cast<int>(order.size()); ++j)
        SetCellShot(j, CurEnd, order[j - 1]);
    return static_cast<int>(order.size());
}

// The first shot and both totals of an end that the last shot left.
void TScoreGrid::EmptyRowStart(int row) {
    SetCells(1, row, QString());
    SetCells(Shots() + 1, row, QString());
    SetCells(Shots() + 2, row, QString());
}

void TScoreGrid::UpdateTotals(bool reload) {
    if (reload)
        CurEnd = LastEndRow;
    int running = 0;
    for (int row = 1; row <= CurEnd; ++row) {
        CurTotal = EndTotal(row);
        running += CurTotal;
        SetCells(Shots() + 1, row, QString::number(CurTotal));
        SetCells(Shots() + 2, row, QString::number(running));
    }
}

int TScoreGrid::ShotInEnd(int index) const {
    if (!ShootRec)
        return -1;
    return index - (ShootRec->EndOfShot(index) - 1) * Shots();
}

int TScoreGrid::ShotIndexAt(int col, int row) const {
    return col + (row - 1) * Shots();
}

int TScoreGrid::EndTotal(int row) const {
    std::vector<std::string> texts;
    for (int c = 1; c <= Shots(); ++c)
        texts.push_back(Cells(c, row).toStdString());
    return ScoreTextsTotal(texts);
}

int TScoreGrid::RunningTotal(int row) const {
    int sum = 0;
    for (int r = 1; r <= row; ++r)
        sum += EndTotal(r);
    return sum;
}

void TScoreGrid::SetSelectedRow(int row) {
    SelRow = row;
    viewport()->update();
}

void TScoreGrid::CellSelecting(int col, int row) {
    if (row <= 0 || col <= 0 || col >= ColCount() - 2)
        return;
    const int shot = CellShot(col, row);
    CellEndRow = ShootRec ? ShootRec->EndOfShot(shot) : 0;
    CellShotPos = ShotInEnd(shot);
    SelRow = row;
    SelShot = ShotIndexAt(col, row);
}

// The current cell moves in one step to the cell of the shot, so that the row
// reached is the shot's end whatever the column was before.
void TScoreGrid::SelectShot(int index) {
    SelShot = index;
    SelRow = ShootRec ? ShootRec->EndOfShot(index) : 0;
    const int row = SelRow;
    for (int c = 1; c <= Shots(); ++c)
        if (CellShot(c, row) == index)
            MoveTo(c, row);
    Highlighted = true;
    SingleShotSelected = true;
    viewport()->update();
}

void TScoreGrid::mousePressEvent(QMouseEvent* event) {
    const TCellPos cell = MouseCell(event->position().toPoint());
    if (!cell.IsValid() || cell.Col > ColCount() - 3 || cell.Row == 0 || cell.Row > Ends()) {
        IgnorePress(event);
        return;
    }
    const bool endNumber = cell.Col == 0;
    Highlighted = true;
    SingleShotSelected = !endNumber;
    if (endNumber) {
        SetCol(ColCount() - 3);
        SetRow(cell.Row);
        SetSelection({1, cell.Row, ColCount() - 3, cell.Row});
    } else {
        SetSelection({cell.Col, cell.Row, cell.Col, cell.Row});
    }
    SetSelectedRow(cell.Row);
    SelShot = SingleShotSelected ? (CellEndRow - 1) * Shots() + CellShotPos : -1;
    if (endNumber)
        TakeFocusAndReport(event);
    else
        PassPressOn(event);
}

// Right on a total column runs on to the first shot of the next end, and from the
// last end back to the first.
void TScoreGrid::keyPressEvent(QKeyEvent* event) {
    TOwnerDrawGrid::keyPressEvent(event);
    if (Col() > ColCount() - 3 && event->key() == Qt::Key_Right)
        MoveTo(1, Row() < RowCount() - 1 ? Row() + 1 : 1);
}

void TScoreGrid::focusInEvent(QFocusEvent*) {
    emit SetFocused();
}

void TScoreGrid::focusOutEvent(QFocusEvent*) {
    emit KillFocused();
}

void TScoreGrid::DrawCell(QPainter& painter, int col, int row, const QRect& rect,
                          TCellState state) {
    QFont font = PlainFont();
    QColor background = state.Fixed ? FixedColor() : Color();
    QColor text = state.Fixed ? palette().color(QPalette::WindowText) : FontColor();
    if (!state.Fixed && row % 2 == 0)
        background = EvenRowColor();
    if (state.Selected && row > 0 && Highlighted) {
        text = Qt::red;
        font.setBold(true);
    }
    painter.setFont(font);
    painter.setPen(text);
    if (row > 0) {
        DrawCentredText(painter, rect, Cells(col, row), 2, background);
    } else if (col < ColCount() - 2) {
        DrawCentredText(painter, rect, Cells(col, row), 5, background);
    } else {
        painter.fillRect(rect, background);
        DrawTextLines(painter, rect, Cells(col, row), true);
    }
}
