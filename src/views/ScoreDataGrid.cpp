/*
 * Shows a two-row tally whose header captions double as the score texts that are counted. The
 * constructor lays out the fixed caption row and sizes the widget to its cells; ShowTally then
 * fills the count row from a record, and DrawCell paints both rows from the stored cell texts. The
 * column number links caption, count and colour.
 */
#include "views/ScoreDataGrid.h"

#include "model/ScoreSheet.h"

#include <QPainter>

namespace {
constexpr int RingColumns = 12; // X, 10 .. 1, M
constexpr int CountWidth = 20;
constexpr int HitWidth = 30;
constexpr int RowHeight = 15;
constexpr int MissColumn = 11;

QString HeaderText(int col) {
    if (col == 0)
        return QStringLiteral("X");
    if (col == MissColumn)
        return QStringLiteral("M");
    if (col == TScoreDataGrid::HitColumn)
        return QStringLiteral("Hit");
    // Columns 1 to 10 run downwards: column 1 gives "10", column 10 gives "1".
    return QString::number(11 - col);
}

struct TRingColours {
    QColor Background;
    QColor Text;
};

// The count row reads like a strip of the face: gold, red, blue, black, white.
TRingColours CountColours(int col, const QColor& gridColour, const QColor& fontColour) {
    // Columns 0 to 2 are X, 10 and 9; from column 9 on (2, 1, M and Hit) the grid's own colours
    // apply.
    if (col <= 2)
        return {QColor(255, 255, 0), fontColour};
    if (col <= 4)
        return {QColor(255, 0, 0), fontColour};
    if (col <= 6)
        return {QColor(64, 64, 255), Qt::white};
    if (col <= 8)
        return {Qt::black, Qt::white};
    return {gridColour, fontColour};
}
} // namespace

TScoreDataGrid::TScoreDataGrid(QWidget* parent) : TOwnerDrawGrid(parent) {
    Layout();
}

void TScoreDataGrid::Layout() {
    SetFixedCols(0);
    SetColCount(RingColumns + 1);
    SetRowCount(2);
    SetFixedRows(1);
    SetDefaultRowHeight(RowHeight);
    SetCol(1);
    for (int col = 0; col <= HitColumn; ++col) {
        SetCells(col, 0, HeaderText(col));
        SetColWidths(col, col == HitColumn ? HitWidth : CountWidth);
    }
    // Needs the widths and heights set above: 12 * 20 + 30 plus 12 inner grid lines makes 282
    // pixels, by 2 * 15 + 1 = 31.
    FitToContent();
    viewport()->update();
}

void TScoreDataGrid::ShowTally(const TShootRec& rec, int shots) {
    int hits = 0;
    for (int col = 0; col < RingColumns; ++col) {
        const int count = CountShownScore(rec, HeaderText(col).toStdString(), shots);
        SetCells(col, 1, QString::number(count));
        // Misses get their own count but stay out of the hits.
        if (col != MissColumn)
            hits += count;
    }
    SetCells(HitColumn, 1, QString::number(hits));
}

void TScoreDataGrid::DrawCell(QPainter& painter, int col, int row, const QRect& rect,
                              TCellState state) {
    TRingColours colours = CountColours(col, Color(), FontColor());
    if (state.Fixed)
        colours = {FixedColor(), palette().color(QPalette::WindowText)};
    painter.setFont(PlainFont());
    painter.setPen(colours.Text);
    DrawCentredText(painter, rect, Cells(col, row), 2, colours.Background);
}
