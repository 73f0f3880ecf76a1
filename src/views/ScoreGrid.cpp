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
const char* const EndTotalHeader = QT_TRANSLATE_NOOP("TScoreGrid", "    End\r\n   Total");
const char* const RunningTotalHeader = QT_TRANSLATE_NOOP("TScoreGrid", "Running\r\n   Total");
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
            SetCells(col, 0, tr(col == cols - 2 ? EndTotalHeader : RunningTotalHeader));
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
    if (ShootRec)
        ShowSheet();
}

void TScoreGrid::AttachShootRec(TShootRec* rec) {
    ShootRec = rec;
    if (!rec)
        return;
    Size.ShtLmtInEnd = rec->ShtLmtInEnd;
    Size.EndLmtNum = rec->EndLmtNum;
    ResizeCellShot();
}

void TScoreGrid::LoadShootRec(TShootRec* rec) {
    if (!rec)
        return;
    Size.ShtLmtInEnd = rec->ShtLmtInEnd;
    Size.EndLmtNum = rec->EndLmtNum;
    ResizeCellShot();
    ShootRec = rec;
    UpdateLayout();
    Shown = rec->ShotCount;
    ShowSheet();
    if (rec->Memo.RecordKind != Template)
        RecordLoaded = true;
}

// Writes the whole sheet of the shown shots in the current order at once, with
// one pass over the totals; the state ends as after re-showing every shot.
void TScoreGrid::ShowSheet() {
    const TScoreSheet sheet = BuildScoreSheet(*ShootRec, Scoring, Shown);
    const int s = Shots();
    for (int row = 1; row <= std::min(Ends(), static_cast<int>(sheet.Rows.size())); ++row) {
        const TScoreSheetRow& sheetRow = sheet.Rows[row - 1];
        for (int c = 1; c <= s; ++c) {
            SetCellShot(c, row, sheetRow.Shots[c - 1]);
            SetCells(c, row, QString::fromStdString(sheetRow.Texts[c - 1]));
        }
        const bool totals = sheet.Scored && sheetRow.HasShots;
        SetCells(s + 1, row, totals ? QString::number(sheetRow.EndTotal) : QString());
        SetCells(s + 2, row, totals ? QString::number(sheetRow.RunningTotal) : QString());
    }
    CurEnd = LastShownEnd();
    CurShot = ShotInEnd(std::min(Shown, CurEnd * s));
    CurTotal = EndTotal(CurEnd);
    CellEndRow = CurEnd;
    Highlighted = false;
    SingleShotSelected = false;
    viewport()->update();
}

int TScoreGrid::LastShownEnd() const {
    return ShootRec ? ShootRec->EndOfShot(std::max(Shown, 1)) : 1;
}

bool TScoreGrid::RowHasShots(int row) const {
    return (row - 1) * Shots() < Shown;
}

void TScoreGrid::ShowShot(int index, int, bool refill) {
    if (CurEnd == Ends() + 1 || !ShootRec)
        return;
    CurEnd = ShootRec->EndOfShot(index);
    CurShot = ShotInEnd(index);
    if (Shots() * Ends() >= index && !refill) {
        const int previous = Shown;
        Shown = index;
        FillEndRow(index, false);
        // Ends that an undo left without shots are emptied, totals and all.
        for (int row = CurEnd + 1; row <= std::min(Ends(), ShootRec->EndOfShot(previous)); ++row)
            EmptyRow(row);
        UpdateTotals(false);
        CellEndRow = CurEnd;
    } else if (refill) {
        FillEndRow(index, true);
        UpdateTotals(true);
        CellEndRow = CurEnd;
    }
    Highlighted = false;
    SingleShotSelected = false;
    UpdateLayout();
}

// Rebuilds the row of the current end from the record. Index is the last shown
// shot unless refill: the cells after it are then emptied, otherwise kept.
void TScoreGrid::FillEndRow(int index, bool refill) {
    const int row = CurEnd;
    const int filled = Scoring == TScoringType::Official ? FillOfficialOrder(index, refill)
                                                         : FillRealHitOrder(index);
    for (int c = 1; c <= Shots(); ++c) {
        if (c <= filled)
            SetCells(c, row, QString::fromStdString(ShotScoreText(*ShootRec, CellShot(c, row))));
        else if (!refill)
            SetCells(c, row, QString());
    }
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
// refill. Returns how many shot cells now hold a shot. The cells after those go
// back to their own slots, so that none still names a shot taken back.
int TScoreGrid::FillOfficialOrder(int index, bool refill) {
    const int first = (CurEnd - 1) * Shots() + 1;
    const int last = refill ? std::max(index, std::min(first + Shots() - 1, Shown)) : index;
    const std::vector<int> order = OfficialOrder(*ShootRec, first, last);
    const int filled = static_cast<int>(order.size());
    for (int j = 1; j <= Shots(); ++j)
        SetCellShot(j, CurEnd, j <= filled ? order[j - 1] : first + j - 1);
    return filled;
}

void TScoreGrid::EmptyRow(int row) {
    for (int c = 1; c <= Shots() + 2; ++c)
        SetCells(c, row, QString());
}

// Totals of the rows up to the current end (up to the last end shot on reload);
// a row without shots shows none.
void TScoreGrid::UpdateTotals(bool reload) {
    if (reload)
        CurEnd = LastShownEnd();
    int running = 0;
    for (int row = 1; row <= CurEnd; ++row) {
        CurTotal = EndTotal(row);
        running += CurTotal;
        const bool shown = RowHasShots(row);
        SetCells(Shots() + 1, row, shown ? QString::number(CurTotal) : QString());
        SetCells(Shots() + 2, row, shown ? QString::number(running) : QString());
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
    KeepInSight(std::max(Col(), 0), row);
    viewport()->update();
}

void TScoreGrid::CellSelecting(int col, int row) {
    if (row <= 0 || col <= 0 || col >= ColCount() - 2)
        return;
    const int shot = CellShot(col, row);
    CellEndRow = ShootRec ? ShootRec->EndOfShot(shot) : 0;
    CellShotPos = ShotInEnd(shot);
    SelRow = row;
    SelShot = ShotShownAt(col, row);
}

int TScoreGrid::ShotShownAt(int col, int row) const {
    const int shot = CellShot(col, row);
    return shot > 0 && !Cells(col, row).isEmpty() ? shot : ShotIndexAt(col, row);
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
    SelShot = SingleShotSelected ? ShotShownAt(cell.Col, cell.Row) : -1;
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
