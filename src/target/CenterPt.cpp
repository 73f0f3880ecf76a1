/*
 * Stores the centre's coordinates. Each setter stores before it calls the control, so the repaint
 * finds the new value; without a control it only stores.
 */
#include "target/CenterPt.h"

#include "target/Target.h"

void TCenterPt::SetFcPosX(int value) {
    FPosX = value;
    if (Control)
        Control->RepaintShown();
}

void TCenterPt::SetFcPosY(int value) {
    FPosY = value;
    if (Control)
        Control->RepaintShown();
}

void TCenterPt::Assign(const TCenterPt& source) {
    Assign(source.Point());
}

void TCenterPt::Assign(QPoint source) {
    FPosX = source.x();
    FPosY = source.y();
}
