// One move or resize of a floating panel (TGtFloatWindow) with the mouse: pressed on the
// caption it moves the panel, pressed on a border or corner it moves those edges and keeps the
// opposite ones, down to the panel's minimum size. Like a child window's move loop, the cursor
// counts as held inside the panel's parent, so the panel cannot be dragged out of reach. It
// also names the cursor each part of the frame shows for what a press there would do.
#pragma once

#include "document/GtFloatFrame.h"

#include <QPoint>
#include <QPointF>
#include <QRect>

class QWidget;

class TGtFloatDrag {
public:
    // Whether a press on hit starts a drag: the caption, a border or a corner.
    static bool Drags(TFrameHit hit) {
        return hit != TFrameHit::Client && hit != TFrameHit::Nowhere;
    }
    // The resize cursor of a border or corner, the arrow elsewhere.
    static Qt::CursorShape CursorFor(TFrameHit hit);

    // Starts dragging panel by the part hit, the mouse pressed at globalPos.
    TGtFloatDrag(QWidget* panel, TFrameHit hit, QPointF globalPos);
    // Moves or resizes the panel for the mouse now at globalPos.
    void Follow(QPointF globalPos) const;

private:
    QPoint CursorInParent(QPointF globalPos) const;
    QRect ResizedGeometry(QPoint delta) const;

    QWidget* FPanel;
    TFrameHit FHit;
    QPoint FStartCursor; // in the parent's coordinates
    QRect FStartGeometry;
};
