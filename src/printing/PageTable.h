// The grid of one table on a page: its cell edges, as left offsets of the
// columns and top offsets of the rows relative to its origin, each list closed
// by the table's width or height. It gives the rectangle of a cell and draws
// the table's frame (grey inner lines, a black header line and outline) and
// its title above it.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

#include <vector>

class QPainter;

class TPageTable {
public:
    // The width of every line of a table's frame.
    static constexpr int PenWidth = 4;

    QPoint Origin;
    std::vector<int> ColX;
    std::vector<int> RowY;
    int HeaderLine = 69;

    // count + 1 edges, `step` apart from `start`.
    static std::vector<int> Steps(int count, int step, int start = 0);

    QRect Cell(int col, int row) const;
    void DrawFrame(QPainter& painter) const;
    // The title above the table, made to fit between the table's left edge and
    // the page's right edge at pageRight.
    void DrawTitle(QPainter& painter, const QString& title, int pageRight) const;
};
