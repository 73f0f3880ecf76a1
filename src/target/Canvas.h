// Drawing helpers shared by the face, arrow and analyzer painters.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPoint>
#include <QRectF>

// "No colour": a mark drawn in it is an outline with the inverting pen.
inline const QColor ColorNone{};
inline const QColor MoneyGreen{192, 220, 192};

// True when the surface can invert pixels (raster surfaces); vector surfaces
// (SVG, PDF, printers) cannot.
bool CanInvert(const QPainter& painter);

// Switches the painter to the inverting pen: every pixel drawn becomes
// NOT(pen XOR pixel), so a figure drawn twice leaves the surface as it was.
// On a vector surface the painter keeps plain copying.
void SetInvertingMode(QPainter& painter);

// A line from `from` up to but not including `to`, as classic canvas lines run.
void DrawLineExcl(QPainter& painter, QPoint from, QPoint to);

// The part of the painter's coordinate space that lands on its device.
QRectF VisibleArea(const QPainter& painter);

// Whether a circle of radius r drawn with a pen reaching halfWidth to either
// side can touch any pixel of area (figures that cannot are not worth drawing).
bool CircleMeetsArea(QPointF centre, double r, double halfWidth, const QRectF& area);
