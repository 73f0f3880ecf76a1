#include "document/GtFloatWindow.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

#include <algorithm>

namespace {

constexpr int MinWidthTitleOnTop = 90;
constexpr int MinHeightTitleOnLeft = 30;
constexpr int CornerReach = 16;

// A rectangle given by its left, top, right and bottom edges; right and bottom lie outside.
QRect EdgeRect(int left, int top, int right, int bottom) {
    return QRect(left, top, right - left, bottom - top);
}

bool GrabsLeft(TFrameHit hit) {
    return hit == TFrameHit::Left || hit == TFrameHit::TopLeft || hit == TFrameHit::BottomLeft;
}
bool GrabsRight(TFrameHit hit) {
    return hit == TFrameHit::Right || hit == TFrameHit::TopRight || hit == TFrameHit::BottomRight;
}
bool GrabsTop(TFrameHit hit) {
    return hit == TFrameHit::Top || hit == TFrameHit::TopLeft || hit == TFrameHit::TopRight;
}
bool GrabsBottom(TFrameHit hit) {
    return hit == TFrameHit::Bottom || hit == TFrameHit::BottomLeft ||
           hit == TFrameHit::BottomRight;
}

Qt::CursorShape CursorFor(TFrameHit hit) {
    switch (hit) {
    case TFrameHit::Left:
    case TFrameHit::Right:
        return Qt::SizeHorCursor;
    case TFrameHit::Top:
    case TFrameHit::Bottom:
        return Qt::SizeVerCursor;
    case TFrameHit::TopLeft:
    case TFrameHit::BottomRight:
        return Qt::SizeFDiagCursor;
    case TFrameHit::TopRight:
    case TFrameHit::BottomLeft:
        return Qt::SizeBDiagCursor;
    default:
        return Qt::ArrowCursor;
    }
}

// One pixel frame: top and left edges in one colour, bottom and right in the other.
void DrawEdge(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
    painter.setPen(topLeft);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

} // namespace

TGtFloatWindow::TGtFloatWindow(QWidget* owner) : QWidget(owner), FClient(new QWidget(this)) {
    setMouseTracking(true);
    // The panel paints every pixel it owns (frame, title bar, client ground), so
    // what lies under it need not be painted, nor the panel with it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    FClient->installEventFilter(this);
    FrameMetricsChanged();
    resize(315, 105);
    FSavedSize = width();
}

void TGtFloatWindow::SetCaption(const QString& caption) {
    FCaption = caption;
    update();
}

QColor TGtFloatWindow::Color() const {
    return palette().color(QPalette::Window);
}

void TGtFloatWindow::SetColor(const QColor& color) {
    QPalette colors = palette();
    colors.setColor(QPalette::Window, color);
    setPalette(colors);
    update();
}

// A pinned panel stays open: it can be expanded but not collapsed.
void TGtFloatWindow::SetExpanded(bool value) {
    if (value == FExpanded) {
        return;
    }
    if (!FPinned || value) {
        FExpanded = value;
        if (FExpanded) {
            RestoreSavedSize();
        } else {
            CollapseToTitleBar();
        }
    }
    emit OnExpand();
}

void TGtFloatWindow::CollapseToTitleBar() {
    const QRect client = ClientRect();
    if (FTitleBarPosition == tbLeft) {
        FSavedSize = width();
        resize(width() - client.width(), height());
    } else {
        FSavedSize = height();
        resize(width(), height() - client.height());
    }
}

void TGtFloatWindow::RestoreSavedSize() {
    if (FTitleBarPosition == tbLeft) {
        resize(FSavedSize, height());
    } else {
        resize(width(), FSavedSize);
    }
}

// Without the expand button the panel never collapses and keeps its size.
void TGtFloatWindow::SetButtons(TButtons value) {
    if (value == FButtons) {
        return;
    }
    FButtons = value;
    if (!FButtons.testFlag(bkExpand)) {
        FPinned = true;
        FSizeable = false;
    }
    update();
}

void TGtFloatWindow::SetTitleBarPosition(TTitleBarPosition value) {
    if (value == FTitleBarPosition) {
        return;
    }
    FTitleBarPosition = value;
    resize(std::max(width(), MinWidthTitleOnTop), std::max(height(), MinHeightTitleOnLeft));
    FrameMetricsChanged();
}

void TGtFloatWindow::SetCtl3D(bool value) {
    if (value == FCtl3D) {
        return;
    }
    FCtl3D = value;
    FrameMetricsChanged();
}

// The frame's thickness or side changed: new size limits, a new client area, a new frame.
void TGtFloatWindow::FrameMetricsChanged() {
    const int titleThickness = TitleBarSize + 2 * BorderWidth();
    if (FTitleBarPosition == tbLeft) {
        setMinimumSize(titleThickness, MinHeightTitleOnLeft);
    } else {
        setMinimumSize(MinWidthTitleOnTop, titleThickness);
    }
    FClient->setGeometry(ClientRect());
    update();
}

void TGtFloatWindow::SetActive(bool on) {
    if (on == FActive) {
        return;
    }
    FActive = on;
    update();
}

void TGtFloatWindow::SetPinned(bool on) {
    if (on == FPinned) {
        return;
    }
    FPinned = on;
    update();
    emit PinnedChanged(on);
}

void TGtFloatWindow::ShowPanel() {
    emit AboutToShow();
    show();
    emit OnShow();
}

void TGtFloatWindow::HidePanel() {
    hide();
    FCloseHot = false;
    emit OnHide();
}

// ---- Geometry -------------------------------------------------------------------------------

QPoint TGtFloatWindow::ClientOrigin() const {
    const int b = BorderWidth();
    return FTitleBarPosition == tbLeft ? QPoint(b + TitleBarSize, b) : QPoint(b, b + TitleBarSize);
}

QRect TGtFloatWindow::ClientRect() const {
    const int b = BorderWidth();
    const bool onLeft = FTitleBarPosition == tbLeft;
    const int w = width() - 2 * b - (onLeft ? TitleBarSize : 0);
    const int h = height() - 2 * b - (onLeft ? 0 : TitleBarSize);
    return QRect(ClientOrigin(), QSize(std::max(w, 0), std::max(h, 0)));
}

QRect TGtFloatWindow::TitleBarBox() const {
    const int b = BorderWidth();
    if (FTitleBarPosition == tbLeft) {
        return EdgeRect(b, b, b + TitleBarSize, height() - b);
    }
    return EdgeRect(b, b, width() - b, b + TitleBarSize);
}

QRect TGtFloatWindow::CloseBox() const {
    const int b = BorderWidth();
    if (FTitleBarPosition == tbLeft) {
        return EdgeRect(b + 5, b + 5, b + 11, b + 11);
    }
    const int w = width();
    return EdgeRect(w - b - 11, b + 5, w - b - 5, b + 11);
}

QRect TGtFloatWindow::ExpandBox() const {
    const int b = BorderWidth();
    if (FTitleBarPosition == tbLeft) {
        return EdgeRect(b + 2, b + 12, b + 14, b + 24);
    }
    const int w = width();
    return EdgeRect(w - b - 25, b + 2, w - b - 13, b + 14);
}

// With the title on the left the box is laid out as for horizontal text; the turned caption
// starts at its bottom-left and runs upward for the box's width.
QRect TGtFloatWindow::CaptionBox() const {
    const int b = BorderWidth();
    if (FTitleBarPosition == tbLeft) {
        const int h = height();
        return EdgeRect(2 * b - 2, b + 11, h - 32, h - b + 11);
    }
    return EdgeRect(b + 4, 2 * b - 1, width() - b - 26, 2 * b + 15);
}

QRect TGtFloatWindow::CloseRect() const {
    return ShowsClose() ? CloseBox().translated(-ClientOrigin()) : QRect();
}

QRect TGtFloatWindow::ExpandRect() const {
    return ShowsExpand() ? ExpandBox().translated(-ClientOrigin()) : QRect();
}

QRect TGtFloatWindow::TitleRect() const {
    const int b = BorderWidth();
    if (FTitleBarPosition == tbLeft) {
        return EdgeRect(-TitleBarSize, b, 0, height() - b);
    }
    return EdgeRect(b, -TitleBarSize, width() - b, 0);
}

// ---- Hit testing ----------------------------------------------------------------------------

TFrameHit TGtFloatWindow::HitTest(QPoint p) const {
    if (FSizeable) {
        return FTitleBarPosition == tbLeft ? HitTestTitleOnLeft(p) : HitTestTitleOnTop(p);
    }
    const bool onTitle = FTitleBarPosition == tbLeft ? p.x() < 0 : p.y() < 0;
    if (onTitle) {
        return TFrameHit::Caption;
    }
    return QRect(QPoint(), ClientRect().size()).contains(p) ? TFrameHit::Client
                                                            : TFrameHit::Nowhere;
}

// Corners reach 16 pixels along each edge; the title bar, buttons included, moves the panel.
TFrameHit TGtFloatWindow::HitTestTitleOnTop(QPoint p) const {
    const QSize client = ClientRect().size();
    const int w = width();
    TFrameHit hit = QRect(QPoint(), client).contains(p) ? TFrameHit::Client : TFrameHit::Nowhere;
    if (p.y() <= -TitleBarSize) {
        hit = p.x() < CornerReach        ? TFrameHit::TopLeft
              : p.x() >= w - CornerReach ? TFrameHit::TopRight
                                         : TFrameHit::Top;
    } else if (p.y() < 0) {
        hit = TFrameHit::Caption;
    } else if (p.y() >= client.height()) {
        hit = p.x() < CornerReach       ? TFrameHit::BottomLeft
              : p.x() > w - CornerReach ? TFrameHit::BottomRight
                                        : TFrameHit::Bottom;
    }
    if (p.x() <= 0) {
        hit = p.y() < 0                               ? TFrameHit::TopLeft
              : p.y() > client.height() - CornerReach ? TFrameHit::BottomLeft
                                                      : TFrameHit::Left;
    } else if (p.x() >= client.width()) {
        hit = p.y() < 0                               ? TFrameHit::TopRight
              : p.y() > client.height() - CornerReach ? TFrameHit::BottomRight
                                                      : TFrameHit::Right;
    }
    return hit;
}

TFrameHit TGtFloatWindow::HitTestTitleOnLeft(QPoint p) const {
    const QSize client = ClientRect().size();
    const int h = height();
    TFrameHit hit = QRect(QPoint(), client).contains(p) ? TFrameHit::Client : TFrameHit::Nowhere;
    if (p.x() <= -TitleBarSize) {
        hit = p.y() < CornerReach        ? TFrameHit::TopLeft
              : p.y() >= h - CornerReach ? TFrameHit::BottomLeft
                                         : TFrameHit::Left;
    } else if (p.x() < 0) {
        hit = TFrameHit::Caption;
    } else if (p.x() >= client.width()) {
        hit = p.y() < CornerReach       ? TFrameHit::TopRight
              : p.y() > h - CornerReach ? TFrameHit::BottomRight
                                        : TFrameHit::Right;
    }
    if (p.y() <= 0) {
        hit = p.x() < 0                              ? TFrameHit::TopLeft
              : p.x() > client.width() - CornerReach ? TFrameHit::TopRight
                                                     : TFrameHit::Top;
    } else if (p.y() >= client.height()) {
        hit = p.x() < 0                              ? TFrameHit::BottomLeft
              : p.x() > client.width() - CornerReach ? TFrameHit::BottomRight
                                                     : TFrameHit::Bottom;
    }
    return hit;
}

// ---- Mouse and focus ------------------------------------------------------------------------

// Entering the client area from the frame counts as leaving the frame.
bool TGtFloatWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FClient && event->type() == QEvent::Enter) {
        unsetCursor();
        MouseLeft();
    }
    return QWidget::eventFilter(watched, event);
}

void TGtFloatWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FClient->setGeometry(ClientRect());
    emit OnResize();
    if (FExpanded) {
        FSavedSize = width();
    }
}

void TGtFloatWindow::mousePressEvent(QMouseEvent* event) {
    raise();
    const QPoint p = event->position().toPoint() - ClientOrigin();
    const bool nonClient = !ClientRect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton && nonClient) {
        PressNonClient(p);
    }
    if (event->button() == Qt::LeftButton && isVisible()) {
        BeginDrag(HitTest(p), event->globalPosition());
    }
    event->accept();
}

void TGtFloatWindow::PressNonClient(QPoint p) {
    if (CloseRect().contains(p)) {
        HidePanel();
    } else if (ExpandRect().contains(p)) {
        SetPinned(!FPinned);
        SetExpanded(FPinned);
    }
}

void TGtFloatWindow::mouseMoveEvent(QMouseEvent* event) {
    if (FDrag) {
        ContinueDrag(event->globalPosition());
        event->accept();
        return;
    }
    const QPoint p = event->position().toPoint() - ClientOrigin();
    UpdateCursor(HitTest(p));
    if (!ClientRect().contains(event->position().toPoint())) {
        TrackNonClientMouse(p);
    }
    event->accept();
}

void TGtFloatWindow::TrackNonClientMouse(QPoint p) {
    SetCloseHot(CloseRect().contains(p));
    SetExpandHot(ExpandRect().contains(p));
    if ((TitleRect().contains(p) && !FExpanded) || FPinned) {
        SetExpanded(true);
    }
}

