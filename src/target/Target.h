// The target control: draws the face and the arrow marks of the record it
// holds, places and moves shots, lets the face be dragged and zoomed, and
// reports every change through its signals.
#pragma once

#include "model/HitDataType.h"
#include "target/Face.h"

#include <QColor>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QHelpEvent;
class TTarget;

// The face centre in client pixels.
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

// The score sheet size: shots per end and number of ends.
class TScoreSize {
public:
    explicit TScoreSize(TTarget* control = nullptr) : Control(control) {}
    TScoreSize(const TScoreSize&) = delete;
    TScoreSize& operator=(const TScoreSize&) = delete;

    int ssShtLmtInEnd() const { return FShtLmtInEnd; }
    int ssEndLmtNum() const { return FEndLmtNum; }
    // Store the value and make the control apply the size.
    void SetSsShtLmtInEnd(int value);
    void SetSsEndLmtNum(int value);
    // Copies both values; the control applies them itself.
    void Assign(const TScoreSize& source);

private:
    TTarget* Control;
    int FShtLmtInEnd = 6;
    int FEndLmtNum = 6;
};

// The flag bytes of one shot.
struct TShotFlags {
    std::uint8_t Counted = 0;
    std::uint8_t Spare1 = 0;
    std::uint8_t Spare2 = 0;
};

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
    TShootRec& Record() { return FRecord; }
    const TShootRec& Record() const { return FRecord; }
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
    int TotalShotNum() const { return FTotalShotNum; }
    int HoleRadius() const { return FHoleRadius; }
    const TArrowPosRec& SavedArrow() const { return FSavedArrow; }
    // Undo and redo of a move exchange the shot through this copy.
    void SetSavedArrow(const TArrowPosRec& shot) { FSavedArrow = shot; }
    // Whether the last Shoot placed a new shot (false when it was refused or ended a move).
    bool ShotPlaced() const { return FShotPlaced; }
    std::uint8_t Nock(int shot) const;
    // The hint of the shot found by the last hit test; empty when none was found.
    QString Hint() const { return FShowHint ? FHint : QString(); }
    const std::string& PendingComment() const { return FPendingComment; }
    void SetPendingComment(const std::string& text) { FPendingComment = text; }
    // How long a left press is held before the face follows the mouse (250 ms).
    qint64 PanDelay() const { return FPanDelay; }
    void SetPanDelay(qint64 ms) { FPanDelay = ms; }

    // The cursor offset that places labels just outside the cursor's ring.
    static int CursorOffset(int cursorId);
    // The cursor number for a zoom, plain or while moving a shot.
    static int CursorForZoom(int zoom, bool moving);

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
    bool ValidShot(int i) const;
    QPoint ShotPixel(int i) const;
    // The fill of shot i's mark; none when the shot is not drawn.
    std::optional<QColor> MarkColor(int i, int currentEnd) const;
    void DrawArrows(QPainter& painter, int n);
    // Where and how shot numbers go beside their marks. The texts are laid out
    // once and kept while the font stays: laying out a thousand numbers on every
    // paint would cost more than drawing the marks.
    class TShotNumbers {
    public:
        // Measures for a paint with the numbers' font, on a device of the given
        // pixel ratio, up to the highest number.
        void Prepare(const QFont& font, qreal ratio, int cursorOffset, int highest);
        // The box a number beside the mark may cover.
        QRect Box(QPoint mark) const;
        void Draw(QPainter& painter, QPoint mark, int i);

    private:
        static constexpr int PictureMargin = 2;
        QImage Picture(int i) const;

        QFont Font;
        qreal Ratio = 1;
        QFontMetrics Metrics{QFont()};
        QPoint Offset;
        QSize Size;
        // Pictures[i]: shot number i, made when first drawn; about 1.5 KB each.
        std::vector<QImage> Pictures;
    };
    bool CursorLabelShown() const;
    void DrawCursorLabel(QPainter& painter) const;
    // The cursor for the zoom, plain or for a move in progress, without a repaint.
    void ChooseCursor();
    // Shot i at the cursor: a new shot, or the end of a move.
    void PlaceShot(int i, bool newShot);
    void ShowShotHint(const QHelpEvent* event);
    // Moves the face centre without a repaint.
    void PlaceFaceCenter(QPoint center);
    void DragGrabbedShot(QPoint pos);
    // The mouse is at pos, over the target: the cursor values follow it.
    void TrackMouse(QPoint pos);
    void RefreshCursor();
    void ZoomAround(QPoint mouse, bool zoomIn);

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
    std::string FPendingComment;
    int ArrowDivisor = 6;
    int FSelEnd = 1;
    int SelShot = 0;
    int FTotalShotNum = 36;
    int ShotsPerEnd = 6;
    int EndNum = 6;
    int NextShot = 1;
    int ArrowPenWidth = 1;
    int MovingShot = 0;
    int FDownIndex = 0;
    int FHoverIndex = -1;
    bool ShotDone = false;
    bool SkipClick = false;
    bool Panning = false;
    QElapsedTimer PressClock; // started by the left press that may become a drag
    qint64 FPanDelay = 250;
    QPoint DragPoint;
    bool FMoving = false;
    bool Refused = false;
    int FCursorId = 0;
    std::vector<std::uint8_t> Nocks;
    bool FLocked = false;
    int ShotCount = 0;
    int FMovingIndex = -1;
    int FCursorScore = 0;
    int FCursorIndex = 0;
    TArrowPosRec FSavedArrow;
    int FHoleRadius = 0;
    bool FEndMarked = false;
    TShootRec FRecord;
    bool Placed = false;
    bool FShotPlaced = false;
    bool FShowHint = false;
    bool Painted = false; // the first paint has happened
    QString FHint;
    bool ClickPending = false; // a left press began in the control (not a double-click)
    bool ShotGrabbed = false;  // the left press was on a shot, which a drag may move
    bool DraggingShot = false; // a drag is moving a shot; the release places it
    bool MouseInside = false;  // the mouse has moved over the control and not left it
    QPoint MousePoint;         // where the cursor label goes
    TShotNumbers ShotNumbers;
};
