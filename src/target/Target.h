// The target control: draws the face (TFace) and the arrow marks (TShotMarks)
// of the record it holds (TShotBook), places and moves shots, lets the face be
// dragged and zoomed with the mouse (TTargetMouse), and reports every change
// through its signals.
#pragma once

#include "model/HitDataType.h"
#include "target/CenterPt.h"
#include "target/Face.h"
#include "target/ScoreSize.h"
#include "target/ShotBook.h"
#include "target/ShotMarks.h"
#include "target/TargetMouse.h"

#include <QColor>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <string>

class QHelpEvent;

class TTarget : public QWidget {
    Q_OBJECT

public:
    explicit TTarget(QWidget* parent = nullptr);

    // Properties.
    int FaceSize() const { return FFaceSize; }
    void SetFaceSize(int value);
    int FaceZoom() const { return FFaceZoom; }
    // Also chooses the cursor for the zoom and for a move in progress.
    void SetFaceZoom(int value);
    const TCenterPt& FaceCenter() const { return FFaceCenter; }
    TCenterPt& FaceCenter() { return FFaceCenter; }
    void SetFaceCenter(const TCenterPt& value);
    void SetFaceCenter(QPoint value);
    TFaceType FaceType() const { return FFaceType; }
    void SetFaceType(TFaceType value) { FFaceType = value; }
    int ArrowSize() const { return FArrowSize; }
    void SetArrowSize(int value);
    // Divides the face scale into the mark size: 10 - ArrowSize.
    int ArrowDivisor() const { return 10 - FArrowSize; }
    // Fill colour of the shots outside the current end; ColorNone draws inverting outlines.
    QColor KnockColor() const { return FKnockColor; }
    void SetKnockColor(const QColor& value);
    bool XTen() const { return FXTen; }
    void SetXTen(bool value);
    std::uint8_t FaceRingCount() const { return FFaceRingCount; }
    // Held within 2 and 10.
    void SetFaceRingCount(int value);
    std::uint8_t FaceColor() const { return FFaceColor; }
    void SetFaceColor(std::uint8_t value);
    bool ShowArrowHoles() const { return FShowArrowHoles; }
    void SetShowArrowHoles(bool value);
    bool ShowArrowIndex() const { return FShowArrowIndex; }
    void SetShowArrowIndex(bool value);
    bool ShowGrid() const { return FShowGrid; }
    void SetShowGrid(bool value) { FShowGrid = value; }
    const TScoreSize& ScoreSize() const { return FScoreSize; }
    TScoreSize& ScoreSize() { return FScoreSize; }
    void SetScoreSize(const TScoreSize& value);
    void SetScoreSize(int shotsPerEnd, int ends);
    // The control's background colour.
    QColor Color() const { return FColor; }
    void SetColor(const QColor& value);

    // Operations.
    // A template starts empty and open for shots; any other record is locked
    // and shown with all its shots.
    void SetRecord(const TShootRec& record);
    // Opens the record for shooting on after shot n: shots 1 to n are shown and
    // the next shot placed is n + 1 (a round saved part way through).
    void ResumeShooting(int n);
    void SetShotCount(int n);
    int GetShotCount();
    void ApplyScoreSize();
    TPoint PixelToFace(int x, int y) const;
    // Places the next shot at the cursor, or ends a move there.
    void Shoot();
    // The shot under the mouse becomes the one the shot commands act on, as a
    // press there would make it; false when the mouse is over no shot.
    bool TakeShotUnderMouse();
    // Starts moving the shot found under the mouse at the last button press.
    void BeginMove();
    // A move is begun and its shot not yet placed again.
    bool MoveInProgress() const { return FMoving && !ShotDone; }
    // Puts the shot of a move in progress back where it was and ends the move;
    // false when no move was in progress.
    bool CancelMove();
    // Returns the comment of the shot under the last press in text (when it has
    // one) and gives the shot PendingComment instead.
    void ExchangeComment(std::string& text);
    void SetShotFlags(std::uint8_t counted, std::uint8_t spare1, std::uint8_t spare2);
    // Fills flags from the shot under the last press; leaves them alone when there was none.
    void GetShotFlags(TShotFlags& flags) const;
    void SetSelShot(int n);
    void SetSelEnd(int e);
    int GetSelShot() const { return SelShot; }
    int SelEnd() const { return FSelEnd; }
    QPoint FaceMiddle() const { return {width() / 2, height() / 2}; }
    // The shot whose mark holds the pixel (the newest where marks overlap), or -1.
    int HitTest(int x, int y);
    // Repaint now, or schedule a repaint of, the part of the control not hidden
    // under opaque widgets standing over it. Until the control has been painted
    // once there is nothing on screen to keep in step, so RepaintShown only
    // schedules: a window being built and loaded is painted once, when done.
    void RepaintShown();
    void UpdateShown();