void TGtFloatWindow::mouseReleaseEvent(QMouseEvent* event) {
    FDrag.reset();
    event->accept();
}

void TGtFloatWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    const bool nonClient = !ClientRect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton && nonClient) {
        emit OnDblClickTitle();
        event->accept();
        return;
    }
    QWidget::mouseDoubleClickEvent(event);
}

void TGtFloatWindow::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    if (!FDrag) {
        MouseLeft();
    }
}

void TGtFloatWindow::MouseLeft() {
    SetCloseHot(false);
    SetExpandHot(false);
    if (!FPinned && !ClientRect().contains(mapFromGlobal(QCursor::pos()))) {
        SetExpanded(false);
    }
}

void TGtFloatWindow::SetCloseHot(bool on) {
    if (on == FCloseHot) {
        return;
    }
    FCloseHot = on;
    if (on) {
        FExpandHot = false;
    }
    update();
}

void TGtFloatWindow::SetExpandHot(bool on) {
    if (on == FExpandHot) {
        return;
    }
    FExpandHot = on;
    if (on) {
        FCloseHot = false;
    }
    update();
}

void TGtFloatWindow::UpdateCursor(TFrameHit hit) {
    const Qt::CursorShape shape = CursorFor(hit);
    if (shape == Qt::ArrowCursor) {
        unsetCursor();
    } else {
        setCursor(shape);
    }
}

