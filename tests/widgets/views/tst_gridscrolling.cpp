// The grids sized to their cells stay put when the current cell moves to their
// last row or column; a grid too small for its cells still scrolls to the cell.
#include "ShotRecords.h"
#include "views/AnalyzeGrid.h"
#include "views/ScoreDataGrid.h"
#include "views/ScoreGrid.h"
#include "views/ValueListGrid.h"

#include <QScrollBar>
#include <QTest>

class TestGridScrolling : public QObject {
    Q_OBJECT

private:
    static void ShowAndMoveToTheLastCell(TOwnerDrawGrid& grid) {
        grid.show();
        // The move waits until the window is exposed, so that the view has its real size when it
        // decides whether to scroll.
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        grid.MoveTo(grid.ColCount() - 1, grid.RowCount() - 1);
    }

private slots:
    void gridsSizedToTheirCellsDoNotScroll() {
        TShootRec rec = MakeRecord(6, 3, {10, 9, 8, 7, 6, 5});
        TScoreGrid score;
        score.LoadShootRec(&rec);
        TScoreDataGrid tally;
        tally.ShowTally(rec, rec.ShotCount);
        TAnalyzeGrid analysis;
        // The list type is spelled out because the three addresses have different types, from
        // which no common element type can be deduced.
        for (TOwnerDrawGrid* grid :
             std::initializer_list<TOwnerDrawGrid*>{&score, &tally, &analysis}) {
            ShowAndMoveToTheLastCell(*grid);
            // The position is checked before the scroll bars, since they would also stand at 0 if
            // the move had not happened.
            QCOMPARE(grid->Col(), grid->ColCount() - 1);
            QCOMPARE(grid->Row(), grid->RowCount() - 1);
            QCOMPARE(grid->horizontalScrollBar()->value(), 0);
            QCOMPARE(grid->verticalScrollBar()->value(), 0);
        }
    }

    void aGridTooLowScrollsToItsCell() {
        TValueListGrid grid;
        QStringList items;
        for (int i = 0; i < 20; ++i)
            items << QStringLiteral("key%1=value").arg(i);
        grid.SetStrings(items);
        // Twenty items in 100 pixels would leave at most 5 pixels for each row, so the last one
        // starts out of view.
        grid.resize(200, 100);
        ShowAndMoveToTheLastCell(grid);
        QVERIFY(grid.verticalScrollBar()->value() > 0);
        const QRect cell = grid.visualRect(grid.model()->index(grid.RowCount() - 1, 1));
        // The whole cell must lie inside the viewport; a partly visible last row fails.
        QVERIFY(grid.viewport()->rect().contains(cell));
    }
};

QTEST_MAIN(TestGridScrolling)
#include "tst_gridscrolling.moc"
