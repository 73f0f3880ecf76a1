/*
 * Keeps the state of an interactive target face and turns mouse, key, focus and paint events into
 * shots that are placed, moved, hit-tested and drawn. The mouse pixel is turned into a face point
 * and score by RefreshCursor, Shoot hands that point to the shot book, and paintEvent draws the
 * face, the marks and the cursor label from the result. Changes of zoom, centre or scoring must
 * therefore refresh the cursor values before a shot is placed. The flags Placed, FLocked, FMoving
 * and ShotDone decide whether a shot is accepted and which marks a paint shows.
 */
#include "target/Target.h"

#include "target/Canvas.h"
#include "target/TargetCursors.h"

#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace {

// Zero has no sign here. Hit tests give -1 or a shot number from 1 up, so -1 against 5 counts as
// crossing a mark's edge, while 3 against 5 does not.
bool HaveOppositeSigns(int a, int b) {
    return (a > 0 && b < 0) || (a < 0 && b > 0);
}

} // namespace

TTarget::TTarget(QWidget* parent) : QWidget(parent) {
    resize(200, 200);
    // Without tracking, moves arrive only while a button is down, and hover and the cursor label
    // need them all the time.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the background, so paintEvent has to fill the whole rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    Face.ColorScheme = FFaceColor;
    Face.SetSize(FFaceSize);
    Face.SetZoom(FFaceZoom);
    Face.SetCenter(FFaceCenter.Point());
    QPalette hintPalette = QToolTip::palette();
    hintPalette.setColor(QPalette::ToolTipBase, MoneyGreen);
    // The tool tip palette is shared by the whole application, not just this control.
    QToolTip::setPalette(hintPalette);
    ApplyScoreSize();
    SetFaceZoom(FFaceZoom);
}

// ---- Properties ----

void TTarget::SetFaceSize(int value) {
    FFaceSize = value;
    Face.SetSize(value);
    RefreshCursor();
    RepaintShown();
}

void TTarget::SetFaceZoom(int value) {
    FFaceZoom = value;
    Face.SetZoom(value);
    RefreshCursor();
    ChooseCursor();
    RepaintShown();
}

void TTarget::ChooseCursor() {
    // Relies on FMoving being up to date: zoom 7 gives crHit6, and crHit6 + 10 during a move.
    FCursorId = CursorForZoom(FFaceZoom, FMoving);
    setCursor(TargetCursor(FCursorId));
}

void TTarget::SetFaceCenter(const TCenterPt& value) {
    SetFaceCenter(value.Point());
}

void TTarget::SetFaceCenter(QPoint value) {
    PlaceFaceCenter(value);
    RepaintShown();
}

void TTarget::SetArrowSize(int value) {
    FArrowSize = value;
}

void TTarget::SetKnockColor(const QColor& value) {
    FKnockColor = value;
    UpdateShown();
}

void TTarget::SetXTen(bool value) {
    FXTen = value;
    Face.SetXTen(value);
    // The control, the face and the record each hold this setting and must agree, since drawing
    // and scoring read different copies.
    Book.Record.XTen = value;
    RefreshCursor();
    RepaintShown();
}

void TTarget::SetFaceRingCount(int value) {
    // Clamped before narrowing: -1 becomes 2, whereas narrowed first it would wrap to 255 and end
    // up as 10.
    FFaceRingCount = static_cast<std::uint8_t>(std::clamp(value, 2, 10));
    Face.SetRingCount(FFaceRingCount);
    Book.Record.RingCount = FFaceRingCount;
    RefreshCursor();
    RepaintShown();
}

void TTarget::SetFaceColor(std::uint8_t value) {
    FFaceColor = value;
    Face.ColorScheme = value;
    RepaintShown();
}

void TTarget::SetShowArrowHoles(bool value) {
    FShowArrowHoles = value;
    UpdateShown();
}

void TTarget::SetShowArrowIndex(bool value) {
    FShowArrowIndex = value;
    UpdateShown();
}

void TTarget::SetScoreSize(const TScoreSize& value) {
    FScoreSize.Assign(value);
    ApplyScoreSize();
}

