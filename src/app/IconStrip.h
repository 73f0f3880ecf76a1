// The command pictures pre-rendered at one size: side by side in one PNG
// (":/rendered/icons-SIZE.png"), in the order its list names them
// (":/rendered/icons-SIZE.txt", a name a line; scripts/render_icons.cpp writes
// both). The frame draws some thirty pictures at its first paint; one file read
// and decoded for all of them costs a tenth of a file for each.
#pragma once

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

    QImage Strip;
    QHash<QString, int> Places; // by name, the picture's place in the strip
};
