/*
 * Measures, places and wraps text with one font per object, counting a line as high as the font's
 * pixel size. Draw turns the top of a line into a baseline, and the squeezing, wrapping, cell and
 * title methods all end in it. Lines does the breaking for both wrapped boxes and long titles.
 * Body and Header are shared objects, made at their first use.
 */
#include "printing/PageText.h"

#include <QPainter>
#include <QTextLayout>

namespace {

QFont PageFont(int pixelSize) {
    QFont font;
    font.setFamilies(TPageText::FontFamilies());
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

} // namespace

TPageText::TPageText(int size) : Font(PageFont(size)), Metrics(Font) {}

const TPageText& TPageText::Body() {
    static const TPageText text(TextSize);
    return text;
}

const TPageText& TPageText::Header() {
    static const TPageText text(HeaderTextSize);
    return text;
}

QStringList TPageText::FontFamilies() {
    // The page's face, and the Japanese face that stands in for it here.
    return {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("Noto Sans CJK JP")};
}

int TPageText::Width(const QString& text) const {
    return qRound(Metrics.horizontalAdvance(text));
}

int TPageText::Baseline() const {
    // Scales the ascent to the line height: with height 40, ascent 33 and descent 11 the baseline
    // lies 30 below the top.
    return qRound(Height() * Metrics.ascent() / (Metrics.ascent() + Metrics.descent()));
}

void TPageText::Draw(QPainter& painter, int x, int top, const QString& text) const {
    painter.setFont(Font);
    painter.drawText(QPoint(x, top + Baseline()), text);
}

void TPageText::DrawWithin(QPainter& painter, int x, int top, int width,
                           const QString& text) const {
    const int natural = Width(text);
    if (natural <= width) {
        Draw(painter, x, top, text);
        return;
    }
    painter.save();
    // Moving to x before scaling keeps the left edge in place; the text is then drawn at 0. A text
    // 400 wide in a width of 300 is scaled by 0.75 across and keeps its height.
    painter.translate(x, 0);
    painter.scale(double(width) / natural, 1.0);
    Draw(painter, 0, top, text);
    painter.restore();
}

QStringList TPageText::Lines(QString text, double width) const {
    // The pairs are reduced first so that each gives one break, not two. QTextLayout breaks lines
    // at the line separator, not at a newline character.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, Font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // The separator belongs to the line it ends, so it is removed before the line is returned.
        lines << text.mid(line.textStart(), line.textLength()).remove(QChar::LineSeparator);
    }
    layout.endLayout();
    return lines;
}

void TPageText::DrawWrapped(QPainter& painter, const QRect& box, const QString& text) const {
    int top = box.top();
    for (const QString& line : Lines(text, box.width())) {
        if (top + Height() > box.top() + box.height())
            break;
        Draw(painter, box.left(), top, line);
        top += Height();
    }
}

QStringList TPageText::LinesWithin(const QString& text, int width, int count) const {
    // Widens the wrap by 5 percent a round until the text takes few enough lines. The lines can
    // then be wider than the width asked for, so they need DrawWithin.
    for (double lineWidth = width;; lineWidth *= 1.05) {
        const QStringList lines = Lines(text, lineWidth);
        if (lines.size() <= count)
            return lines;
    }
}

void TPageText::CellText(QPainter& painter, const QRect& cell, const QString& text) {
    const TPageText& box = Body();
    box.Draw(painter, cell.x() + (cell.width() - box.Width(text)) / 2,
             cell.y() + (cell.height() - box.Height()) / 2, text);
}

void TPageText::CellText2(QPainter& painter, const QRect& cell, const QString& first,
                          const QString& second) {
    const TPageText& box = Header();
    const int h = box.Height();
    box.Draw(painter, cell.x() + (cell.width() - box.Width(first)) / 2,
             cell.y() + (cell.height() - h - h - 1) / 2, first);
    box.Draw(painter, cell.x() + (cell.width() - box.Width(second)) / 2, cell.y() + h - 1, second);
}

void TPageText::DrawFittedTitle(QPainter& painter, int x, int bottom, int width,
                                const QString& title) {
    const int natural = Body().Width(title);
    if (natural <= width) {
        Body().Draw(painter, x, bottom - 4 - Body().Height(), title);
        return;
    }
    // Rounded down. A title 1000 wide at size 40 gets size 32 in a width of 800 and stays on one
    // line; in 700 it would get 28, below the minimum, and is wrapped at 30 instead.
    const int size = TextSize * width / natural;
    if (size >= MinTitleSize) {
        const TPageText box(size);
        box.DrawWithin(painter, x, bottom - 4 - box.Height(), width, title);
        return;
    }
    const TPageText box(MinTitleSize);
    const QStringList lines = box.LinesWithin(title, width, 2);
    // Counts up from the bottom, so that one line or two end at the same height above the table.
    int top = bottom - 4 - box.Height() * static_cast<int>(lines.size());
    for (const QString& line : lines) {
        // Trimming keeps a space left at the break from adding to the measured width.
        box.DrawWithin(painter, x, top, width, line.trimmed());
        top += box.Height();
    }
}
