// The face centre of a target control in client pixels: setting a coordinate
// repaints the control, assigning both does not.
#pragma once

#include <QPoint>

class TTarget;

class TCenterPt {
public:
    explicit TCenterPt(TTarget* control = nullptr) : Control(control) {}
    TCenterPt(const TCenterPt&) = delete;
    TCenterPt& operator=(const TCenterPt&) = delete;

    int fcPosX() const { return FPosX; }
    int fcPosY() const { return FPosY; }
    // Store the coordinate and repaint the control.
    void SetFcPosX(int value);
    void SetFcPosY(int value);
    // Copies both coordinates without repainting.
    void Assign(const TCenterPt& source);
    void Assign(QPoint source);
    QPoint Point() const { return {FPosX, FPosY}; }

private:
    TTarget* Control;
    int FPosX = 100;
    int FPosY = 100;
};
