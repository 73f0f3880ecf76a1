// The analyzer tab of the score note at the note's default size: every column
// of the analysis table is in sight, and picking ends by their numbers keeps
// the numbers in sight, far down a long round too.
#include "document/ChildWin.h"
#include "document/GtFloatWindow.h"
#include "target/Target.h"
#include "views/AnalyzeGrid.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

namespace {

// A round of `ends` ends of 3 shots, all placed.
TShootRec Round(int ends) {
    TShootRec rec;
    rec.Memo.RecordKind = Game;
    rec.SetGridSize(3, ends);
    for (int i = 1; i <= rec.TotalShots(); ++i)
        rec.PlaceArrow(i, {(i % 7) * 60 - 200, (i % 5) * 50 - 100});
    rec.ShotCount = rec.TotalShots();
    return rec;
}

// A window with its score note shown at the size it is made with, on the analyzer page.
struct TAnalyzerTab {
    QMdiArea Area;
    TMDIChild* Child = new TMDIChild;

    explicit TAnalyzerTab(int ends) {
        Area.resize(900, 700);
        Area.addSubWindow(Child)->showMaximized();
        Area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Area));
        Child->LoadRecord(Round(ends));
        Child->ScoreNote()->ShowPanel();
        Child->ScoreNote()->SetPinned(true);
        Child->CreateAnalyzer(0);
        QTRY_VERIFY(Grid().isVisible());
    }
    TAnalyzeGrid& Grid() const { return *Child->AnalyzeGrid(); }
    QScrollArea& Box() const {
        return *qobject_cast<QScrollArea*>(Grid().parentWidget()->parentWidget());
    }
    // The grid's cell in the scroll box's viewport.
    QRect CellInBox(int col, int row) const {
        const QRect cell = Grid().visualRect(Grid().model()->index(row, col));
        return QRect(Grid().viewport()->mapTo(Box().viewport(), cell.topLeft()), cell.size());
    }
    bool InSight(int col, int row) const {
        return Box().viewport()->rect().contains(CellInBox(col, row));
    }
};

} // namespace

class TestAnalysisTab : public QObject {
    Q_OBJECT

private slots:
    // Six ends need no scroll bar, twelve a vertical one: all eight columns show
    // whole either way, the last ("Stdiv Point") too.
    void everyColumnFitsTheNote_data() {
        QTest::addColumn<int>("ends");
        QTest::newRow("6 ends") << 6;
        QTest::newRow("12 ends") << 12;
    }
    void everyColumnFitsTheNote() {
        QFETCH(int, ends);
        TAnalyzerTab tab(ends);
        QCOMPARE(tab.Child->ScoreNote()->size(), QSize(316, 246));
        QCOMPARE(tab.Box().horizontalScrollBar()->maximum(), 0);
        for (int col = 0; col < tab.Grid().ColCount(); ++col)
            QVERIFY2(tab.InSight(col, 0), qPrintable(QString::number(col)));
    }

    // The headers and the widest values still fit their narrower columns.
    void headersAndValuesFitTheirColumns() {
        TAnalyzerTab tab(6);
        const QFontMetrics header(tab.Grid().HeaderFont());
        const QFontMetrics values(tab.Grid().font());
        for (int col = 1; col < tab.Grid().ColCount(); ++col) {
            for (const QString& line : tab.Grid().Cells(col, 0).split(QStringLiteral("\r\n")))
                QVERIFY2(header.horizontalAdvance(line.trimmed()) + 2 <= tab.Grid().ColWidths(col),
                         qPrintable(line));
            const QString widest = col <= 2 ? QStringLiteral("1440") : QStringLiteral("10.00");
            QVERIFY2(values.horizontalAdvance(widest) + 2 <= tab.Grid().ColWidths(col),
                     qPrintable(QString::number(col)));
        }
    }

    // Clicking end numbers one after another, down to the last of 24 ends: the
    // row chosen and the end numbers stay in sight, so the next end is picked
    // without scrolling back.
    void clickedEndNumbersStayInSight() {
        TAnalyzerTab tab(24);
        for (int end : {2, 9, 14, 20, 24}) {
            // The user scrolls the row into sight first.
            const QRect cell = tab.Grid().visualRect(tab.Grid().model()->index(end, 0));
            const QPoint inGrid = tab.Grid().viewport()->mapTo(&tab.Grid(), cell.center());
            tab.Box().ensureVisible(inGrid.x(), inGrid.y());
            QVERIFY(tab.InSight(0, end));
            QTest::mouseClick(tab.Grid().viewport(), Qt::LeftButton, {}, cell.center());
            QCOMPARE(tab.Grid().SelectedEnd(), end);
            QCOMPARE(tab.Box().horizontalScrollBar()->value(), 0);
            QVERIFY2(tab.InSight(0, end), qPrintable(QString::number(end)));
        }
    }
};

QTEST_MAIN(TestAnalysisTab)
#include "tst_analysistab.moc"
