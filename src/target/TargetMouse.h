// What the mouse does on the target control. A left press held still for the
// pan delay and then moved drags the face; a press on a shot that moves
// further than a click would begins the shot's move, which the release ends
// where it happens; a release selects the shot under it; a double-click places
// a shot, or with modifier keys zooms around the mouse, centres the face on it
// or on the control. It keeps what the press under way has become and acts on
// the control it belongs to.
#pragma once

#include <QElapsedTimer>
#include <QPoint>

class QMouseEvent;
class TTarget;

class TTargetMouse {
public:
    explicit TTargetMouse(TTarget& target) : Target(target) {}
    TTargetMouse(const TTargetMouse&) = delete;
    TTargetMouse& operator=(const TTargetMouse&) = delete;

    // How long a left press is held before the face follows the mouse.
    qint64 PanDelay() const { return FPanDelay; }
    void SetPanDelay(qint64 ms) { FPanDelay = ms; }

    void Press(const QMouseEvent& event);
    void Move(const QMouseEvent& event);
    void Release(const QMouseEvent& event);
    void DoubleClick(const QMouseEvent& event);
    // A face drag is under way: the cursor keeps its hand.
    bool Panning() const { return FPanning; }

private:
    void DragGrabbedShot(QPoint pos);
    void PanTo(QPoint pos);
    void ZoomAround(QPoint mouse, bool zoomIn);

    TTarget& Target;
    qint64 FPanDelay = 250;
    bool FPanning = false;
    QElapsedTimer PressClock; // started by the left press that may become a drag
    QPoint DragPoint;
    bool SkipClick = false;    // a double-click placed a shot: its release selects none
    bool ClickPending = false; // a left press began in the control (not a double-click)
    bool ShotGrabbed = false;  // the left press was on a shot, which a drag may move
    bool DraggingShot = false; // a drag is moving a shot; the release places it
};
