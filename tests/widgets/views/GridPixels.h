// Pixel checks on rendered grids.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

// Whether any pixel of the rectangle is the red of a selected cell's text.
inline bool HasRedText(const QImage& image, const QRect& rect) {
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 90 && c.blue() < 90)
                return true;
        }
    return false;
}
