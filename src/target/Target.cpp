#include "target/Target.h"

#include "target/Arrow.h"
#include "target/Canvas.h"
#include "target/TargetCursors.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <QToolTip>

#include <algorithm>
#include <optional>

namespace {

const QColor HoverColor(255, 128, 128);
const QColor MovingColor(255, 0, 0);
const QColor SelectedColor(255, 0, 255);
const QColor CurrentEndColor(0, 255, 255);
const QColor ShotNumberColor(128, 128, 128);

constexpr Qt::KeyboardModifiers ModifierKeys =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

bool HaveOppositeSigns(int a, int b) {
    return (a > 0 && b < 0) || (a < 0 && b > 0);
}

} // namespace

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

void TScoreSize::SetSsShtLmtInEnd(int value) {
    FShtLmtInEnd = value;
    if (Control)
        Control->ApplyScoreSize();
}

void TScoreSize::SetSsEndLmtNum(int value) {
    FEndLmtNum = value;
    if (Control)
        Control->ApplyScoreSize();
}

void TScoreSize::Assign(const TScoreSize& source) {
    FShtLmtInEnd = source.FShtLmtInEnd;
    FEndLmtNum = source.FEndLmtNum;
}

TTarget::TTarget(QWidget* parent) : QWidget(parent) {
    resize(200, 200);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    Face.ColorScheme = FFaceColor;
    Face.SetSize(FFaceSize);
    Face.SetZoom(FFaceZoom);
    Face.SetCenter(FFaceCenter.Point());
    QPalette hintPalette = QToolTip::palette();
    hintPalette.setColor(QPalette::ToolTipBase, MoneyGreen);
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
    ArrowDivisor = 10 - value;
}

void TTarget::SetKnockColor(const QColor& value) {
    FKnockColor = value;
    UpdateShown();
}

void TTarget::SetXTen(bool value) {
    FXTen = value;
    Face.SetXTen(value);
    FRecord.XTen = value;
    RefreshCursor();
    RepaintShown();
}

