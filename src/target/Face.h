// The target face painter: concentric rings in a colour scheme, the centre
// cross and the 30-degree grid, drawn on any QPainter.
#pragma once

#include <QColor>
#include <QPoint>

#include <cstdint>

class QPainter;

class TFace {
public:
    // Colour schemes: outlines only, the normal ring colours, the pale colours
    // used while the analyzer is on. Other values outline and fill every
    // circle in the painter's current pen and brush colours.
    enum : std::uint8_t { SchemeOutline = 0, SchemeNormal = 1, SchemePale = 2 };

    explicit TFace(QPainter* canvas = nullptr);

    bool XTen = true;
    std::uint8_t RingCount = 10;
    QPainter* Canvas = nullptr;
    QPoint Center{0, 0};
    int Zoom = 0;
    int Size = 0;
    std::uint8_t ColorScheme = SchemeOutline;

    void SetSize(int value) { Size = value; }
    void SetZoom(int value) { Zoom = value; }
    void SetCenter(QPoint value) { Center = value; }
    void SetRingCount(std::uint8_t value) { RingCount = value; }
    void SetXTen(bool value) { XTen = value; }

    // Colour of circle 0 (X ring) to 10 (face edge) in a scheme.
    static QColor RingColor(std::uint8_t scheme, int circle);

    // Rings from the outside in, then the centre cross. onPage shortens the
    // cross lines by one pixel, as pages draw them.
    void Draw(QPoint center, bool onPage) const;
    // Six white lines through the centre, one every 30 degrees.
    void DrawGrid(QPoint center) const;

private:
    int Step() const { return Size * Zoom / 20; }
    void SetCirclePen(int circle) const;
};