void TTarget::SetScoreSize(int shotsPerEnd, int ends) {
    TScoreSize size;
    size.SetSsShtLmtInEnd(shotsPerEnd);
    size.SetSsEndLmtNum(ends);
    SetScoreSize(size);
}

void TTarget::SetColor(const QColor& value) {
    FColor = value;
    UpdateShown();
}

// Panels standing over the control that paint every pixel they own are left
// out: a repaint of the control would otherwise repaint each of them too.
void TTarget::RepaintShown() {
    if (Painted)
        repaint(visibleRegion());
    else
        UpdateShown();
}

void TTarget::UpdateShown() {
    update(visibleRegion());
}

// ---- Record and shots ----

void TTarget::SetRecord(const TShootRec& record) {
    Book.Record = record;
    ShotCount = Book.Record.TotalShots();
    if (Book.Record.Memo.RecordKind == Template) {
        ResumeShooting(0);
    } else {
        // Placed has to be false here, because paintEvent tests it first and would lift the lock
        // again.
        FLocked = true;
        Placed = false;
        Refused = true;
        UpdateShown();
    }
}

// The shots already taken stay on the face while the round is shot on.
void TTarget::ResumeShooting(int n) {
    FLocked = false;
    Refused = false;
    Placed = n > 0;
    SetShotCount(n);
}

void TTarget::SetShotCount(int n) {
    ShotCount = n;
    // With n = 5 the next shot is 6. Entries above n are not erased here; the counts alone take
    // them out of use.
    NextShot = n + 1;
    Book.Record.ShotCount = n;
    // A shot taken back is off the face: neither under the mouse nor the shot
    // that the move, exception and comment commands act on.
    for (int* index : {&FDownIndex, &FHoverIndex, &FCursorIndex})
        if (*index > n)
            *index = -1;
    RepaintShown();
}

// Also writes the count into the record. paintEvent calls this for that effect, so that
// OnDrawReady handlers find the record in step.
int TTarget::GetShotCount() {
    Book.Record.ShotCount = ShotCount;
    return ShotCount;
}

void TTarget::ApplyScoreSize() {
    Book.ApplyScoreSize(FScoreSize.ssShtLmtInEnd(), FScoreSize.ssEndLmtNum());
}

TPoint TTarget::PixelToFace(int x, int y) const {
    // The leading :: reaches the free function, which the member of the same name hides.
    return ::PixelToFace({x, y}, {FFaceCenter.fcPosX(), FFaceCenter.fcPosY()}, FFaceZoom,
                         FFaceSize);
}

QPoint TTarget::ShotPixel(int i) const {
    // Shots are numbered from 1 and index the array directly; i must lie within it.
    const TArrowPosRec& shot = Book.Record.Arrows[i];
    const TPoint p = FaceToPixel(
        {shot.PosX, shot.PosY}, {FFaceCenter.fcPosX(), FFaceCenter.fcPosY()}, FFaceZoom, FFaceSize);
    return {p.x, p.y};
}

void TTarget::PlaceShot(int i, bool newShot) {
    // The position is FCursorPos as RefreshCursor last left it, not a fresh reading of the mouse.
    Book.PlaceShot(i, newShot, FCursorPos, ArrowDivisor(), FFaceRingCount, FXTen);
}

void TTarget::Shoot() {
    ShotDone = true;
    FShotPlaced = false;
    // With room for 36 shots, number 36 is placed and NextShot becomes 37, which is then refused.
    // A move also takes this branch, so that no new shot is added, and is finished below.
    if (NextShot > Book.TotalShotNum() || FMoving || FLocked) {
        Refused = true;
    } else {
        Placed = true;
        PlaceShot(NextShot, true);
        ShotCount = NextShot;
        ++NextShot;
        FShotPlaced = true;
    }
    if (FMoving) {
        Refused = true;
        PlaceShot(MovingShot, false);
        UpdateShown();
    }
    emit OnHitTarget();
    // Once a new shot is accepted the marked end is dropped, and drawing takes the last shot's end
    // as the current one again.
    if (!FMoving && !Refused)
        FEndMarked = false;
    // The shot placed under the mouse covers the one the hint named.
    if (MouseInside)
        FCursorIndex = HitTest(MousePoint.x(), MousePoint.y());
}

