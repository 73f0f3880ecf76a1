// The geometry of a floating panel's frame (TGtFloatWindow): where its border, title bar,
// caption and buttons lie for a given size, side of the title bar and border style, and what
// the mouse does at a point of it (TFrameHit). It holds no state of its own beyond what it is
// made from, so the panel makes one whenever it needs it. "Window coordinates" start at the
// panel's outer top-left corner; "client coordinates" at the top-left of the client area.
#pragma once

#include <QFlags>
#include <QPoint>
#include <QRect>
#include <QSize>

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

class TGtFloatFrame {
public:
    static constexpr int TitleBarSize = 16;
    // The least width with the title on top and the least height with it on the left.
    static constexpr int MinWidthTitleOnTop = 90;
    static constexpr int MinHeightTitleOnLeft = 30;

    TGtFloatFrame(QSize size, TTitleBarPosition position, bool ctl3D, TButtons buttons);

    bool TitleOnLeft() const { return FPosition == tbLeft; }
    bool Ctl3D() const { return FCtl3D; }
    // 2 with the 3-D border, 1 with the flat one.
    int BorderWidth() const { return FCtl3D ? 2 : 1; }
    bool ShowsClose() const { return FButtons.testFlag(bkClose); }
    bool ShowsExpand() const { return FButtons.testFlags(bkExpand | bkClose); }
    // The smallest size that still shows the whole title bar.
    QSize MinimumSize() const;

    // In window coordinates: the whole panel, the client area, the title bar, the buttons'
    // drawing boxes and the box the caption is laid out in.
    QRect WindowRect() const { return QRect(QPoint(), FSize); }
    QPoint ClientOrigin() const;
    QRect ClientRect() const;
    QRect TitleBarBox() const;
    QRect CloseBox() const;
    QRect ExpandBox() const;
    QRect CaptionBox() const;

    // In client coordinates: the buttons (empty when not shown) and the title bar.
    QRect CloseRect() const;
    QRect ExpandRect() const;
    QRect TitleRect() const;
    // What the mouse does at a point given in client coordinates; a panel that is not
    // sizeable only moves by its title bar.
    TFrameHit HitTest(QPoint p, bool sizeable) const;

private:
    TFrameHit HitTestTitleOnTop(QPoint p) const;
    TFrameHit HitTestTitleOnLeft(QPoint p) const;

    QSize FSize;
    TTitleBarPosition FPosition;
    bool FCtl3D;
    TButtons FButtons;
};