void TTarget::SetFaceRingCount(int value) {
    FFaceRingCount = static_cast<std::uint8_t>(std::clamp(value, 2, 10));
    Face.SetRingCount(FFaceRingCount);
    FRecord.RingCount = FFaceRingCount;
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

int TTarget::CursorOffset(int cursorId) {
    switch (cursorId) {
    case crHit1:
    case crHit1Moving:
        return 3;
    case crHit3:
    case crHit3Moving:
        return 5;
    case crHit6:
    case crHit6Moving:
        return 8;
    case crHit12:
    case crHit12Moving:
        return 14;
    default:
        return 0;
    }
}

int TTarget::CursorForZoom(int zoom, bool moving) {
    const int plain = zoom >= 12 ? crHit12 : zoom >= 6 ? crHit6 : zoom >= 3 ? crHit3 : crHit1;
    return moving ? plain + 10 : plain;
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
    FRecord = record;
    ShotCount = FRecord.TotalShots();
    if (FRecord.Memo.RecordKind == Template) {
        ResumeShooting(0);
    } else {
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
    NextShot = n + 1;
    FRecord.ShotCount = n;
    // A shot taken back is off the face: neither under the mouse nor the shot
    // that the move, exception and comment commands act on.
    for (int* index : {&FDownIndex, &FHoverIndex, &FCursorIndex})
        if (*index > n)
            *index = -1;
    RepaintShown();
}

int TTarget::GetShotCount() {
    FRecord.ShotCount = ShotCount;
    return ShotCount;
}

void TTarget::ApplyScoreSize() {
    ShotsPerEnd = FScoreSize.ssShtLmtInEnd();
    EndNum = FScoreSize.ssEndLmtNum();
    FTotalShotNum = ShotsPerEnd * EndNum;
    FRecord.SetGridSize(ShotsPerEnd, EndNum);
    Nocks.resize(FRecord.Arrows.size());
    for (std::size_t i = 1; i < Nocks.size(); ++i)
        Nocks[i] = static_cast<std::uint8_t>(QRandomGenerator::global()->bounded(4));
}

std::uint8_t TTarget::Nock(int shot) const {
    return shot >= 0 && shot < static_cast<int>(Nocks.size()) ? Nocks[shot] : 0;
}

bool TTarget::ValidShot(int i) const {
    return i >= 1 && i < static_cast<int>(FRecord.Arrows.size());
}

TPoint TTarget::PixelToFace(int x, int y) const {
    return ::PixelToFace({x, y}, {FFaceCenter.fcPosX(), FFaceCenter.fcPosY()}, FFaceZoom,
                         FFaceSize);
}

QPoint TTarget::ShotPixel(int i) const {
    const TArrowPosRec& shot = FRecord.Arrows[i];
    const TPoint p = FaceToPixel(
        {shot.PosX, shot.PosY}, {FFaceCenter.fcPosX(), FFaceCenter.fcPosY()}, FFaceZoom, FFaceSize);
    return {p.x, p.y};
}

void TTarget::PlaceShot(int i, bool newShot) {
    // The record takes the applied score size, keeping the shots that fit.
    FRecord.SetGridSize(ShotsPerEnd, EndNum);
    if (!ValidShot(i))
        return;
    // A new shot takes its slot whole: the comment and flags that a shot taken
    // back by undo left there, for a redo that this placement rules out, are not
    // its own. A moved shot keeps them.
    if (newShot)
        FRecord.Arrows[i] = TArrowPosRec{};
    FRecord.PlaceArrow(i, FCursorPos, ArrowDivisor, FFaceRingCount, FXTen);
    TArrowPosRec& shot = FRecord.Arrows[i];
    if (shot.Comment.empty())
        shot.Comment = FPendingComment;
    FPendingComment.clear();
}

void TTarget::Shoot() {
    ShotDone = true;
    FShotPlaced = false;
    if (NextShot > FTotalShotNum || FMoving || FLocked) {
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
    if (!FMoving && !Refused)
        FEndMarked = false;
    // The shot placed under the mouse covers the one the hint named.
    if (MouseInside)
        FCursorIndex = HitTest(MousePoint.x(), MousePoint.y());
}

bool TTarget::TakeShotUnderMouse() {
    if (!MouseInside || FHoverIndex <= 0)
        return false;
    FDownIndex = FHoverIndex;
    return true;
}

void TTarget::BeginMove() {
    if (FDownIndex <= 0 || FMoving || !ValidShot(FDownIndex))
        return;
    FMoving = true;
    // A shot request handled just before belongs to no move: the next one ends this one.
    ShotDone = false;
    MovingShot = FMovingIndex = FDownIndex;
    FSavedArrow = FRecord.Arrows[FDownIndex];
    SetFaceZoom(FFaceZoom);
}

bool TTarget::CancelMove() {
    if (!MoveInProgress())
        return false;
    FRecord.Arrows[MovingShot] = FSavedArrow;
    FMoving = false;
    FMovingIndex = -1;
    SetFaceZoom(FFaceZoom);
    return true;
}

void TTarget::ExchangeComment(std::string& text) {
    // The shot being moved stays the one BeginMove chose: a comment given to
    // another shot during a move must not redirect the move.
    if (ValidShot(FDownIndex)) {
        std::string& comment = FRecord.Arrows[FDownIndex].Comment;
        if (!comment.empty())
            text = comment;
        comment = FPendingComment;
    }
    FPendingComment.clear();
}

void TTarget::SetShotFlags(std::uint8_t counted, std::uint8_t spare1, std::uint8_t spare2) {
    if (!ValidShot(FDownIndex))
        return;
    TArrowPosRec& shot = FRecord.Arrows[FDownIndex];
    shot.Counted = counted;
    shot.Spare1 = spare1;
    shot.Spare2 = spare2;
}

void TTarget::GetShotFlags(TShotFlags& flags) const {
    if (!ValidShot(FDownIndex))
        return;
    const TArrowPosRec& shot = FRecord.Arrows[FDownIndex];
    flags = {shot.Counted, shot.Spare1, shot.Spare2};
}

void TTarget::SetSelShot(int n) {
    SelShot = n;
    FEndMarked = true;
    UpdateShown();
}

void TTarget::SetSelEnd(int e) {
    FSelEnd = e;
    FEndMarked = true;
    UpdateShown();
}

int TTarget::HitTest(int x, int y) {
    const int r = FHoleRadius + 1;
    int found = -1;
    for (int i = std::min(ShotCount, static_cast<int>(FRecord.Arrows.size()) - 1); i >= 1; --i) {
        const QPoint p = ShotPixel(i);
        // The pixel belongs to the round region inscribed in the mark's square.
        const double dx = x + 0.5 - p.x();
        const double dy = y + 0.5 - p.y();
        if (dx * dx + dy * dy < static_cast<double>(r) * r) {
            found = i;
            break;
        }
    }
    if (found > 0) {
        const TArrowPosRec& shot = FRecord.Arrows[found];
        FHint = QStringLiteral("Shot(%1) = %2")
                    .arg(found)
                    .arg(QString::fromStdString(ScoreToText(shot.Score)));
        if (!shot.Comment.empty())
            FHint += "\n" + QString::fromStdString(shot.Comment);
        if (shot.Counted == 0)
            FHint += "\n" + tr("例外ショット");
        FShowHint = true;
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

std::optional<QColor> TTarget::MarkColor(int i, int currentEnd) const {
    if (!FMoving && i == FHoverIndex)
        return HoverColor;
    if (FMoving && i == MovingShot)
        return MovingColor;
    if (FRecord.EndOfShot(i) != currentEnd) {
        if (!FShowArrowHoles)
            return std::nullopt;
        return FKnockColor;
    }
    if (FEndMarked && i == SelShot)
        return SelectedColor;
    return CurrentEndColor;
}

void TTarget::DrawArrows(QPainter& painter, int n) {
    const int currentEnd = FEndMarked ? FSelEnd : FRecord.EndOfShot(n);
    const int scale = FFaceSize * FFaceZoom / 10;
    TArrow arrow(&painter, ArrowDivisor, scale);
    arrow.PenWidth = ArrowPenWidth;
    FHoleRadius = TArrow::HoleRadius(ArrowDivisor, scale);
    // Marks and numbers that cannot reach the surface are passed over; at high
    // zoom most are.
    const QRectF visible = VisibleArea(painter);
    const int reach = FHoleRadius + ArrowPenWidth + 1;
    const QRectF markArea = visible.adjusted(-reach, -reach, reach, reach);
    n = std::min(n, static_cast<int>(FRecord.Arrows.size()) - 1);
    if (FShowArrowIndex) {
        QFont numberFont = painter.font();
        numberFont.setPointSize(8);
        // The pictures are made at the scale the painter draws at, so that they
        // are as sharp as the text on a screen or picture of any pixel ratio.
        ShotNumbers.Prepare(numberFont, painter.deviceTransform().m11(), CursorOffset(FCursorId), n);
    }
    for (int i = 1; i <= n; ++i) {
        const std::optional<QColor> color = MarkColor(i, currentEnd);
        if (!color)
            continue;
        const QPoint mark = ShotPixel(i);
        if (markArea.contains(mark)) {
            arrow.SetColor(*color);
            arrow.Draw(mark, Nock(i), FRecord.Arrows[i].Counted);
        }
        if (FShowArrowIndex && visible.intersects(ShotNumbers.Box(mark)))
            ShotNumbers.Draw(painter, mark, i);
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void TTarget::TShotNumbers::Prepare(const QFont& font, qreal ratio, int cursorOffset, int highest) {
    if (font != Font || ratio != Ratio || Pictures.empty()) {
        Font = font;
        Ratio = ratio;
        Metrics = QFontMetrics(font);
        Pictures.clear();
    }
    Offset = {cursorOffset - 1, -cursorOffset - Metrics.height() + 2};
    Size = {Metrics.horizontalAdvance(QString::number(std::max(highest, 1))), Metrics.height()};
    if (static_cast<int>(Pictures.size()) <= highest)
        Pictures.resize(highest + 1);
}

QRect TTarget::TShotNumbers::Box(QPoint mark) const {
    return {mark + Offset, Size};
}

// The number in grey, without background, its box's left edge at the mark's
// x + o - 1 and its top at the mark's y - o - text height + 2.
void TTarget::TShotNumbers::Draw(QPainter& painter, QPoint mark, int i) {
    QImage& image = Pictures[i];
    if (image.isNull())
        image = Picture(i);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(mark + Offset - QPoint(PictureMargin, 0), image);
}

// The number's text on a transparent picture with a margin on either side for
// strokes that reach past the text's advance. Blending a picture made once costs
// far less than laying out and blending the glyphs again at every paint, and gives
// the same pixels.
QImage TTarget::TShotNumbers::Picture(int i) const {
    const QString text = QString::number(i);
    const QSize size(Metrics.horizontalAdvance(text) + 2 * PictureMargin, Metrics.height());
    QImage picture(size * Ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(Ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setFont(Font);
    painter.setPen(ShotNumberColor);
    painter.drawText(QPoint(PictureMargin, Metrics.ascent()), text);
    return picture;
}

bool TTarget::CursorLabelShown() const {
    return (hasFocus() && ShotCount < FTotalShotNum) || FMoving;
}

// The text on its background with a pixel to spare on every side, inside a black
// frame one pixel wide.
void TTarget::DrawCursorLabel(QPainter& painter) const {
    const int number = FMoving ? MovingShot : ShotCount + 1;
    const QString text = QStringLiteral("%1-%2").arg(number).arg(
        QString::fromStdString(ScoreToText(static_cast<std::uint8_t>(FCursorScore))));
    const QFontMetrics metrics(painter.font());
    const int o = CursorOffset(FCursorId);
    const QRect cell(MousePoint + QPoint(o, o),
                     QSize(metrics.horizontalAdvance(text), metrics.height()));
    const QRect frame = cell.adjusted(-2, -2, 2, 2);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.fillRect(frame, FMoving ? MovingColor : QColor(Qt::white));
    painter.setPen(Qt::black);
    painter.drawText(cell.topLeft() + QPoint(0, metrics.ascent()), text);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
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

    if (Placed) {
        FLocked = false;
        Refused = false;
        DrawArrows(painter, ShotCount);
    }
    if (FLocked) {
        Placed = false;
        Refused = true;
        DrawArrows(painter, ShotCount);
    }
    GetShotCount();
    emit OnDrawReady();

    if (MouseInside && CursorLabelShown())
        DrawCursorLabel(painter);
    FCanvas = nullptr;
}

// ---- Mouse and keys ----

void TTarget::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (event->buttons() & Qt::LeftButton) {
        ClickPending = event->button() == Qt::LeftButton;
        Panning = true;
        PressClock.start();
        DragPoint = pos;
    }
    FDownIndex = HitTest(pos.x(), pos.y());
    ShotGrabbed = event->button() == Qt::LeftButton && FDownIndex > 0 && !MoveInProgress();
}

// A press on a shot that moves further than a click would begins the shot's
// move; where the move cannot begin, the drag moves the face as anywhere else.
void TTarget::DragGrabbedShot(QPoint pos) {
    if (!ShotGrabbed || (pos - DragPoint).manhattanLength() < QApplication::startDragDistance())
        return;
    ShotGrabbed = false;
    emit OnDragShot();
    DraggingShot = MoveInProgress();
    if (DraggingShot)
        Panning = false;
}

void TTarget::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    DragGrabbedShot(pos);
    // Once the press has been held long enough the face follows the mouse from
    // the pressed point, so that the point grabbed stays under the mouse.
    if (Panning && !ShotGrabbed && PressClock.elapsed() >= FPanDelay) {
        setCursor(TargetCursor(crGoo));
        PlaceFaceCenter(FFaceCenter.Point() + pos - DragPoint);
        DragPoint = pos;
        UpdateShown(); // painted by the repaint just below
        emit OnMoveTarget();
    }
    // The cursor values come first so that the label shows the score at this very point.
    TrackMouse(pos);
    FCursorIndex = HitTest(pos.x(), pos.y());
    RepaintShown();
    // Where no label is shown the platform's cursor stands; a drag keeps its hand.
    if (!CursorLabelShown() && !Panning)
        setCursor(Qt::ArrowCursor);
    if (ShotDone) {
        ShotDone = false;
        FMoving = false;
        FMovingIndex = -1;
        SetFaceZoom(FFaceZoom);
    }
    if (!hasFocus() && parentWidget() && parentWidget()->hasFocus())
        setFocus(Qt::MouseFocusReason);
}

void TTarget::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton && ClickPending && rect().contains(pos))
        emit OnClick();
    ClickPending = false;
    ShotGrabbed = false;
    if (DraggingShot && event->button() == Qt::LeftButton) {
        DraggingShot = false;
        TrackMouse(pos);
        Shoot();
    }
    emit OnMouseUp(event->button(), event->modifiers(), pos);

    // One repaint, after the whole release, shows the cursor and the selection.
    Panning = false;
    ChooseCursor();
    UpdateShown();
    const int shot = HitTest(pos.x(), pos.y());
    if (shot > 0 && !SkipClick) {
        SetSelShot(shot);
        SetSelEnd(FRecord.EndOfShot(shot));
        emit OnClickArrow();
    }
    SkipClick = false;
}

void TTarget::PlaceFaceCenter(QPoint center) {
    FFaceCenter.Assign(center);
    Face.SetCenter(center);
    RefreshCursor();
}

void TTarget::TrackMouse(QPoint pos) {
    MouseInside = true;
    MousePoint = pos;
    RefreshCursor();
}

// The face point under a mouse that stands still while the face moves, zooms or
// changes its scoring: the next shot lands there, scored as the label shows.
void TTarget::RefreshCursor() {
    if (!MouseInside)
        return;
    FCursorPos = PixelToFace(MousePoint.x(), MousePoint.y());
    FCursorScore = TShootRec::ArrowPosToPoint(FCursorPos, ArrowDivisor, FFaceRingCount, FXTen);
}

void TTarget::ZoomAround(QPoint mouse, bool zoomIn) {
    const QPoint c = FFaceCenter.Point();
    if (zoomIn) {
        PlaceFaceCenter(2 * c - mouse);
        SetFaceZoom(2 * FFaceZoom);
    } else {
        PlaceFaceCenter({(c.x() + mouse.x()) / 2, (c.y() + mouse.y()) / 2});
        SetFaceZoom(FFaceZoom / 2);
    }
}

void TTarget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint pos = event->position().toPoint();
    TrackMouse(pos);
    const Qt::KeyboardModifiers keys = event->modifiers() & ModifierKeys;
    if (keys == Qt::ShiftModifier) {
        if (FFaceZoom <= 14)
            ZoomAround(pos, true);
    } else if (keys == (Qt::ShiftModifier | Qt::ControlModifier)) {
        if (FFaceZoom >= 2)
            ZoomAround(pos, false);
    } else if (keys == Qt::AltModifier) {
        PlaceFaceCenter(pos);
        FCursorPos = {0, 0};
        FCursorScore = ScoreX;
    } else if (keys == Qt::ControlModifier) {
        PlaceFaceCenter(FaceMiddle());
    } else if (keys == Qt::NoModifier) {
        // A move ended by the first double-click stays ended: the mouse has not
        // moved since, so another would record a move from the spot to itself.
        if (!(FMoving && ShotDone)) {
            Shoot();
            UpdateShown();
        }
        SkipClick = true;
    }
}

void TTarget::keyPressEvent(QKeyEvent* event) {
    int key = event->key();
    emit OnKeyDown(key, event->modifiers());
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
    MouseInside = false;
    RepaintShown();
}

void TTarget::ShowShotHint(const QHelpEvent* event) {
    if (!FShowHint || FHoverIndex <= 0) {
        QToolTip::hideText();
        return;
    }
    const QPoint mark = ShotPixel(FHoverIndex);
    const int r = FHoleRadius + 1;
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
