#include "target/TargetMouse.h"

#include "target/Target.h"
#include "target/TargetCursors.h"

#include <QApplication>
#include <QMouseEvent>

namespace {

constexpr Qt::KeyboardModifiers ModifierKeys =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

} // namespace

void TTargetMouse::Press(const QMouseEvent& event) {
    const QPoint pos = event.position().toPoint();
    if (event.buttons() & Qt::LeftButton) {
        ClickPending = event.button() == Qt::LeftButton;
        FPanning = true;
        PressClock.start();
        DragPoint = pos;
    }
    Target.FDownIndex = Target.HitTest(pos.x(), pos.y());
    ShotGrabbed =
        event.button() == Qt::LeftButton && Target.FDownIndex > 0 && !Target.MoveInProgress();
}

// A press on a shot that moves further than a click would begins the shot's
// move; where the move cannot begin, the drag moves the face as anywhere else.
void TTargetMouse::DragGrabbedShot(QPoint pos) {
    if (!ShotGrabbed || (pos - DragPoint).manhattanLength() < QApplication::startDragDistance())
        return;
    ShotGrabbed = false;
    emit Target.OnDragShot();
    DraggingShot = Target.MoveInProgress();
    if (DraggingShot)
        FPanning = false;
}

// Once the press has been held long enough the face follows the mouse from
// the pressed point, so that the point grabbed stays under the mouse.
void TTargetMouse::PanTo(QPoint pos) {
    if (!FPanning || ShotGrabbed || PressClock.elapsed() < FPanDelay)
        return;
    Target.setCursor(TargetCursor(crGoo));
    Target.PlaceFaceCenter(Target.FFaceCenter.Point() + pos - DragPoint);
    DragPoint = pos;
    Target.UpdateShown(); // painted by the repaint that Move makes
    emit Target.OnMoveTarget();
}

void TTargetMouse::Move(const QMouseEvent& event) {
    const QPoint pos = event.position().toPoint();
    DragGrabbedShot(pos);
    PanTo(pos);
    // The cursor values come first so that the label shows the score at this very point.
    Target.TrackMouse(pos);
    Target.FCursorIndex = Target.HitTest(pos.x(), pos.y());
    Target.RepaintShown();
    // Where no label is shown the platform's cursor stands; a drag keeps its hand.
    if (!Target.CursorLabelShown() && !FPanning)
        Target.setCursor(Qt::ArrowCursor);
    // Moving on after a shot request ends the move that the request finished, if any.
    if (Target.ShotDone) {
        Target.ShotDone = false;
        Target.FMoving = false;
        Target.FMovingIndex = -1;
        Target.SetFaceZoom(Target.FFaceZoom);
    }
    QWidget* parent = Target.parentWidget();
    if (!Target.hasFocus() && parent && parent->hasFocus())
        Target.setFocus(Qt::MouseFocusReason);
}

void TTargetMouse::Release(const QMouseEvent& event) {
    const QPoint pos = event.position().toPoint();
    if (event.button() == Qt::LeftButton && ClickPending && Target.rect().contains(pos))
        emit Target.OnClick();
    ClickPending = false;
    ShotGrabbed = false;
    if (DraggingShot && event.button() == Qt::LeftButton) {
        DraggingShot = false;
        Target.TrackMouse(pos);
        Target.Shoot();
    }
    emit Target.OnMouseUp(event.button(), event.modifiers(), pos);

    // One repaint, after the whole release, shows the cursor and the selection.
    FPanning = false;
    Target.ChooseCursor();
    Target.UpdateShown();
    const int shot = Target.HitTest(pos.x(), pos.y());
    if (shot > 0 && !SkipClick) {
        Target.SetSelShot(shot);
        Target.SetSelEnd(Target.Book.Record.EndOfShot(shot));
        emit Target.OnClickArrow();
    }
    SkipClick = false;
}

void TTargetMouse::ZoomAround(QPoint mouse, bool zoomIn) {
    const QPoint c = Target.FFaceCenter.Point();
    if (zoomIn) {
        Target.PlaceFaceCenter(2 * c - mouse);
        Target.SetFaceZoom(2 * Target.FFaceZoom);
    } else {
        Target.PlaceFaceCenter({(c.x() + mouse.x()) / 2, (c.y() + mouse.y()) / 2});
        Target.SetFaceZoom(Target.FFaceZoom / 2);
    }
}

void TTargetMouse::DoubleClick(const QMouseEvent& event) {
    if (event.button() != Qt::LeftButton)
        return;
    const QPoint pos = event.position().toPoint();
    Target.TrackMouse(pos);
    const Qt::KeyboardModifiers keys = event.modifiers() & ModifierKeys;
    if (keys == Qt::ShiftModifier) {
        if (Target.FFaceZoom <= 14)
            ZoomAround(pos, true);
    } else if (keys == (Qt::ShiftModifier | Qt::ControlModifier)) {
        if (Target.FFaceZoom >= 2)
            ZoomAround(pos, false);
    } else if (keys == Qt::AltModifier) {
        Target.PlaceFaceCenter(pos);
        Target.FCursorPos = {0, 0};
        Target.FCursorScore = ScoreX;
    } else if (keys == Qt::ControlModifier) {
        Target.PlaceFaceCenter(Target.FaceMiddle());
    } else if (keys == Qt::NoModifier) {
        // A move ended by the first double-click stays ended: the mouse has not
        // moved since, so another would record a move from the spot to itself.
        if (!(Target.FMoving && Target.ShotDone)) {
            Target.Shoot();
            Target.UpdateShown();
        }
        SkipClick = true;
    }
}
