// The fonts the program asks for by name and whether the document window's
// texts fit the columns, rows and title bars they are drawn into.
#include "app/ProgramFonts.h"

#include "document/ChildWin.h"
#include "document/GtFloatWindow.h"
#include "target/Target.h"
#include "views/AnalyzeGrid.h"
#include "views/HitValueList.h"
#include "views/ScoreGrid.h"
#include "views/ValueListGrid.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>

class TestProgramFonts : public QObject {
    Q_OBJECT

private:
    // The memo page of a shown window, with the keys of every item.
    static TValueListGrid* ShownMemoGrid(TMDIChild& child) {
        child.resize(432, 484);
        child.show();
        child.ScoreNote()->ShowPanel();
        child.ScoreNotePages()->setCurrentWidget(child.MemoTab());
        [&] { QVERIFY(QTest::qWaitForWindowExposed(&child)); }();
        return child.HitValueListGrid();
    }

private slots:
    void initTestCase() {
        LoadProgramFonts();
        if (!QFontDatabase::hasFamily(QStringLiteral("Tahoma")))
            QSKIP("no Tahoma and no fonts-wine: the sizes below depend on Tahoma's widths");
    }

    void namedFacesAreFound() {
        QCOMPARE(QFontInfo(QFont(QStringLiteral("Tahoma"))).family(), QStringLiteral("Tahoma"));
        QCOMPARE(QFontInfo(QFont(QStringLiteral("ＭＳ Ｐゴシック"))).family(),
                 QStringLiteral("Noto Sans CJK JP"));
    }

    // Bold Tahoma is drawn bolder than the regular face: its strokes cover more pixels.
    void boldTahomaIsBold() {
        auto inkOf = [](bool bold) {
            QFont font(QStringLiteral("Tahoma"));
            font.setPixelSize(17);
            font.setBold(bold);
            QImage image(120, 30, QImage::Format_Grayscale8);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setFont(font);
            painter.drawText(2, 22, QStringLiteral("26/450"));
            painter.end();
            int ink = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    ink += 255 - qGray(image.pixel(x, y));
            return ink;
        };
        QVERIFY2(inkOf(true) > inkOf(false) * 5 / 4, "bold strokes are no thicker");
    }

    // The widest header words of the score sheet and the analysis table fit
    // their 40-pixel columns, leading blanks included.
    void headerWordsFitTheirColumns() {
        TMDIChild child;
        const QFontMetrics score(child.ScoreGrid()->font());
        QVERIFY(score.horizontalAdvance(QStringLiteral("Running")) <= 40);
        const QFontMetrics analysis(child.AnalyzeGrid()->font());
        for (const char* header : {" Official", " Offset", "Direction", " Hit50%", " Hit99%"})
            QVERIFY2(analysis.horizontalAdvance(QString::fromLatin1(header)) <= 40, header);
    }

    // The keys of the memo items, Japanese with parentheses, leave the bottom
    // pixel row of their 15-pixel rows clear: nothing is cut off there.
    void memoKeysKeepTheirBottoms() {
        TMDIChild child;
        TValueListGrid* grid = ShownMemoGrid(child);
        const QImage image = grid->grab().toImage();
        const QPoint viewport = grid->viewport()->pos();
        const QRgb background = grid->FixedColor().rgb();
        for (int row = 1; row <= THitValueList::ItemShotTotal + 1; ++row) {
            const QRect cell = grid->visualRect(grid->model()->index(row, 0)).translated(viewport);
            QCOMPARE(cell.height(), 15); // without the grid line below
            const int bottom = cell.bottom();
            int inkAbove = 0;
            for (int x = cell.left(); x < cell.right(); ++x) {
                QVERIFY2(image.pixel(x, bottom) == background,
                         qPrintable(QStringLiteral("row %1 is cut at its bottom").arg(row)));
                for (int y = cell.top(); y < bottom; ++y)
                    inkAbove += image.pixel(x, y) != background;
            }
            QVERIFY2(inkAbove > 0, qPrintable(QStringLiteral("row %1 shows no key").arg(row)));
        }
    }

    // The memo's wrapped lines of Japanese text stand apart: blank pixel rows
    // lie between the glyphs of one line and those of the next.
    void memoLinesStandApart() {
        TMDIChild child;
        TValueListGrid* grid = ShownMemoGrid(child);
        grid->SetValues(
            THitValueList::KeyText(THitValueList::ItemMemo),
            QStringLiteral("午前は風が強く午後は穏やかだった。照準を二クリック左へ動かした。"));
        const QImage image = grid->grab().toImage();
        const QRect cell = grid->visualRect(grid->model()->index(THitValueList::ItemMemo + 1, 1))
                               .translated(grid->viewport()->pos());
        const QRgb background = image.pixel(cell.right() - 1, cell.bottom() - 1);
        int lines = 0;
        bool inLine = false;
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            bool ink = false;
            for (int x = cell.left(); x <= cell.right() && !ink; ++x)
                ink = image.pixel(x, y) != background;
            lines += ink && !inLine;
            inLine = ink;
        }
        QVERIFY2(lines >= 2, qPrintable(QStringLiteral("%1 line(s) told apart").arg(lines)));
    }

    // Both panel captions fit their title bars, 16 pixels high; the board's
    // whole caption fits between its left edge and its close button.
    void panelCaptionsFitTheirTitleBars() {
        TMDIChild child;
        const TGtFloatWindow* const panels[] = {child.ScoreBoard(), child.ScoreNote()};
        for (const TGtFloatWindow* panel : panels)
            QVERIFY(QFontMetrics(panel->font()).height() <= 16);
        const TGtFloatWindow* board = child.ScoreBoard();
        const int captionWidth = board->width() - 2 * 2 - 30; // borders, margin and close button
        QVERIFY(QFontMetrics(board->font()).horizontalAdvance(QStringLiteral("スコアボード")) <=
                captionWidth);
    }
};

QTEST_MAIN(TestProgramFonts)
#include "tst_programfonts.moc"
