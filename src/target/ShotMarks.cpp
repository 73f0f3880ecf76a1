#include "target/ShotMarks.h"

#include "target/Arrow.h"
#include "target/Canvas.h"
#include "target/Target.h"
#include "target/TargetCursors.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

const QColor HoverColor(255, 128, 128);
const QColor MovingColor(255, 0, 0);
const QColor SelectedColor(255, 0, 255);
const QColor CurrentEndColor(0, 255, 255);
constexpr int PenWidth = 1;

} // namespace

std::optional<QColor> TShotMarks::MarkColor(const TTarget& target, int i, int currentEnd) {
    // While a shot is moved, MovingIndex() is that shot.
    const bool moving = target.Moving();
    if (!moving && i == target.HoverIndex())
        return HoverColor;
    if (moving && i == target.MovingIndex())
        return MovingColor;
    if (target.Record().EndOfShot(i) != currentEnd) {
        if (!target.ShowArrowHoles())
            return std::nullopt;
        return target.KnockColor();
    }
    if (target.EndMarked() && i == target.GetSelShot())
        return SelectedColor;
    return CurrentEndColor;
}

int TShotMarks::Draw(QPainter& painter, const TTarget& target, int n) {
    const TShootRec& record = target.Record();
    const int currentEnd = target.EndMarked() ? target.SelEnd() : record.EndOfShot(n);
    const int scale = target.FaceSize() * target.FaceZoom() / 10;
    TArrow arrow(&painter, target.ArrowDivisor(), scale);
    arrow.PenWidth = PenWidth;
    const int holeRadius = TArrow::HoleRadius(target.ArrowDivisor(), scale);
    // Marks and numbers that cannot reach the surface are passed over; at high
    // zoom most are.
    const QRectF visible = VisibleArea(painter);
    const int reach = holeRadius + PenWidth + 1;
    const QRectF markArea = visible.adjusted(-reach, -reach, reach, reach);
    n = std::min(n, static_cast<int>(record.Arrows.size()) - 1);
    const bool numbered = target.ShowArrowIndex();
    if (numbered) {
        QFont numberFont = painter.font();
        numberFont.setPointSize(8);
        // The pictures are made at the scale the painter draws at, so that they
        // are as sharp as the text on a screen or picture of any pixel ratio.
        Numbers.Prepare(numberFont, painter.deviceTransform().m11(),
                        CursorOffset(target.CursorId()), n);
    }
    for (int i = 1; i <= n; ++i) {
        const std::optional<QColor> color = MarkColor(target, i, currentEnd);
        if (!color)
            continue;
        const QPoint mark = target.ShotPixel(i);
        if (markArea.contains(mark)) {
            arrow.SetColor(*color);
            arrow.Draw(mark, target.Nock(i), record.Arrows[i].Counted);
        }
        if (numbered && visible.intersects(Numbers.Box(mark)))
            Numbers.Draw(painter, mark, i);
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    return holeRadius;
}

int TShotMarks::ShotAt(const TTarget& target, QPoint pixel, int n, int holeRadius) {
    const int r = holeRadius + 1;
    for (int i = std::min(n, static_cast<int>(target.Record().Arrows.size()) - 1); i >= 1; --i) {
        const QPoint p = target.ShotPixel(i);
        // The pixel belongs to the round region inscribed in the mark's square.
        const double dx = pixel.x() + 0.5 - p.x();
        const double dy = pixel.y() + 0.5 - p.y();
        if (dx * dx + dy * dy < static_cast<double>(r) * r)
            return i;
    }
    return -1;
}

// The text on its background with a pixel to spare on every side, inside a black
// frame one pixel wide.
void TShotMarks::DrawCursorLabel(QPainter& painter, QPoint mouse, int cursorId, const QString& text,
                                 bool moving) {
    const QFontMetrics metrics(painter.font());
    const int o = CursorOffset(cursorId);
    const QRect cell(mouse + QPoint(o, o),
                     QSize(metrics.horizontalAdvance(text), metrics.height()));
    const QRect frame = cell.adjusted(-2, -2, 2, 2);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.fillRect(frame, moving ? MovingColor : QColor(Qt::white));
    painter.setPen(Qt::black);
    painter.drawText(cell.topLeft() + QPoint(0, metrics.ascent()), text);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
}
