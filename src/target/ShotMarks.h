// The arrow marks of a target control's record: each shot's mark in the
// colour of its part (under the mouse, being moved, selected, of the current
// end, or of another end, which may be left out) with its number beside it,
// the shot whose mark holds a pixel, and the label by the cursor that names
// the shot the next placement makes and its score.
#pragma once

#include "target/ShotNumbers.h"

#include <QColor>
#include <QPoint>
#include <QString>

#include <optional>

class QPainter;
class TTarget;

class TShotMarks {
public:
    // Draws shots 1 to n of the target's record as the target shows them and
    // returns the radius of a mark's hole.
    int Draw(QPainter& painter, const TTarget& target, int n);
    // The shot among 1 to n whose mark of the given hole radius holds the
    // pixel (the newest where marks overlap), or -1.
    static int ShotAt(const TTarget& target, QPoint pixel, int n, int holeRadius);
    // The text just outside the ring of cursor cursorId at the mouse, on white,
    // or on the moving colour while a shot is moved.
    static void DrawCursorLabel(QPainter& painter, QPoint mouse, int cursorId, const QString& text,
                                bool moving);

private:
    // The fill of shot i's mark; none when the shot is not drawn.
    static std::optional<QColor> MarkColor(const TTarget& target, int i, int currentEnd);

    TShotNumbers Numbers;
};
