/*
 * Draws the frame in one pass: the border, the title bar's ground, then the caption and the
 * visible buttons on top of it. Positions come from FFrame in window coordinates, colours from
 * FColors, and the text, arrow direction and highlighting from FState, all copied at construction.
 * Draw restores the painter at the end; DrawCaption saves it once more because its clip and
 * rotation must not reach the buttons.
 */
#include "document/GtFloatFramePainter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

namespace {

// One pixel frame: top and left edges in one colour, bottom and right in the other.
void DrawEdge(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
    painter.setPen(topLeft);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    // The second colour is drawn last and so takes the two shared corners, bottom left and top
    // right.
    painter.setPen(bottomRight);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

} // namespace

QColor TGtFloatFramePainter::TitleBarColor(const QPalette& colors, bool active) {
    return colors.color(active ? QPalette::Highlight : QPalette::Midlight);
}

QColor TGtFloatFramePainter::TitleTextColor(const QPalette& colors, bool active) {
    return colors.color(active ? QPalette::HighlightedText : QPalette::Shadow);
}

TGtFloatFramePainter::TGtFloatFramePainter(const TGtFloatFrame& frame, const QPalette& colors,
                                           const QFont& font, const TGtFloatTitleState& state)
    : FFrame(frame), FColors(colors), FFont(font), FState(state) {}

void TGtFloatFramePainter::Draw(QPainter& painter) const {
    painter.save();
    // Antialiasing would spread the thin lines and diagonals over neighbouring pixels.
    painter.setRenderHint(QPainter::Antialiasing, false);
    DrawBorder(painter);
    painter.fillRect(FFrame.TitleBarBox(), TitleBarColor(FColors, FState.Active));
    DrawCaption(painter);
    if (FFrame.ShowsClose()) {
        DrawCloseButton(painter);
    }
    if (FFrame.ShowsExpand()) {
        DrawExpandButton(painter);
    }
    painter.restore();
}

void TGtFloatFramePainter::DrawBorder(QPainter& painter) const {
    const QRect outer = FFrame.WindowRect();
    const QColor darkShadow = FColors.color(QPalette::Shadow);
    if (!FFrame.Ctl3D()) {
        DrawEdge(painter, outer, darkShadow, darkShadow);
        return;
    }
    DrawEdge(painter, outer, FColors.color(QPalette::Button), darkShadow);
    // The second ring lies one pixel further in; together they fill the BorderWidth of 2.
    DrawEdge(painter, outer.adjusted(1, 1, -1, -1), FColors.color(QPalette::Base),
             FColors.color(QPalette::Dark));
}

void TGtFloatFramePainter::DrawCaption(QPainter& painter) const {
    const QRect box = FFrame.CaptionBox();
    // With the title on the left, height 30 and the 3-D border, the box is -4 wide: the buttons
    // leave no room for text.
    if (box.width() <= 0) {
        return;
    }
    painter.save();
    // Keeps a font taller than the 16-pixel bar out of the border and the client area.
    painter.setClipRect(FFrame.TitleBarBox());
    painter.setPen(TextColor());
    // The text is measured with FFont but drawn with the painter's font, so the caller must have
    // set the same one, as paintEvent does.
    const QFontMetrics metrics(FFont);
    const QString text = metrics.elidedText(FState.Caption, Qt::ElideRight, box.width());
    // For a 3-D panel 100 high the box is 66 by 96 at (2, 13). A font 14 high puts the turned
    // origin at (2, 95), and the text can climb from there to y = 29, below the expand box that
    // ends at 26.
    if (FFrame.TitleOnLeft()) {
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
void TGtFloatFramePainter::DrawCloseButton(QPainter& painter) const {
    const QRect r = FFrame.CloseBox();
    const bool onLeft = FFrame.TitleOnLeft();
    const QPoint fallingCopy = onLeft ? QPoint(0, 1) : QPoint(1, 0);
    const QPoint risingCopy = onLeft ? QPoint(0, -1) : QPoint(-1, 0);
    painter.setPen(FState.CloseHot ? HotColor() : TextColor());
    painter.drawLine(r.topLeft(), r.bottomRight());
    painter.drawLine(r.topLeft() + fallingCopy, r.bottomRight() + fallingCopy);
    painter.drawLine(r.bottomLeft(), r.topRight());
    painter.drawLine(r.bottomLeft() + risingCopy, r.topRight() + risingCopy);
}

// A triangle: on top it points up while expanded, down while collapsed; on the left it points
// left while pinned, right otherwise. A pinned panel shows it hollow.
void TGtFloatFramePainter::DrawExpandButton(QPainter& painter) const {
    const QPoint o = FFrame.ExpandBox().topLeft();
    QPolygon triangle;
    if (FFrame.TitleOnLeft()) {
        triangle = FState.Pinned
                       ? QPolygon({o + QPoint(7, 2), o + QPoint(7, 10), o + QPoint(3, 6)})
                       : QPolygon({o + QPoint(3, 2), o + QPoint(3, 10), o + QPoint(7, 6)});
    } else {
        // With the box at (288, 4) the expanded triangle has its base from (290, 11) to (298, 11)
        // and its tip at (294, 7).
        triangle = FState.Expanded
                       ? QPolygon({o + QPoint(2, 7), o + QPoint(10, 7), o + QPoint(6, 3)})
                       : QPolygon({o + QPoint(2, 3), o + QPoint(10, 3), o + QPoint(6, 7)});
    }
    const QColor color = FState.ExpandHot ? HotColor() : TextColor();
    painter.setPen(color);
    // The pen outlines the triangle either way, so a pinned one stays visible without a fill.
    painter.setBrush(FState.Pinned ? QBrush(Qt::NoBrush) : QBrush(color));
    painter.drawPolygon(triangle);
}