void TGtFloatWindow::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    FActive = true;
    update();
    emit OnActive();
}

void TGtFloatWindow::contextMenuEvent(QContextMenuEvent* event) {
    if (!FPopupMenu) {
        event->ignore();
        return;
    }
    FPopupMenu->popup(event->globalPos());
    event->accept();
}

// ---- Moving and resizing --------------------------------------------------------------------

// Like a child window's move loop, the cursor is held inside the parent while dragging, so the
// panel cannot be dragged out of reach.
QPoint TGtFloatWindow::CursorInParent(QPointF globalPos) const {
    const QPoint global = globalPos.toPoint();
    const QWidget* parent = parentWidget();
    if (!parent) {
        return global;
    }
    const QPoint p = parent->mapFromGlobal(global);
    const QRect area = parent->rect();
    return QPoint(std::clamp(p.x(), area.left(), area.right()),
                  std::clamp(p.y(), area.top(), area.bottom()));
}

void TGtFloatWindow::BeginDrag(TFrameHit hit, QPointF globalPos) {
    if (hit == TFrameHit::Client || hit == TFrameHit::Nowhere) {
        return;
    }
    FDrag = TDrag{hit, CursorInParent(globalPos), geometry()};
}

void TGtFloatWindow::ContinueDrag(QPointF globalPos) {
    const QPoint delta = CursorInParent(globalPos) - FDrag->StartCursor;
    if (FDrag->Hit == TFrameHit::Caption) {
        move(FDrag->StartGeometry.topLeft() + delta);
    } else {
        setGeometry(ResizedGeometry(*FDrag, delta));
    }
}

// The dragged edges follow the cursor; the opposite edges stay put, also at the size limits.
QRect TGtFloatWindow::ResizedGeometry(const TDrag& drag, QPoint delta) const {
    const QRect start = drag.StartGeometry;
    const QSize least = minimumSize();
    QRect g = start;
    if (GrabsLeft(drag.Hit)) {
        g.setLeft(std::min(start.left() + delta.x(), start.right() + 1 - least.width()));
    }
    if (GrabsRight(drag.Hit)) {
        g.setRight(std::max(start.right() + delta.x(), start.left() + least.width() - 1));
    }
    if (GrabsTop(drag.Hit)) {
        g.setTop(std::min(start.top() + delta.y(), start.bottom() + 1 - least.height()));
    }
    if (GrabsBottom(drag.Hit)) {
        g.setBottom(std::max(start.bottom() + delta.y(), start.top() + least.height() - 1));
    }
    return g;
}

// ---- Painting -------------------------------------------------------------------------------

