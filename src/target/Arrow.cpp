/*
 * Paints one arrow mark on a painter it is given. SetColor prepares the brushes and the nock pen,
 * and Draw works out the radius, sets the painter's pen, brush and composition mode, and draws the
 * hole or the square. The painter's state is not restored afterwards.
 */
#include "target/Arrow.h"

#include "model/HitDataType.h"
#include "target/Canvas.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

TArrow::TArrow(QPainter* canvas, int divisor, int scale)
    : Canvas(canvas), Divisor(divisor), Scale(scale) {
    // Color starts out invalid, so this differs from it and the brushes and the nock pen get made.
    SetColor(QColor(0, 255, 0));
}

void TArrow::SetColor(const QColor& color) {
    if (color == Color)
        return;
    Color = color;
    FillBrush = color.isValid() ? QBrush(color) : QBrush(Qt::NoBrush);
    NockBrush = QBrush(NockColor(color));
    NockPen = QPen(NockBrush, 2, Qt::SolidLine, Qt::FlatCap);
}

// Integer division throughout: scale 122 and divisor 4 give 61 / 4 = 15. Small results are raised
// to 2 so that a mark stays visible.
int TArrow::HoleRadius(int divisor, int scale) {
    // A divisor below 1 has no meaning for an arrow size; it is read as 1.
    return std::max(2, (scale / 2) / std::max(1, divisor));
}

QColor TArrow::NockColor(const QColor& fill) {
    // No colour counts as black here and so gets the black stroke at the end.
    const QRgb rgb = fill.isValid() ? fill.rgb() : 0;
    if (rgb == qRgb(0, 255, 0))
        return QColor(255, 255, 0);
    if (rgb == qRgb(128, 0, 128))
        return QColor(255, 0, 0);
    if (rgb == qRgb(0, 0, 255))
        return QColor(166, 202, 240);
    return Qt::black;
}

void TArrow::Draw(QPoint point, int nock, std::uint8_t counted) {
    // Set before the canvas check, so Radius is up to date even when there is no painter.
    Radius = HoleRadius(Divisor, Scale);
    if (!Canvas)
        return;
    if (OutlinePen.width() != PenWidth)
        OutlinePen = QPen(Qt::black, PenWidth, Qt::SolidLine);
    Canvas->setPen(OutlinePen);
    Canvas->setBrush(FillBrush);
    if (Color.isValid())
        Canvas->setCompositionMode(QPainter::CompositionMode_SourceOver);
    else
        SetInvertingMode(*Canvas);
    if (counted == 1) {
        Canvas->drawEllipse(point, Radius, Radius);
        if (Radius > 9)
            DrawNock(point, nock);
    } else if (counted == 0) {
        const int s = Radius & 0xFF;
        Canvas->drawRect(QRect(point.x() - s, point.y() - s, 2 * s, 2 * s));
    }
}

void TArrow::DrawNock(QPoint point, int nock) const {
    const int b = Radius & 0xFF;
    // Half the stroke's length, and its share along each axis when slanted: a radius of 20 gives h
    // = 10 and k = 7, so slanted and upright strokes look equally long.
    const int h = Nearest(b * 0.5) & 0xFF;
    const int k = Nearest(h / std::sqrt(2.0)) & 0xFF;
    const int x = point.x();
    const int y = point.y();
    // The 2-pixel stroke from the first point up to the last: upright and level
    // strokes are plain rectangles, the slanting ones lines.
    switch (nock) {
    case 0:
        Canvas->fillRect(QRect(x - 1, y - h, 2, 2 * h), NockBrush);
        break;
    case 2:
        Canvas->fillRect(QRect(x - h, y - 1, 2 * h, 2), NockBrush);
        break;
    case 1:
    case 3: {
        // With y growing downwards, nock 1 runs from upper right to lower left and nock 3 from
        // upper left to lower right.
        const QPoint from = nock == 1 ? QPoint(k, -k) : QPoint(-k, -k);
        Canvas->setPen(NockPen);
        DrawLineExcl(*Canvas, point + from, point - from);
        break;
    }
    default:
        break;
    }
}