    // State read by the document window, the target manager and the analyzer.
    TShootRec& Record() { return Book.Record; }
    const TShootRec& Record() const { return Book.Record; }
    // The painter of the paint in progress (during OnPaint and OnDrawReady), else null.
    QPainter* Canvas() const { return FCanvas; }
    bool EndMarked() const { return FEndMarked; }
    bool Locked() const { return FLocked; }
    bool Moving() const { return FMoving; }
    int MovingIndex() const { return FMovingIndex; }
    int CursorScore() const { return FCursorScore; }
    int CursorIndex() const { return FCursorIndex; }
    TPoint CursorPos() const { return FCursorPos; }
    int CursorId() const { return FCursorId; }
    int DownIndex() const { return FDownIndex; }
    int HoverIndex() const { return FHoverIndex; }
    int TotalShotNum() const { return Book.TotalShotNum(); }
    int HoleRadius() const { return FHoleRadius; }
    const TArrowPosRec& SavedArrow() const { return Book.SavedArrow; }
    // Undo and redo of a move exchange the shot through this copy.
    void SetSavedArrow(const TArrowPosRec& shot) { Book.SavedArrow = shot; }
    // Whether the last Shoot placed a new shot (false when it was refused or ended a move).
    bool ShotPlaced() const { return FShotPlaced; }
    std::uint8_t Nock(int shot) const { return Book.Nock(shot); }
    // The hint of the shot found by the last hit test; empty when none was found.
    QString Hint() const { return FShowHint ? FHint : QString(); }
    const std::string& PendingComment() const { return Book.PendingComment; }
    void SetPendingComment(const std::string& text) { Book.PendingComment = text; }
    // How long a left press is held before the face follows the mouse (250 ms).
    qint64 PanDelay() const { return Mouse.PanDelay(); }
    void SetPanDelay(qint64 ms) { Mouse.SetPanDelay(ms); }

    // The pixel of the centre of shot i's mark.
    QPoint ShotPixel(int i) const;

signals:
    void OnCatchArrow();
    void OnHitTarget();
    void OnClickArrow();
    void OnMoveTarget();
    // A shot pressed with the left button is being dragged: a handler may begin
    // its move (BeginMove), which the release then finishes where it happens.
    void OnDragShot();
    void OnSetFocused();
    void OnKillFocused();
    void OnDrawReady();
    void OnPaint();
    void OnClick();
    void OnMouseEnter();
    void OnMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
    // A handler may set key to 0 to stop the control from acting on it.
    void OnKeyDown(int& key, Qt::KeyboardModifiers modifiers);

protected:
    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // Acts on the control for the mouse.
    friend class TTargetMouse;

    bool CursorLabelShown() const;
    void DrawCursorLabel(QPainter& painter) const;
    // The cursor for the zoom, plain or for a move in progress, without a repaint.
    void ChooseCursor();
    // Shot i at the cursor: a new shot, or the end of a move.
    void PlaceShot(int i, bool newShot);
    void ShowShotHint(const QHelpEvent* event);
    // Moves the face centre without a repaint.
    void PlaceFaceCenter(QPoint center);
    // The mouse is at pos, over the target: the cursor values follow it.
    void TrackMouse(QPoint pos);
    void RefreshCursor();

    // Properties.
    int FFaceSize = 100;
    int FFaceZoom = 1;
    TCenterPt FFaceCenter{this};
    TFaceType FFaceType = F80;
    int FArrowSize = 4;
    QColor FKnockColor{0, 255, 0};
    bool FXTen = true;
    std::uint8_t FFaceRingCount = 10;
    std::uint8_t FFaceColor = TFace::SchemeNormal;
    bool FShowArrowHoles = true;
    bool FShowArrowIndex = false;
    bool FShowGrid = false;
    TScoreSize FScoreSize{this};
    QColor FColor{240, 240, 240};

    // Inner state.
    TFace Face;
    QPainter* FCanvas = nullptr;
    TPoint FCursorPos;
    int FSelEnd = 1;
    int SelShot = 0;
    int NextShot = 1;
    int MovingShot = 0;
    int FDownIndex = 0;
    int FHoverIndex = -1;
    bool ShotDone = false;
    bool FMoving = false;
    bool Refused = false;
    int FCursorId = 0;
    bool FLocked = false;
    int ShotCount = 0;
    int FMovingIndex = -1;
    int FCursorScore = 0;
    int FCursorIndex = 0;
    int FHoleRadius = 0;
    bool FEndMarked = false;
    TShotBook Book;
    bool Placed = false;
    bool FShotPlaced = false;
    bool FShowHint = false;
    bool Painted = false; // the first paint has happened
    QString FHint;
    bool MouseInside = false; // the mouse has moved over the control and not left it
    QPoint MousePoint;        // where the cursor label goes
    TShotMarks Marks;
    TTargetMouse Mouse{*this};
};