// The caption colours come from the palette: the selection colours while active, a light bar
// with grey text while inactive.

QColor TGtFloatWindow::TitleBarColor() const {
    return palette().color(FActive ? QPalette::Highlight : QPalette::Midlight);
}

QColor TGtFloatWindow::TitleTextColor() const {
    return palette().color(FActive ? QPalette::HighlightedText : QPalette::Shadow);
}

void TGtFloatWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    const QRect client = ClientRect();
    painter.fillRect(client, Color());
    painter.save();
    painter.setClipRect(client);
    painter.translate(client.topLeft());
    emit OnPaint(&painter);
    painter.restore();
    DrawFrame(painter);
}

void TGtFloatWindow::DrawFrame(QPainter& painter) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    DrawBorder(painter);
    painter.fillRect(TitleBarBox(), TitleBarColor());
    DrawCaption(painter);
    if (ShowsClose()) {
        DrawCloseButton(painter);
    }
    if (ShowsExpand()) {
        DrawExpandButton(painter);
    }
    painter.restore();
}

void TGtFloatWindow::DrawBorder(QPainter& painter) const {
    const QPalette& colors = palette();
    const QColor darkShadow = colors.color(QPalette::Shadow);
    if (!FCtl3D) {
        DrawEdge(painter, rect(), darkShadow, darkShadow);
        return;
    }
    DrawEdge(painter, rect(), colors.color(QPalette::Button), darkShadow);
    DrawEdge(painter, rect().adjusted(1, 1, -1, -1), colors.color(QPalette::Base),
             colors.color(QPalette::Dark));
}

void TGtFloatWindow::DrawCaption(QPainter& painter) const {
    const QRect box = CaptionBox();
    if (box.width() <= 0) {
        return;
    }
    painter.save();
    painter.setClipRect(TitleBarBox());
    painter.setPen(TitleTextColor());
    const QFontMetrics metrics(font());
    const QString text = metrics.elidedText(FCaption, Qt::ElideRight, box.width());
    if (FTitleBarPosition == tbLeft) {
        // Turned a quarter to the left, reading upward from the bottom of the bar.
        painter.translate(box.left(), box.top() + box.height() - metrics.height());
        painter.rotate(-90);
        painter.drawText(QRect(0, 0, box.width(), metrics.height()),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    } else {
        painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    }
    painter.restore();
}

// A cross of the two diagonals, each drawn twice side by side to make it 2 pixels thick.
void TGtFloatWindow::DrawCloseButton(QPainter& painter) const {
    const QRect r = CloseBox();
    const bool onLeft = FTitleBarPosition == tbLeft;
    const QPoint fallingCopy = onLeft ? QPoint(0, 1) : QPoint(1, 0);
    const QPoint risingCopy = onLeft ? QPoint(0, -1) : QPoint(-1, 0);
    painter.setPen(FCloseHot ? HotColor() : TitleTextColor());
    painter.drawLine(r.topLeft(), r.bottomRight());
    painter.drawLine(r.topLeft() + fallingCopy, r.bottomRight() + fallingCopy);
    painter.drawLine(r.bottomLeft(), r.topRight());
    painter.drawLine(r.bottomLeft() + risingCopy, r.topRight() + risingCopy);
}

// A triangle: on top it points up while expanded, down while collapsed; on the left it points
// left while pinned, right otherwise. A pinned panel shows it hollow.
void TGtFloatWindow::DrawExpandButton(QPainter& painter) const {
    const QPoint o = ExpandBox().topLeft();
    QPolygon triangle;
    if (FTitleBarPosition == tbLeft) {
        triangle = FPinned ? QPolygon({o + QPoint(7, 2), o + QPoint(7, 10), o + QPoint(3, 6)})
                           : QPolygon({o + QPoint(3, 2), o + QPoint(3, 10), o + QPoint(7, 6)});
    } else {
        triangle = FExpanded ? QPolygon({o + QPoint(2, 7), o + QPoint(10, 7), o + QPoint(6, 3)})
                             : QPolygon({o + QPoint(2, 3), o + QPoint(10, 3), o + QPoint(6, 7)});
    }
    const QColor color = FExpandHot ? HotColor() : TitleTextColor();
    painter.setPen(color);
    painter.setBrush(FPinned ? QBrush(Qt::NoBrush) : QBrush(color));
    painter.drawPolygon(triangle);
}
