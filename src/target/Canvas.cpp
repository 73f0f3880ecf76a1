#include "target/Canvas.h"

#include <QPaintEngine>

#include <algorithm>
#include <cmath>
#include <cstdlib>

bool CanInvert(const QPainter& painter) {
    // Only the raster engine carries raster operations out; vector engines (SVG,
    // PDF) claim the feature but write the figure plainly or not at all.
    const QPaintEngine* engine = painter.paintEngine();
    return engine && engine->type() == QPaintEngine::Raster;
}

void SetInvertingMode(QPainter& painter) {
    painter.setCompositionMode(CanInvert(painter) ? QPainter::RasterOp_NotSourceXorDestination
                                                  : QPainter::CompositionMode_SourceOver);
}

void DrawLineExcl(QPainter& painter, QPoint from, QPoint to) {
    const QPoint delta = to - from;
    const int steps = std::max(std::abs(delta.x()), std::abs(delta.y()));
    if (steps == 0)
        return;
    if (steps == 1) {
        painter.drawPoint(from);
        return;
    }
    const double share = static_cast<double>(steps - 1) / steps;
    const QPoint last = from + QPoint(static_cast<int>(std::lround(delta.x() * share)),
                                      static_cast<int>(std::lround(delta.y() * share)));
    painter.drawLine(from, last);
}

QRectF VisibleArea(const QPainter& painter) {
    // The surface the engine writes to, in its own pixels, taken back through the
    // whole transform from the painter's coordinates to those pixels. The painter's
    // device is not that surface when painting is redirected (a widget drawn into
    // its backing store or an image) and on a screen of pixel ratio 2 counts half
    // its pixels.
    const QPaintEngine* engine = painter.paintEngine();
    const QPaintDevice* surface = engine ? engine->paintDevice() : nullptr;
    if (!surface)
        return {};
    const QRectF surfaceRect(0, 0, surface->width(), surface->height());
    bool invertible = false;
    const QTransform toLogical = painter.deviceTransform().inverted(&invertible);
    // A transform that cannot be inverted leaves nothing out.
    return invertible ? toLogical.mapRect(surfaceRect) : QRectF(-1e9, -1e9, 2e9, 2e9);
}

bool CircleMeetsArea(QPointF centre, double r, double halfWidth, const QRectF& area) {
    const double nearX = std::clamp(centre.x(), area.left(), area.right());
    const double nearY = std::clamp(centre.y(), area.top(), area.bottom());
    const double nearest = std::hypot(nearX - centre.x(), nearY - centre.y());
    const double farX =
        std::max(std::abs(area.left() - centre.x()), std::abs(area.right() - centre.x()));
    const double farY =
        std::max(std::abs(area.top() - centre.y()), std::abs(area.bottom() - centre.y()));
    const double farthest = std::hypot(farX, farY);
    const double reach = halfWidth + 1; // a pixel of slack for rounding
    return nearest <= r + reach && farthest >= r - reach;
}
