// Where and how shot numbers go beside their marks on the target control, in
// grey without background. The texts are laid out once and kept while the
// font stays: laying out a thousand numbers on every paint would cost more
// than drawing the marks.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

class QPainter;

class TShotNumbers {
public:
    // Measures for a paint with the numbers' font, on a device of the given
    // pixel ratio, up to the highest number.
    void Prepare(const QFont& font, qreal ratio, int cursorOffset, int highest);
    // The box a number beside the mark may cover.
    QRect Box(QPoint mark) const;
    void Draw(QPainter& painter, QPoint mark, int i);

private:
    static constexpr int PictureMargin = 2;
    QImage Picture(int i) const;

    QFont Font;
    qreal Ratio = 1;
    QFontMetrics Metrics{QFont()};
    QPoint Offset;
    QSize Size;
    // Pictures[i]: shot number i, made when first drawn; about 1.5 KB each.
    std::vector<QImage> Pictures;
};
