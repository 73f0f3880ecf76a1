/*
 * Computes the frame's rectangles from the size, title side, border style and buttons, and tells
 * which part of the frame a point hits. The drawing boxes are laid out in window coordinates;
 * CloseRect and ExpandRect shift them by ClientOrigin into the client coordinates used for the
 * mouse, where the title bar has negative y, or negative x when it is on the left. The two hit
 * tests for sizeable panels follow one scheme with the axes exchanged.
 */
#include "document/GtFloatFrame.h"

#include <algorithm>

namespace {

constexpr int CornerReach = 16;

// A rectangle given by its left, top, right and bottom edges; right and bottom lie outside.
QRect EdgeRect(int left, int top, int right, int bottom) {
    // QRect counts its last pixel as inside: edges 2 and 18 give width 16 but right() 17.
    return QRect(left, top, right - left, bottom - top);
}

} // namespace

TGtFloatFrame::TGtFloatFrame(QSize size, TTitleBarPosition position, bool ctl3D, TButtons buttons)
    : FSize(size), FPosition(position), FCtl3D(ctl3D), FButtons(buttons) {}

QSize TGtFloatFrame::MinimumSize() const {
    // 20 pixels with the 3-D border, 18 with the flat one, which is also what remains when the
    // panel collapses to its title bar.
    const int titleThickness = TitleBarSize + 2 * BorderWidth();
    return TitleOnLeft() ? QSize(titleThickness, MinHeightTitleOnLeft)
                         : QSize(MinWidthTitleOnTop, titleThickness);
}

// ---- Window coordinates ---------------------------------------------------------------------

QPoint TGtFloatFrame::ClientOrigin() const {
    const int b = BorderWidth();
    return TitleOnLeft() ? QPoint(b + TitleBarSize, b) : QPoint(b, b + TitleBarSize);
}

QRect TGtFloatFrame::ClientRect() const {
    const int b = BorderWidth();
    const bool onLeft = TitleOnLeft();
    const int w = FSize.width() - 2 * b - (onLeft ? TitleBarSize : 0);
    const int h = FSize.height() - 2 * b - (onLeft ? 0 : TitleBarSize);
    // A panel of 315 by 105 with the 3-D border and the title on top has a client area of 311 by
    // 85 at (2, 18). The limit at zero keeps a panel smaller than its frame from getting a
    // negative size.
    return QRect(ClientOrigin(), QSize(std::max(w, 0), std::max(h, 0)));
}

QRect TGtFloatFrame::TitleBarBox() const {
    const int b = BorderWidth();
    if (TitleOnLeft()) {
        return EdgeRect(b, b, b + TitleBarSize, FSize.height() - b);
    }
    return EdgeRect(b, b, FSize.width() - b, b + TitleBarSize);
}

QRect TGtFloatFrame::CloseBox() const {
    const int b = BorderWidth();
    if (TitleOnLeft()) {
        return EdgeRect(b + 5, b + 5, b + 11, b + 11);
    }
    const int w = FSize.width();
    // 6 pixels square, with 5 pixels of the bar above and below it.
    return EdgeRect(w - b - 11, b + 5, w - b - 5, b + 11);
}

QRect TGtFloatFrame::ExpandBox() const {
    const int b = BorderWidth();
    if (TitleOnLeft()) {
        return EdgeRect(b + 2, b + 12, b + 14, b + 24);
    }
    const int w = FSize.width();
    // At width 315 with the 3-D border this covers x 288 to 299, leaving two columns before the
    // close box at 302.
    return EdgeRect(w - b - 25, b + 2, w - b - 13, b + 14);
}

// With the title on the left the box is laid out as for horizontal text; the turned caption
// starts at its bottom-left and runs upward for the box's width.
QRect TGtFloatFrame::CaptionBox() const {
    const int b = BorderWidth();
    if (TitleOnLeft()) {
        const int h = FSize.height();
        // For height 100 and b = 2 this is 66 wide and 96 high at (2, 13). The width is the length
        // the turned text may take along the bar; near the least height of 30 it is negative.
        return EdgeRect(2 * b - 2, b + 11, h - 32, h - b + 11);
    }
    return EdgeRect(b + 4, 2 * b - 1, FSize.width() - b - 26, 2 * b + 15);
}

// ---- Client coordinates ---------------------------------------------------------------------

QRect TGtFloatFrame::CloseRect() const {
    return ShowsClose() ? CloseBox().translated(-ClientOrigin()) : QRect();
}

QRect TGtFloatFrame::ExpandRect() const {
    // ShowsExpand asks for both button flags, so bkExpand alone gives an empty rectangle, which
    // contains no point.
    return ShowsExpand() ? ExpandBox().translated(-ClientOrigin()) : QRect();
}

QRect TGtFloatFrame::TitleRect() const {
    const int b = BorderWidth();
    if (TitleOnLeft()) {
        return EdgeRect(-TitleBarSize, b, 0, FSize.height() - b);
    }
    return EdgeRect(b, -TitleBarSize, FSize.width() - b, 0);
}

// ---- Hit testing ----------------------------------------------------------------------------

TFrameHit TGtFloatFrame::HitTest(QPoint p, bool sizeable) const {
    if (sizeable) {
        return TitleOnLeft() ? HitTestTitleOnLeft(p) : HitTestTitleOnTop(p);
    }
    // The border on the title's side counts as caption too; the borders beside the client area end
    // up as Nowhere.
    const bool onTitle = TitleOnLeft() ? p.x() < 0 : p.y() < 0;
    if (onTitle) {
        return TFrameHit::Caption;
    }
    return QRect(QPoint(), ClientRect().size()).contains(p) ? TFrameHit::Client
                                                            : TFrameHit::Nowhere;
}

// Corners reach 16 pixels along each edge; the title bar, buttons included, moves the panel.
TFrameHit TGtFloatFrame::HitTestTitleOnTop(QPoint p) const {
    const QSize client = ClientRect().size();
    const int w = FSize.width();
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
    // Tested last, so the side edges override the result above and beside the title bar give a top
    // corner instead of Caption. With a client area of 311 by 85, (100, -8) is Caption, (-1, -8)
    // TopLeft, (-1, 40) Left and (-1, 80) BottomLeft, since 80 is more than 85 - 16 = 69.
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

TFrameHit TGtFloatFrame::HitTestTitleOnLeft(QPoint p) const {
    const QSize client = ClientRect().size();
    const int h = FSize.height();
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
    // Here the top and bottom edges come last and win: in the title bar's strip, where x is
    // negative, they give a left corner.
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
