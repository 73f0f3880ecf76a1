/*
 * Lays out, fills and paints a table with a header row, a column of end numbers and seven value
 * columns. A new end count passes through the size object into UpdateLayout, which writes headers
 * and end numbers but no values, so UpdateValues has to run before new rows show results.
 * UpdateValues turns the analyzer's results and the record into cell texts, and painting reads
 * those texts without computing anything. The selected end is kept apart from the grid's own
 * selection, and both presses and SelectEnd set it.
 */
#include "views/AnalyzeGrid.h"

#include "model/ScoreSheet.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {
// The end numbers, then each value column as narrow as its header's longest
// word and its widest value allow, so that the whole table fits the score note.
constexpr int ColumnWidths[] = {24, 34, 30, 33, 43, 36, 36, 32};
constexpr int HeaderHeight = 25;
constexpr int EndRowHeight = 15;
// Indexed by grid column like ColumnWidths, so entry 0 stands for the end numbers. DrawCell splits
// the texts at the CR LF.
const QString Headers[] = {
    QString(),
    QStringLiteral(" Official\r\n  Score"),
    QStringLiteral("    Fit\r\n  Score"),
    QStringLiteral(" Center\r\n  Point"),
    QStringLiteral(" Offset\r\nDirection"),
    QStringLiteral(" Hit50%\r\n   Area"),
    QStringLiteral(" Hit99%\r\n   Area"),
    QStringLiteral("  Stdiv\r\n  Point"),
};
constexpr int ValueColumns = 7;

QString Format(double value, int decimals) {
    return QString::fromStdString(FormatNumber(value, decimals));
}
} // namespace

void TAnalyzeGrid::TGridSize::SetEndCount(int ends) {
    Ends = ends;
    Grid.UpdateLayout();
}

// Copies the counts only: Grid is a reference and stays bound to the grid that owns this object.
void TAnalyzeGrid::TGridSize::Assign(const TGridSize& source) {
    Columns = source.Columns;
    Ends = source.Ends;
    Grid.UpdateLayout();
}

TAnalyzeGrid::TAnalyzeGrid(QWidget* parent) : TOwnerDrawGrid(parent) {
    SetFixedRows(1);
    SetFixedCols(1);
    UpdateLayout();
}

void TAnalyzeGrid::UpdateLayout() {
    // The extra row is the header, which makes a row's index equal its end number: 6 ends give
    // rows 0 to 6.
    SetRowCount(Size.EndCount() + 1);
    SetColCount(Size.ColCount() + 1);
    SetColWidths(0, ColumnWidths[0]);
    // Bounded by the header texts as well as by the grid, so neither array is read past its last
    // entry.
    for (int col = 1; col <= std::min(ValueColumns, ColCount() - 1); ++col) {
        SetCells(col, 0, Headers[col]);
        SetColWidths(col, ColumnWidths[col]);
    }
    SetRowHeights(0, HeaderHeight);
    for (int row = 1; row < RowCount(); ++row) {
        SetRowHeights(row, EndRowHeight);
        SetCells(0, row, QString::number(row));
    }
    FitToContent();
    viewport()->update();
}

// The cells are rewritten before the signal, so a receiver already finds the new mode's values.
void TAnalyzeGrid::SetCalcMode(TCalcMode mode) {
    Mode = mode;
    UpdateValues();
    emit ChangeCalcMode();
}

int TAnalyzeGrid::OfficialEndScore(int end) const {
    // The leading :: reaches the free function, which this member's name would otherwise hide.
    return ShootRec ? ::OfficialEndScore(*ShootRec, end) : 0;
}

// Rows after the end of the last shot keep what they showed.
void TAnalyzeGrid::UpdateValues() {
    if (!AnalyzeData || !ShootRec)
        return;
    const int ends = ShootRec->EndOfShot(ShootRec->ShotCount);
    // The header row and the unused result element 0 are taken off: 4 ends reached, 7 rows and 7
    // results give min(4, 6, 6) = 4.
    const int rows = std::min({ends, RowCount() - 1, static_cast<int>(AnalyzeData->size()) - 1});
    int runningTotal = 0;
    for (int row = 1; row <= rows; ++row) {
        const TAnalyzeData& data = (*AnalyzeData)[row];
        const int endScore = OfficialEndScore(row);
        // Summed in either mode but shown in Total only: ends of 50 and 48 put 98 in row 2, or 48
        // in End mode.
        runningTotal += endScore;
        SetCells(1, row, Format(Mode == CalcTotal ? runningTotal : endScore, 0));
        SetCells(2, row, Format(data.FitScore, 0));
        SetCells(3, row, Format(data.CenterValue, 2));
        SetCells(4, row, Format(data.Direction, 2));
        SetCells(5, row, Format(data.Radius50Value, 2));
        SetCells(6, row, Format(data.Radius99Value, 2));
        SetCells(7, row, Format(data.SigmaRings, 2));
    }
}

void TAnalyzeGrid::SelectEnd(int end) {
    SelEnd = end;
    MoveTo(1, end);
    viewport()->update();
}

void TAnalyzeGrid::CellSelecting(int col, int row) {
    // Entering the header row leaves the selected end as it was.
    if (row > 0 && col >= 0)
        SelEnd = row;
}

// Only the end numbers answer a press: the whole end becomes the selection.
void TAnalyzeGrid::mousePressEvent(QMouseEvent* event) {
    const TCellPos cell = MouseCell(event->position().toPoint());
    if (cell.Col != 0 || cell.Row < 1 || cell.Row > Size.EndCount()) {
        IgnorePress(event);
        return;
    }
    SetCol(ColCount() - 1);
    SetRow(cell.Row);
    SetSelection({1, cell.Row, ColCount() - 1, cell.Row});
    SelectEnd(cell.Row);
    TakeFocusAndReport(event);
}

void TAnalyzeGrid::DrawCell(QPainter& painter, int col, int row, const QRect& rect,
                            TCellState state) {
    QFont font = PlainFont();
    QColor background = state.Fixed ? FixedColor() : Color();
    QColor text = state.Fixed ? palette().color(QPalette::WindowText) : FontColor();
    // The bands cover value cells only; the end numbers keep the fixed colour.
    if (!state.Fixed && row % 2 == 0)
        background = EvenRowColor();
    if (state.Selected && row > 0) {
        text = Qt::red;
        font.setBold(true);
    }
    painter.setPen(text);
    if (row > 0) {
        painter.setFont(font);
        DrawCentredText(painter, rect, Cells(col, row), 2, background);
        return;
    }
    // The header's two lines, each centred: the blanks that centre them in the
    // text are left out.
    painter.fillRect(rect, background);
    painter.setFont(HeaderFont());
    // " Official\r\n  Score" becomes "Official" and "Score", which the alignment then centres one
    // by one.
    QStringList lines = Cells(col, row).split(QStringLiteral("\r\n"));
    for (QString& line : lines)
        line = line.trimmed();
    painter.drawText(rect.adjusted(0, 1, 0, 0), Qt::AlignHCenter | Qt::AlignTop,
                     lines.join(QLatin1Char('\n')));
}

QFont TAnalyzeGrid::HeaderFont() const {
    QFont header = PlainFont();
    // pixelSize() is -1 for a font set in points; such a font is scaled instead, 10 pt becoming 9
    // pt.
    if (header.pixelSize() > 0)
        header.setPixelSize(header.pixelSize() - 1);
    else
        header.setPointSizeF(header.pointSizeF() * 0.9);
    return header;
}
