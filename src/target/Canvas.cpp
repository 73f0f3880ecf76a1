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
