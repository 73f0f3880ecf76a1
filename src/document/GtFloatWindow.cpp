/*
 * Keeps the panel's state and turns Qt's events into changes of it; geometry, painting and
 * dragging go to helper objects built from that state. An unpinned panel opens when the mouse
 * moves over its collapsed title bar and collapses when the mouse leaves; pinning holds it open. A
 * left press first works the buttons and then, if the panel is still visible, may start a drag,
 * which mouse moves follow until a release.
 */
#include "document/GtFloatWindow.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

TGtFloatWindow::TGtFloatWindow(QWidget* owner) : QWidget(owner), FClient(new QWidget(this)) {
    // Delivers moves without a pressed button, on which the hot buttons, the resize cursors and
    // opening by hovering depend.
    setMouseTracking(true);
    // The panel paints every pixel it owns (frame, title bar, client ground), so
    // what lies under it need not be painted, nor the panel with it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Qt sends the panel no leave event when the mouse passes into a child, so the client's Enter
    // is watched instead.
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
        // Set before resizing, because resizeEvent writes FSavedSize while the flag is on and
        // would overwrite the size CollapseToTitleBar has just stored.
        FExpanded = value;
        if (FExpanded) {
            RestoreSavedSize();
        } else {
            CollapseToTitleBar();
        }
    }
    // Also sent for a collapse, and when a pinned panel refused one, so a receiver should read
    // Expanded() for the outcome.
    emit OnExpand();
}

void TGtFloatWindow::CollapseToTitleBar() {
    const QRect client = ClientRect();
    if (FTitleBarPosition == tbLeft) {
        FSavedSize = width();
        resize(width() - client.width(), height());
    } else {
        FSavedSize = height();
        // From 105 with a client height of 85 this leaves 20: the bar and both borders.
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
    // Giving bkExpand back later does not undo this; the panel stays pinned and unsizeable until
    // SetPinned and SetSizeable say otherwise.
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
    // A collapsed panel of 315 by 20 has to grow to 30 high when its title moves to the left.
    // FrameMetricsChanged must still follow, since a resize to the same size sends no event to lay
    // out the client.
    resize(std::max(width(), TGtFloatFrame::MinWidthTitleOnTop),
           std::max(height(), TGtFloatFrame::MinHeightTitleOnLeft));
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
    setMinimumSize(Frame().MinimumSize());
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
    // A click on the close button hides the panel while that button is hot; it must not still be
    // red at the next showing.
    FCloseHot = false;
    emit OnHide();
}

// ---- Mouse and focus ------------------------------------------------------------------------

// Entering the client area from the frame counts as leaving the frame.
bool TGtFloatWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FClient && event->type() == QEvent::Enter) {
        // The client shows the panel's cursor unless it has its own, so a resize cursor set on the
        // border would stay over it.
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
    // The close button has hidden the panel by now, and a hidden panel must not start a drag.
    // After the expand button p is still valid, as ClientOrigin does not depend on the size.
    if (event->button() == Qt::LeftButton && isVisible()) {
        BeginDrag(HitTest(p), event->globalPosition());
    }
    event->accept();
}

void TGtFloatWindow::PressNonClient(QPoint p) {
    if (CloseRect().contains(p)) {
        HidePanel();
    } else if (ExpandRect().contains(p)) {
        // The pin changes first because SetExpanded refuses to collapse a pinned panel. Pinned and
        // open becomes unpinned and collapsed; unpinned and collapsed becomes pinned and open.
        SetPinned(!FPinned);
        SetExpanded(FPinned);
    }
}

void TGtFloatWindow::mouseMoveEvent(QMouseEvent* event) {
    if (FDrag) {
        FDrag->Follow(event->globalPosition());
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
    // SetPinned alone does not open a collapsed panel; the next move over its frame does so here.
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
    // The base class passes the event on to mousePressEvent, so other double clicks act as a
    // second press.
    QWidget::mouseDoubleClickEvent(event);
}

void TGtFloatWindow::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    // During a resize or move the cursor may run ahead of the panel, which must not collapse under
    // the drag.
    if (!FDrag) {
        MouseLeft();
    }
}

void TGtFloatWindow::MouseLeft() {
    SetCloseHot(false);
    SetExpandHot(false);
    // Called both for leaving the panel and for entering the client, so the cursor's real position
    // decides: over the client area the panel stays open.
    if (!FPinned && !ClientRect().contains(mapFromGlobal(QCursor::pos()))) {
        SetExpanded(false);
    }
}

void TGtFloatWindow::SetCloseHot(bool on) {
    if (on == FCloseHot) {
        return;
    }
    FCloseHot = on;
    // Turning one button on puts the other out, so at most one is red.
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
    const Qt::CursorShape shape = TGtFloatDrag::CursorFor(hit);
    // Unsetting, rather than setting an arrow, lets the parent's cursor show through.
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
        // An ignored event goes on to the parent, which may have a menu of its own.
        event->ignore();
        return;
    }
    FPopupMenu->popup(event->globalPos());
    event->accept();
}

// ---- Moving and resizing --------------------------------------------------------------------

void TGtFloatWindow::BeginDrag(TFrameHit hit, QPointF globalPos) {
    if (TGtFloatDrag::Drags(hit)) {
        FDrag.emplace(this, hit, globalPos);
    }
}

// ---- Painting -------------------------------------------------------------------------------

TGtFloatTitleState TGtFloatWindow::TitleState() const {
    // The order must match the members of TGtFloatTitleState: five of them are bool, so a swap
    // would still compile.
    return {FCaption, FActive, FExpanded, FPinned, FCloseHot, FExpandHot};
}

void TGtFloatWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    const QRect client = ClientRect();
    painter.fillRect(client, Color());
    painter.save();
    painter.setClipRect(client);
    painter.translate(client.topLeft());
    // The painter lives only for this call, so receivers need a direct connection. The restore
    // below undoes their pen, clip and transform changes before the frame is drawn.
    emit OnPaint(&painter);
    painter.restore();
    TGtFloatFramePainter(Frame(), palette(), font(), TitleState()).Draw(painter);
}
