/*
 * Turns mouse positions into the place or size of a panel during one drag. The constructor records
 * the cursor and the panel's geometry, and each Follow works from that fixed start, not from the
 * previous step, so rounding and limits do not add up along the way. Positions are converted to
 * the parent's coordinates and held inside it before the difference is taken.
 */
#include "document/GtFloatDrag.h"

#include <QWidget>

#include <algorithm>

namespace {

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

} // namespace

Qt::CursorShape TGtFloatDrag::CursorFor(TFrameHit hit) {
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

// CursorInParent reads FPanel, so that member must stay declared, and thus initialised, before
// FStartCursor.
TGtFloatDrag::TGtFloatDrag(QWidget* panel, TFrameHit hit, QPointF globalPos)
    : FPanel(panel), FHit(hit), FStartCursor(CursorInParent(globalPos)),
      FStartGeometry(panel->geometry()) {}

void TGtFloatDrag::Follow(QPointF globalPos) const {
    // Pressed at (100, 50) and now at (130, 45) gives (30, -5): a panel that began at (40, 20)
    // moves to (70, 15).
    const QPoint delta = CursorInParent(globalPos) - FStartCursor;
    if (FHit == TFrameHit::Caption) {
        FPanel->move(FStartGeometry.topLeft() + delta);
    } else {
        FPanel->setGeometry(ResizedGeometry(delta));
    }
}

QPoint TGtFloatDrag::CursorInParent(QPointF globalPos) const {
    const QPoint global = globalPos.toPoint();
    const QWidget* parent = FPanel->parentWidget();
    if (!parent) {
        return global;
    }
    const QPoint p = parent->mapFromGlobal(global);
    const QRect area = parent->rect();
    return QPoint(std::clamp(p.x(), area.left(), area.right()),
                  std::clamp(p.y(), area.top(), area.bottom()));
}

// The dragged edges follow the cursor; the opposite edges stay put, also at the size limits.
QRect TGtFloatDrag::ResizedGeometry(QPoint delta) const {
    const QRect start = FStartGeometry;
    const QSize least = FPanel->minimumSize();
    QRect g = start;
    if (GrabsLeft(FHit)) {
        // QRect's right() is left + width - 1. From left 100 and width 200 it is 299, and a least
        // width of 90 stops the left edge at 210. Without the limit setGeometry would enforce the
        // minimum from the new left edge and push the right one along.
        g.setLeft(std::min(start.left() + delta.x(), start.right() + 1 - least.width()));
    }
    if (GrabsRight(FHit)) {
        g.setRight(std::max(start.right() + delta.x(), start.left() + least.width() - 1));
    }
    if (GrabsTop(FHit)) {
        g.setTop(std::min(start.top() + delta.y(), start.bottom() + 1 - least.height()));
    }
    if (GrabsBottom(FHit)) {
        g.setBottom(std::max(start.bottom() + delta.y(), start.top() + least.height() - 1));
    }
    return g;
}
