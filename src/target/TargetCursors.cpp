#include "target/TargetCursors.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

constexpr int CursorSide = 32;
const QPointF AimCenter(16.5, 16.5); // the middle of hot-spot pixel (16, 16)

struct TRingShape {
    double outer; // outer radius of the ring, 0 for the two strokes of HIT1
    double inner; // inner radius
    int dot;      // side of the centre dot in pixels
};

TRingShape RingShape(int id) {
    switch (id % 10) {
    case crHit3:
        return {6, 3, 2};
    case crHit6:
        return {9, 6, 4};
    case crHit12:
        return {15, 12, 4};
    default:
        return {0, 0, 0};
    }
}

QPainterPath Circle(double radius) {
    QPainterPath path;
    path.addEllipse(AimCenter, radius, radius);
    return path;
}

// The ring broken at the top, bottom, left and right so that the aimed point stays visible.
QPainterPath BrokenRing(double outer, double inner) {
    QPainterPath gaps;
    gaps.addRect(15, 0, 3, CursorSide);
    gaps.addRect(0, 15, CursorSide, 3);
    return Circle(outer).subtracted(Circle(inner)).subtracted(gaps);
}

// Two short upright strokes, 4 pixels high and 6 pixels apart, beside the hot spot.
QPainterPath TwoStrokes() {
    QPainterPath path;
    path.addRect(12, 14, 2, 3);
    path.addRect(18, 14, 2, 3);
    return path;
}

QPainterPath RoundedBox(double x, double y, double w, double h, double radius) {
    QPainterPath path;
    path.addRoundedRect(x, y, w, h, radius, radius);
    return path;
}

void DrawOutlined(QPainter& painter, const QPainterPath& path, const QColor& fill) {
    painter.fillPath(path, fill);
    painter.strokePath(path, QPen(Qt::black, 1));
}

QPixmap AimImage(int id) {
    const QColor fill = id > 10 ? QColor(255, 0, 0) : QColor(255, 255, 0);
    const TRingShape shape = RingShape(id);
    QImage image(CursorSide, CursorSide, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    if (shape.outer == 0) {
        DrawOutlined(painter, TwoStrokes(), fill);
    } else {
        DrawOutlined(painter, BrokenRing(shape.outer, shape.inner), fill);
        if (shape.dot == 2)
            painter.fillRect(15, 15, 2, 2, Qt::black);
        else
            DrawOutlined(painter, RoundedBox(14, 14, 3, 3, 0), fill);
    }
    return QPixmap::fromImage(image);
}

// A hand seen from its back: palm, four fingers (long when open, knuckles
// only when closed), the thumb on the left and the wrist.
QPixmap HandImage(bool open) {
    constexpr double fingerWidth = 3.5;
    constexpr double palmTop = 12;
    const double openTops[] = {5, 3, 4, 7};
    double tops[4];
    QPainterPath hand = RoundedBox(8, palmTop, 4 * fingerWidth, 12, 4);
    for (int i = 0; i < 4; ++i) {
        tops[i] = open ? openTops[i] : 9;
        hand =
            hand.united(RoundedBox(8 + fingerWidth * i, tops[i], fingerWidth, 16 - tops[i], 1.5));
    }
    QPainterPath thumb;
    if (open) {
        thumb.moveTo(9, 22);
        thumb.lineTo(3, 15);
        thumb.lineTo(5, 13);
        thumb.lineTo(10, 17);
        thumb.closeSubpath();
    } else {
        thumb = RoundedBox(5, 14, 6, 5, 2);
    }
    hand = hand.united(thumb).united(RoundedBox(10, 23, 11, 5, 1));
    QImage image(CursorSide, CursorSide, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    DrawOutlined(painter, hand.simplified(), Qt::white);
    painter.setPen(Qt::black);
    for (int i = 1; i < 4; ++i) { // the clefts between the fingers
        const int x = static_cast<int>(8 + fingerWidth * i);
        painter.drawLine(x, static_cast<int>(std::max(tops[i - 1], tops[i])) + 1, x,
                         static_cast<int>(palmTop) + (open ? 0 : 2));
    }
    return QPixmap::fromImage(image);
}

} // namespace

QPixmap CursorImage(int id) {
    switch (id) {
    case crHit1:
    case crHit3:
    case crHit6:
    case crHit12:
    case crHit1Moving:
    case crHit3Moving:
    case crHit6Moving:
    case crHit12Moving:
        return AimImage(id);
    case crPaa:
        return HandImage(true);
    case crGoo:
        return HandImage(false);
    default:
        return {};
    }
}

QPoint CursorHotSpot(int id) {
    return id == crPaa || id == crGoo ? QPoint(13, 13) : QPoint(16, 16);
}

QCursor TargetCursor(int id) {
    // Made once and kept for the whole run, as the platform keeps registered cursors.
    static auto* const cursors = new QHash<int, QCursor>;
    const auto found = cursors->constFind(id);
    if (found != cursors->constEnd())
        return *found;
    const QPixmap image = CursorImage(id);
    if (image.isNull())
        return QCursor(Qt::ArrowCursor);
    const QPoint hot = CursorHotSpot(id);
    return *cursors->insert(id, QCursor(image, hot.x(), hot.y()));
}

int CursorForZoom(int zoom, bool moving) {
    const int plain = zoom >= 12 ? crHit12 : zoom >= 6 ? crHit6 : zoom >= 3 ? crHit3 : crHit1;
    return moving ? plain + 10 : plain;
}

int CursorOffset(int id) {
    switch (id) {
    case crHit1:
    case crHit1Moving:
        return 3;
    case crHit3:
    case crHit3Moving:
        return 5;
    case crHit6:
    case crHit6Moving:
        return 8;
    case crHit12:
    case crHit12Moving:
        return 14;
    default:
        return 0;
    }
}
