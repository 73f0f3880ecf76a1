#include "target/ShotNumbers.h"

#include <QColor>
#include <QPainter>
#include <QString>

#include <algorithm>

namespace {

const QColor ShotNumberColor(128, 128, 128);

} // namespace

void TShotNumbers::Prepare(const QFont& font, qreal ratio, int cursorOffset, int highest) {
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

QRect TShotNumbers::Box(QPoint mark) const {
    return {mark + Offset, Size};
}

// The number in grey, without background, its box's left edge at the mark's
// x + o - 1 and its top at the mark's y - o - text height + 2.
void TShotNumbers::Draw(QPainter& painter, QPoint mark, int i) {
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
QImage TShotNumbers::Picture(int i) const {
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
