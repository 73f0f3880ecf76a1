// A small panel with its own title bar that lives inside its parent like a miniature tool window.
#pragma once

#include <QColor>
#include <QFlags>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>
#include <optional>

class QMenu;
class QPainter;

enum TTitleBarPosition { tbTop, tbLeft };

enum TButtonKind { bkExpand = 0x1, bkClose = 0x2 };
Q_DECLARE_FLAGS(TButtons, TButtonKind)
Q_DECLARE_OPERATORS_FOR_FLAGS(TButtons)

// What the mouse does at a point of the panel: resize from a border or corner, move by the
// caption, or reach the client area.
enum class TFrameHit {
    Nowhere,
    Client,
    Caption,
    Left,
    Right,
    Top,
    Bottom,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight
};

// The frame (border and title bar) is painted by the panel itself around its client area.
// Children go into Client(), whose coordinates start at the top-left of the client area.
// "Window coordinates" below start at the panel's outer top-left corner; "client
// coordinates" at the top-left of the client area.
class TGtFloatWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr int TitleBarSize = 16;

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
    int BorderWidth() const { return FCtl3D ? 2 : 1; }
    // The client area in window coordinates.
    QRect ClientRect() const;
    // The buttons (empty when not shown) and the title bar in client coordinates.
    QRect CloseRect() const;
    QRect ExpandRect() const;
    QRect TitleRect() const;
    // What the mouse does at a point given in client coordinates.
    TFrameHit HitTest(QPoint p) const;

    QColor TitleBarColor() const;
    QColor TitleTextColor() const;
    static QColor HotColor() { return QColor(255, 0, 0); }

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
    struct TDrag {
        TFrameHit Hit;
        QPoint StartCursor; // in the parent's coordinates
        QRect StartGeometry;
    };

    QPoint ClientOrigin() const;
    QRect TitleBarBox() const;
    QRect CloseBox() const;
    QRect ExpandBox() const;
    QRect CaptionBox() const;
    bool ShowsClose() const { return FButtons.testFlag(bkClose); }
    bool ShowsExpand() const { return FButtons.testFlags(bkExpand | bkClose); }
    TFrameHit HitTestTitleOnTop(QPoint p) const;
    TFrameHit HitTestTitleOnLeft(QPoint p) const;

    void FrameMetricsChanged();
    void CollapseToTitleBar();
    void RestoreSavedSize();
    void SetCloseHot(bool on);
    void SetExpandHot(bool on);
    void TrackNonClientMouse(QPoint p);
    void PressNonClient(QPoint p);
    void MouseLeft();
    void UpdateCursor(TFrameHit hit);

    QPoint CursorInParent(QPointF globalPos) const;
    void BeginDrag(TFrameHit hit, QPointF globalPos);
    void ContinueDrag(QPointF globalPos);
    QRect ResizedGeometry(const TDrag& drag, QPoint delta) const;

    void DrawFrame(QPainter& painter) const;
    void DrawBorder(QPainter& painter) const;
    void DrawCaption(QPainter& painter) const;
    void DrawCloseButton(QPainter& painter) const;
    void DrawExpandButton(QPainter& painter) const;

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
    std::optional<TDrag> FDrag;
};
