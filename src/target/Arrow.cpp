#include "target/Arrow.h"

#include "model/HitDataType.h"
#include "target/Canvas.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

TArrow::TArrow(QPainter* canvas, int divisor, int scale)
    : Canvas(canvas), Divisor(divisor), Scale(scale) {}

int TArrow::HoleRadius(int divisor, int scale) {
    // A divisor below 1 has no meaning for an arrow size; it is read as 1.
    return std::max(2, (scale / 2) / std::max(1, divisor));
}

QColor TArrow::NockColor(const QColor& fill) {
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
    Radius = HoleRadius(Divisor, Scale);
    if (!Canvas)
        return;
    Canvas->setPen(QPen(Qt::black, PenWidth, Qt::SolidLine));
    if (Color.isValid()) {
        Canvas->setCompositionMode(QPainter::CompositionMode_SourceOver);
        Canvas->setBrush(Color);
    } else {
        SetInvertingMode(*Canvas);
        Canvas->setBrush(Qt::NoBrush);
    }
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
    const int h = Nearest(b * 0.5) & 0xFF;
    const int k = Nearest(h / std::sqrt(2.0)) & 0xFF;
    if (nock < 0 || nock > 3)
        return;
    Canvas->setPen(QPen(NockColor(Color), 2, Qt::SolidLine, Qt::FlatCap));
    const QPoint from[] = {{0, -h}, {k, -k}, {-h, 0}, {-k, -k}};
    DrawLineExcl(*Canvas, point + from[nock], point - from[nock]);
}
