// The command pictures pre-rendered at one size: side by side in one strip of
// bare pixels (":/rendered/icons-SIZE.rgba", premultiplied RGBA bytes row after
// row, stored uncompressed), in the order its list names them
// (":/rendered/icons-SIZE.txt", a name a line; scripts/render_icons.cpp writes
// both). The frame draws some thirty pictures at its first paint; they are
// drawn from the program's own bytes, with no file to read or image to decode.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QString>

class TIconStrip {
public:
    // The picture NAME (its SVG file's base name) pre-rendered at SIZE pixels,
    // or a null pixmap where the strip of that size does not hold it.
    static QPixmap Picture(const QString& name, int size);

private:
    explicit TIconStrip(int size);

    QByteArray Pixels; // the strip's bytes, which Strip draws from
    QImage Strip;
    QHash<QString, int> Places; // by name, the picture's place in the strip
};
