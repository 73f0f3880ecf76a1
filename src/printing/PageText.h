// Text on a page in page units: a font of the page's faces at one size, whose
// lines are placed by their em box so that a line is as high as the font size
// whatever face stands in for the page's own. It measures, draws, squeezes a
// text into a width and wraps it as an edit control does; its statics draw the
// centred texts of table cells and the titles above tables.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QRect>
#include <QString>
#include <QStringList>

class QPainter;

class TPageText {
public:
    explicit TPageText(int size);

    // The texts of the tables and the footer: 40 units (30 point on the 96-dot
    // reference of the page units), and the 33 units (25 point) of two-line headers.
    static const TPageText& Body();
    static const TPageText& Header();
    // The families the page's texts ask for, the last the CJK face the program
    // draws its Japanese with.
    static QStringList FontFamilies();

    int Width(const QString& text) const;
    int Height() const { return Font.pixelSize(); }
    // The baseline divides the box as the face divides its ascent and descent.
    int Baseline() const;
    void Draw(QPainter& painter, int x, int top, const QString& text) const;
    // Drawn from x, squeezed across to the width when it is wider: the face
    // standing in for the page's own is wider, and a label must not run over
    // the next column.
    void DrawWithin(QPainter& painter, int x, int top, int width, const QString& text) const;
    // The text broken into lines as an edit control wraps it, at word
    // boundaries where it can, each line at most `width` across.
    QStringList Lines(QString text, double width) const;
    // Word-wrapped into the box as an edit control wraps it, a line every font
    // size down; only the lines that fit whole are drawn.
    void DrawWrapped(QPainter& painter, const QRect& box, const QString& text) const;
    // Broken into at most `count` lines: each at most `width` across when the
    // text fits in that many such lines, otherwise in wider lines that are
    // squeezed across to the width when drawn.
    QStringList LinesWithin(const QString& text, int width, int count) const;

    // A body text centred in the cell.
    static void CellText(QPainter& painter, const QRect& cell, const QString& text);
    // A two-line header text centred in the cell.
    static void CellText2(QPainter& painter, const QRect& cell, const QString& first,
                          const QString& second);
    // A title whose last line stands 4 units above `bottom`, from x at most
    // `width` across: at the body size when it fits, else at the size that
    // fits, down to MinTitleSize, else wrapped at that size onto two lines.
    static void DrawFittedTitle(QPainter& painter, int x, int bottom, int width,
                                const QString& title);

private:
    static constexpr int TextSize = 40;
    static constexpr int HeaderTextSize = 33;
    static constexpr int MinTitleSize = 30;

    QFont Font;
    QFontMetricsF Metrics;
};