bool TTarget::TakeShotUnderMouse() {
    // Leaving the control does not reset FHoverIndex, so MouseInside must be tested as well.
    if (!MouseInside || FHoverIndex <= 0)
        return false;
    FDownIndex = FHoverIndex;
    return true;
}

void TTarget::BeginMove() {
    if (FDownIndex <= 0 || FMoving || !Book.ValidShot(FDownIndex))
        return;
    FMoving = true;
    // A shot request handled just before belongs to no move: the next one ends this one.
    ShotDone = false;
    // Shoot and CancelMove use MovingShot, so a later change of FDownIndex cannot redirect the
    // move; the mark's colour follows FMovingIndex.
    MovingShot = FMovingIndex = FDownIndex;
    Book.SavedArrow = Book.Record.Arrows[FDownIndex];
    // The zoom is unchanged; the call picks the moving cursor and repaints, so FMoving must
    // already be set.
    SetFaceZoom(FFaceZoom);
}

bool TTarget::CancelMove() {
    if (!MoveInProgress())
        return false;
    // The whole entry goes back, score as well as position.
    Book.Record.Arrows[MovingShot] = Book.SavedArrow;
    FMoving = false;
    FMovingIndex = -1;
    SetFaceZoom(FFaceZoom);
    return true;
}

void TTarget::ExchangeComment(std::string& text) {
    // The shot being moved stays the one BeginMove chose: a comment given to
    // another shot during a move must not redirect the move.
    Book.ExchangeComment(FDownIndex, text);
}

void TTarget::SetShotFlags(std::uint8_t counted, std::uint8_t spare1, std::uint8_t spare2) {
    Book.SetShotFlags(FDownIndex, {counted, spare1, spare2});
}

void TTarget::GetShotFlags(TShotFlags& flags) const {
    Book.GetShotFlags(FDownIndex, flags);
}

void TTarget::SetSelShot(int n) {
    SelShot = n;
    // Marking also makes SelEnd the current end, so shot n gets the selected colour only if it
    // lies in that end.
    FEndMarked = true;
    UpdateShown();
}

void TTarget::SetSelEnd(int e) {
    FSelEnd = e;
    FEndMarked = true;
    UpdateShown();
}

int TTarget::HitTest(int x, int y) {
    // Uses the hole radius of the last paint that drew marks. With radius 4 the reach is 5: a
    // pixel 4 to the right of the mark gives 4.5² + 0.5² = 20.5, below 25, and hits; 5 to the
    // right gives 30.5 and misses.
    const int found = TShotMarks::ShotAt(*this, {x, y}, ShotCount, FHoleRadius);
    if (found > 0) {
        const TArrowPosRec& shot = Book.Record.Arrows[found];
        FHint = QStringLiteral("Shot(%1) = %2")
                    .arg(found)
                    .arg(QString::fromStdString(ScoreToText(shot.Score)));
        if (!shot.Comment.empty())
            FHint += "\n" + QString::fromStdString(shot.Comment);
        if (shot.Counted == 0)
            FHint += "\n" + tr("例外ショット");
        FShowHint = true;
        // Sent on each hit, not just on entering a mark. Hint() is already new, but HoverIndex()
        // still holds the previous result.
        emit OnCatchArrow();
    } else {
        FShowHint = false;
        QToolTip::hideText();
    }
    // Moving onto a shot or off one repaints at once, with the new hover index
    // already in place so that the mark under the cursor changes colour now.
    const bool crossed = HaveOppositeSigns(found, FHoverIndex);
    FHoverIndex = found;
    if (crossed)
        RepaintShown();
    return found;
}

// ---- Painting ----

bool TTarget::CursorLabelShown() const {
    return (hasFocus() && ShotCount < Book.TotalShotNum()) || FMoving;
}

void TTarget::DrawCursorLabel(QPainter& painter) const {
    // With 6 shots taken the label starts with "7-"; during a move it names the shot being moved.
    const int number = FMoving ? MovingShot : ShotCount + 1;
    const QString text = QStringLiteral("%1-%2").arg(number).arg(
        QString::fromStdString(ScoreToText(static_cast<std::uint8_t>(FCursorScore))));
    TShotMarks::DrawCursorLabel(painter, MousePoint, FCursorId, text, FMoving);
}

