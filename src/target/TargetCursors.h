// The ten cursors of the target control, drawn by code (32 x 32 pixels), the
// one each zoom aims with and how far labels stand from it.
#pragma once

#include <QCursor>
#include <QPixmap>
#include <QPoint>

// Cursor numbers: aiming rings by zoom range, their red variants shown while a
// shot is being moved, and the open and closed hands of dragging the face.
enum TCursorId : int {
    crHit1 = 1,
    crHit3 = 2,
    crHit6 = 3,
    crHit12 = 4,
    crPaa = 5,
    crGoo = 6,
    crHit1Moving = 11,
    crHit3Moving = 12,
    crHit6Moving = 13,
    crHit12Moving = 14,
};

// The cursor's image; a null pixmap for a number that names no cursor.
QPixmap CursorImage(int id);
QPoint CursorHotSpot(int id);
// The cursor for a number, made once per run; the platform's arrow for an unknown number.
QCursor TargetCursor(int id);
// The aiming cursor for a zoom, plain or while moving a shot.
int CursorForZoom(int zoom, bool moving);
// The offset from the hot spot that places labels just outside the cursor's ring.
int CursorOffset(int id);
