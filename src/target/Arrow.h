// The mark of one arrow: a filled hole with a nock stroke when it is large
// enough, or a filled square for an exception shot.
#pragma once

#include <QBrush>
#include <QColor>
#include <QPen>
#include <QPoint>

#include <cstdint>

class QPainter;

class TArrow {
public:
    // divisor: 10 - arrow size; scale: (face size x face zoom) div 10.
    TArrow(QPainter* canvas, int divisor, int scale);

    QPainter* Canvas;
    int PenWidth = 1;
    int Divisor;
    int Scale;
    int Radius = 0; // radius used by the last Draw

    // ColorNone draws an outline with the inverting pen.
    void SetColor(const QColor& color);
    QColor GetColor() const { return Color; }

    // The hole radius in pixels for a divisor and scale.
    static int HoleRadius(int divisor, int scale);
    // Colour of the nock stroke across a hole of the given fill colour.
    static QColor NockColor(const QColor& fill);

    // nock: orientation 0..3; counted: 1 ordinary shot, 0 exception shot,
    // any other value draws nothing.
    void Draw(QPoint point, int nock, std::uint8_t counted);

private:
    QColor Color;
    // Pens and brushes are made once per colour and width: making them anew
    // for each of a thousand marks would cost more than drawing the marks.
    QPen OutlinePen;
    QBrush FillBrush;
    QPen NockPen;
    QBrush NockBrush;

    void DrawNock(QPoint point, int nock) const;
};