void TTarget::paintEvent(QPaintEvent*) {
    Painted = true;
    QPainter painter(this);
    FCanvas = &painter;
    painter.fillRect(rect(), FColor);
    painter.setFont(font());
    painter.setBrush(FColor);
    emit OnPaint();

    Face.Canvas = &painter;
    Face.Draw(FFaceCenter.Point(), false);
    if (FShowGrid)
        Face.DrawGrid(FFaceCenter.Point());
    Face.Canvas = nullptr;

    // Clearing FLocked here keeps the locked branch below from drawing the marks a second time.
    if (Placed) {
        FLocked = false;
        Refused = false;
        FHoleRadius = Marks.Draw(painter, *this, ShotCount);
    }
    if (FLocked) {
        Placed = false;
        Refused = true;
        FHoleRadius = Marks.Draw(painter, *this, ShotCount);
    }
    GetShotCount();
    emit OnDrawReady();

    // Drawn last so that the label lies over the marks and whatever OnDrawReady handlers paint.
    if (MouseInside && CursorLabelShown())
        DrawCursorLabel(painter);
    FCanvas = nullptr;
}

// ---- Mouse and keys ----

void TTarget::mousePressEvent(QMouseEvent* event) {
    Mouse.Press(*event);
}

void TTarget::mouseMoveEvent(QMouseEvent* event) {
    Mouse.Move(*event);
}

void TTarget::mouseReleaseEvent(QMouseEvent* event) {
    Mouse.Release(*event);
}

void TTarget::mouseDoubleClickEvent(QMouseEvent* event) {
    Mouse.DoubleClick(*event);
}

void TTarget::PlaceFaceCenter(QPoint center) {
    FFaceCenter.Assign(center);
    Face.SetCenter(center);
    RefreshCursor();
}

void TTarget::TrackMouse(QPoint pos) {
    // Set before RefreshCursor, which does nothing while the mouse is outside.
    MouseInside = true;
    MousePoint = pos;
    RefreshCursor();
}

// The face point under a mouse that stands still while the face moves, zooms or
// changes its scoring: the next shot lands there, scored as the label shows.
void TTarget::RefreshCursor() {
    // After the mouse leaves, position and score keep their last values.
    if (!MouseInside)
        return;
    FCursorPos = PixelToFace(MousePoint.x(), MousePoint.y());
    FCursorScore = TShootRec::ArrowPosToPoint(FCursorPos, ArrowDivisor(), FFaceRingCount, FXTen);
}

void TTarget::keyPressEvent(QKeyEvent* event) {
    int key = event->key();
    emit OnKeyDown(key, event->modifiers());
    // While ShotDone is set, further Space events, including the repeats of a held key, place
    // nothing.
    if (key == Qt::Key_Space && !ShotDone) {
        Shoot();
        RepaintShown();
    }
}

bool TTarget::focusNextPrevChild(bool) {
    return false; // Tab and Backtab reach keyPressEvent like every other key
}

void TTarget::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    emit OnSetFocused();
    // The cursor label depends on focus, so it has to appear or vanish with it.
    UpdateShown();
}

void TTarget::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    emit OnKillFocused();
    UpdateShown();
}

void TTarget::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    emit OnMouseEnter();
}

void TTarget::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    // Cleared before the repaint so that the label is gone from it.
    MouseInside = false;
    RepaintShown();
}

void TTarget::ShowShotHint(const QHelpEvent* event) {
    // SetShotCount can drop the hovered shot while FShowHint is still set, hence both tests.
    if (!FShowHint || FHoverIndex <= 0) {
        QToolTip::hideText();
        return;
    }
    const QPoint mark = ShotPixel(FHoverIndex);
    const int r = FHoleRadius + 1;
    // The tip stays up only while the mouse is within this rectangle, the square around the region
    // ShotAt tests: radius 4 gives 10 by 10 pixels.
    QToolTip::showText(event->globalPos(), FHint, this,
                       QRect(mark - QPoint(r, r), QSize(2 * r, 2 * r)));
}

bool TTarget::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        ShowShotHint(static_cast<QHelpEvent*>(event));
        return true;
    }
    return QWidget::event(event);
}
