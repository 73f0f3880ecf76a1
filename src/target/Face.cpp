/*
 * Paints the target face from Size, Zoom, RingCount and the colour scheme. Draw sets pen and brush
 * for each circle through SetCirclePen, which takes the fill from RingColor, and ends with the
 * centre cross; DrawGrid is a separate call that goes on top. Both leave the painter's pen
 * changed.
 */
#include "target/Face.h"

#include "model/HitDataType.h"
#include "target/Canvas.h"

#include <QPainter>

#include <cmath>
#include <numbers>

TFace::TFace(QPainter* canvas) : Canvas(canvas) {}

QColor TFace::RingColor(std::uint8_t scheme, int circle) {
    struct Band {
        QColor normal;
        QColor pale;
    };
    static const Band bands[] = {
        {QColor(255, 255, 0), QColor(255, 251, 240)},   // circles 0..2: X, 10, 9
        {QColor(255, 0, 0), QColor(255, 200, 200)},     // 3, 4: 8, 7
        {QColor(64, 64, 255), QColor(166, 202, 240)},   // 5, 6: 6, 5
        {QColor(0, 0, 0), QColor(192, 192, 192)},       // 7, 8: 4, 3
        {QColor(255, 255, 255), QColor(255, 255, 255)}, // 9, 10: 2, 1
    };
    // Keeps the band index below within 0 to 4.
    if (circle < 0 || circle > 10 || (scheme != SchemeNormal && scheme != SchemePale))
        return Qt::white;
    // Circles 3 and 4 give band 1, and 9 and 10 give band 4.
    const int band = circle <= 2 ? 0 : (circle - 1) / 2;
    return scheme == SchemeNormal ? bands[band].normal : bands[band].pale;
}

void TFace::SetCirclePen(int circle) const {
    QPen pen = Canvas->pen();
    QBrush brush = Canvas->brush();
    pen.setStyle(Qt::SolidLine);
    brush.setStyle(Qt::SolidPattern);
    switch (ColorScheme) {
    case SchemeOutline:
        pen = QPen(Qt::white, 1);
        brush = Qt::NoBrush;
        break;
    case SchemeNormal:
    case SchemePale:
        // Circles 7 and 8 share one fill, black in the normal scheme, where a black outline on 7
        // would not show.
        pen = QPen(circle == 7 ? Qt::white : Qt::black, 1);
        brush = QBrush(RingColor(ColorScheme, circle));
        break;
    default: // keep the painter's colours: the control's colour fills every ring
        break;
    }
    Canvas->setPen(pen);
    Canvas->setBrush(brush);
}

void TFace::Draw(QPoint center, bool onPage) const {
    if (!Canvas)
        return;
    const int step = Step();
    Canvas->setCompositionMode(QPainter::CompositionMode_SourceOver);
    int r = 0;
    // Outside in, because each filled circle covers the middle of the one before.
    for (int n = RingCount; n >= 0; --n) {
        // At n = 0, r still holds the radius of circle 1: with a step of 61 the X ring gets 30.
        // Without XTen, circle 0 is drawn again at 61.
        if (n > 0)
            r = step * n;
        else if (XTen)
            r /= 2;
        SetCirclePen(n);
        Canvas->drawEllipse(center, r, r);
    }
    // An r of 30 gives e = 3. The end point is left out, so the extra pixel makes the arms equal,
    // from -3 to 3.
    const int e = r / 10;
    const int x1 = onPage ? 0 : 1;
    DrawLineExcl(*Canvas, center + QPoint(-e, 0), center + QPoint(e + x1, 0));
    DrawLineExcl(*Canvas, center + QPoint(0, -e), center + QPoint(0, e + x1));
}

void TFace::DrawGrid(QPoint center) const {
    if (!Canvas)
        return;
    // Twice the radius of a ten-ring face, so the lines run past its edge.
    const int c = Size * Zoom;
    const int g = Nearest(c / std::tan(std::numbers::pi / 3));
    Canvas->setCompositionMode(QPainter::CompositionMode_SourceOver);
    QPen pen = Canvas->pen();
    pen.setStyle(Qt::SolidLine);
    pen.setColor(Qt::white);
    Canvas->setPen(pen);
    const int cx = center.x();
    const int cy = center.y();
    const QPoint lines[][2] = {
        {{cx - c, cy}, {cx + c + 1, cy}},         // 3 - 9 o'clock
        {{cx, cy - c}, {cx, cy + c + 1}},         // 12 - 6
        {{cx + g, cy - c}, {cx - g, cy + c + 1}}, // 1 - 7
        {{cx - g, cy - c}, {cx + g, cy + c + 1}}, // 11 - 5
        {{cx - c, cy - g}, {cx + c + 1, cy + g}}, // 10 - 4
        {{cx - c, cy + g}, {cx + c + 1, cy - g}}, // 8 - 2
    };
    for (const auto& line : lines)
        DrawLineExcl(*Canvas, line[0], line[1]);
}
