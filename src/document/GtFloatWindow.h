// A small panel with its own title bar that lives inside its parent like a miniature tool window.
#pragma once

#include "document/GtFloatDrag.h"
#include "document/GtFloatFrame.h"
#include "document/GtFloatFramePainter.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>
#include <optional>

class QMenu;
class QPainter;

// The frame (border and title bar) is painted by the panel itself around its client area.
// Children go into Client(), whose coordinates start at the top-left of the client area.
// "Window coordinates" below start at the panel's outer top-left corner; "client
// coordinates" at the top-left of the client area. The frame's geometry and hit testing are
// TGtFloatFrame's, its painting TGtFloatFramePainter's and dragging it TGtFloatDrag's; the
// panel keeps the state and ties them to Qt's events.
class TGtFloatWindow : public QWidget {
    Q_OBJECT

public:
    explicit TGtFloatWindow(QWidget* owner = nullptr);

    QWidget* Client() const { return FClient; }

    QString Caption() const { return FCaption; }
    void SetCaption(const QString& caption);
    // The colour of the client area.
    QColor Color() const;
    void SetColor(const QColor& color);
    QMenu* PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(QMenu* menu) { FPopupMenu = menu; }

    bool Expanded() const { return FExpanded; }
    void SetExpanded(bool value);
    bool Sizeable() const { return FSizeable; }
    void SetSizeable(bool value) { FSizeable = value; }
    TButtons Buttons() const { return FButtons; }
    void SetButtons(TButtons value);
    TTitleBarPosition TitleBarPosition() const { return FTitleBarPosition; }
    void SetTitleBarPosition(TTitleBarPosition value);
    bool Ctl3D() const { return FCtl3D; }
    void SetCtl3D(bool value);

    bool Active() const { return FActive; }
    void SetActive(bool on);
    bool Pinned() const { return FPinned; }
    void SetPinned(bool on);
    // Height (title on top) or width (title on the left) restored when the panel expands.
    int SavedSize() const { return FSavedSize; }
    bool CloseHot() const { return FCloseHot; }
    bool ExpandHot() const { return FExpandHot; }

    void ShowPanel();
    void HidePanel();

    // 2 with the 3-D border, 1 with the flat one.
    int BorderWidth() const { return Frame().BorderWidth(); }
    // The client area in window coordinates.
    QRect ClientRect() const { return Frame().ClientRect(); }
    // The buttons (empty when not shown) and the title bar in client coordinates.
    QRect CloseRect() const { return Frame().CloseRect(); }
    QRect ExpandRect() const { return Frame().ExpandRect(); }
    QRect TitleRect() const { return Frame().TitleRect(); }
    // What the mouse does at a point given in client coordinates.
    TFrameHit HitTest(QPoint p) const { return Frame().HitTest(p, FSizeable); }

    QColor TitleBarColor() const { return TGtFloatFramePainter::TitleBarColor(palette(), FActive); }
    QColor TitleTextColor() const {
        return TGtFloatFramePainter::TitleTextColor(palette(), FActive);
    }
    static QColor HotColor() { return TGtFloatFramePainter::HotColor(); }

signals:
    void OnExpand();
    // Pinned open or unpinned, by the expand button or the window's commands.
    void PinnedChanged(bool pinned);
    void OnHide();
    // Raised by ShowPanel just before the panel shows, so that what it holds can be made.
    void AboutToShow();
    void OnShow();
    void OnActive();
    void OnResize();
    void OnDblClickTitle();
    // Raised while the client area is painted, before the frame; the painter works in client
    // coordinates and is clipped to the client area.
    void OnPaint(QPainter* canvas);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The frame's geometry at the panel's present size and settings.
    TGtFloatFrame Frame() const {
        return TGtFloatFrame(size(), FTitleBarPosition, FCtl3D, FButtons);
    }

    void FrameMetricsChanged();
    void CollapseToTitleBar();
    void RestoreSavedSize();
    void SetCloseHot(bool on);
    void SetExpandHot(bool on);
    void TrackNonClientMouse(QPoint p);
    void PressNonClient(QPoint p);
    void MouseLeft();
    void UpdateCursor(TFrameHit hit);
    void BeginDrag(TFrameHit hit, QPointF globalPos);
    QPoint ClientOrigin() const { return Frame().ClientOrigin(); }
    TGtFloatTitleState TitleState() const;

    QWidget* FClient;
    QMenu* FPopupMenu = nullptr;
    QString FCaption;
    bool FExpanded = true;
    bool FSizeable = true;
    TButtons FButtons = bkExpand | bkClose;
    TTitleBarPosition FTitleBarPosition = tbTop;
    bool FCtl3D = true;
    bool FActive = false;
    bool FPinned = false;
    int FSavedSize = 0;
    bool FCloseHot = false;
    bool FExpandHot = false;
    std::optional<TGtFloatDrag> FDrag;
};
