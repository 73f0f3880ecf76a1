/*
 * Computes the cell rectangles of a table from its edge lists and draws its frame and title, all
 * relative to the table's origin.
 */
#include "printing/PageTable.h"

#include "printing/PageText.h"

#include <QColor>
#include <QPainter>

namespace {

const QColor SeparatorColor(192, 192, 192);

} // namespace

// The extra edge closes the last cell: 3 steps of 100 from 50 give 50, 150, 250, 350.
std::vector<int> TPageTable::Steps(int count, int step, int start) {
    std::vector<int> edges;
    for (int i = 0; i <= count; ++i)
        edges.push_back(start + i * step);
    return edges;
}

// Reads the edge after the cell too, so col and row must stay below the last edge's index.
QRect TPageTable::Cell(int col, int row) const {
    return QRect(Origin.x() + ColX[col], Origin.y() + RowY[row], ColX[col + 1] - ColX[col],
                 RowY[row + 1] - RowY[row]);
}

void TPageTable::DrawFrame(QPainter& painter) const {
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const int width = ColX.back();
    const int height = RowY.back();
    const QPoint o = Origin;
    painter.setPen(QPen(SeparatorColor, PenWidth));
    for (std::size_t c = 1; c + 1 < ColX.size(); ++c)
        painter.drawLine(o + QPoint(ColX[c], 0), o + QPoint(ColX[c], height));
    // Starts at edge 2 because the line under the header is drawn separately, at HeaderLine. The
    // black lines come last, to cover the grey ends.
    for (std::size_t r = 2; r + 1 < RowY.size(); ++r)
        painter.drawLine(o + QPoint(0, RowY[r]), o + QPoint(width, RowY[r]));
    painter.setPen(QPen(Qt::black, PenWidth));
    painter.drawLine(o + QPoint(0, HeaderLine), o + QPoint(width, HeaderLine));
    painter.drawRect(QRect(o, QSize(width, height)));
    painter.restore();
}

void TPageTable::DrawTitle(QPainter& painter, const QString& title, int pageRight) const {
    // Leaves room for half a pen's width at the page edge.
    const int right = pageRight - PenWidth / 2;
    TPageText::DrawFittedTitle(painter, Origin.x(), Origin.y(), right - Origin.x(), title);
}
