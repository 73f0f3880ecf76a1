/*
 * Checks the score sheet widget TScoreGrid against the shooting record it is bound to: layout,
 * cell texts, totals, selection, painting and focus. The tests build a Sheet fixture or a grid of
 * their own, put shots into the record, tell the grid through ShowShot or LoadShootRec, and then
 * compare cells, signals or grabbed pixels. The record is the source of the data and the grid
 * works from a pointer to it, so the record has to change before the grid is told. Many cases run
 * in both scoring orders: RealHit keeps the shots as they were shot, Official sorts each end from
 * the highest score down.
 */
#include "GridPixels.h"
#include "ShotRecords.h"
#include "views/ScoreGrid.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A sheet bound to its record, shown in a window beside a line edit.
struct Sheet {
    explicit Sheet(int shotsPerEnd = 6, int ends = 6) : rec(MakeRecord(shotsPerEnd, ends)) {
        // The layout is set from the same two numbers as the record, because attaching a record
        // does not resize the sheet; ignoredPresses relies on that to get rows without an end.
        grid.GridSize().SetGsShtLmtInEnd(shotsPerEnd);
        grid.GridSize().SetGsEndLmtNum(ends);
        grid.AttachShootRec(&rec);
        // The default sheet is 125 pixels high, so a line edit at y = 300 stays clear of it and
        // presses on cells reach the grid.
        other.move(0, 300);
        window.resize(400, 400);
        // The children were built as members before this body runs, so showing the window shows
        // them as well; widgets added to a visible parent would need a show of their own.
        window.show();
    }
    // Each code goes into the record first, so ShotCount already includes the new shot when it is
    // passed on as the shot's number. Code 11 is an X, which reads X and counts 10. Only this
    // struct's own record is changed, so a test that loads another record must place shots in that
    // one itself.
    void Place(std::initializer_list<int> codes) {
        for (int code : codes) {
            PlaceShot(rec, code);
            grid.ShowShot(rec.ShotCount, 0, false);
        }
    }
    // Takes back the last shot, as undo does: the count is lowered first.
    void Undo() {
        --rec.ShotCount;
        // The number passed is now that of the last shot left, not of the one removed, so the grid
        // has to empty the cells beyond it. When the only shot is taken back, this passes 0.
        grid.ShowShot(rec.ShotCount, 0, false);
    }
    // Starts at column 1 to leave out the end number. A six-shot layout gives 8 texts, the six
    // shots, the end total and the running total; a three-shot layout gives 5.
    QStringList Row(int row) const {
        QStringList texts;
        for (int col = 1; col < grid.ColCount(); ++col)
            texts << grid.Cells(col, row);
        return texts;
    }
    // Gives the cell in the coordinates of the whole widget, as needed for an image from grab().
    // visualRect counts from the viewport, which lies inside the border, hence the shift by its
    // position; the right and bottom edges are drawn in by one pixel.
    QRect CellRect(int col, int row) const {
        const QRect rect = grid.visualRect(grid.model()->index(row, col));
        return rect.translated(grid.viewport()->pos()).adjusted(0, 0, -1, -1);
    }
    // Stays in viewport coordinates, unlike CellRect, because the simulated mouse events are sent
    // to the viewport.
    QPoint CellCentre(int col, int row) const {
        return grid.visualRect(grid.model()->index(row, col)).center();
    }
    void Press(int col, int row) {
        QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, CellCentre(col, row));
        QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, CellCentre(col, row));
    }
    TShootRec rec;
    QWidget window;
    TScoreGrid grid{&window};
    QLineEdit other{&window};
};

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name without that ending. The column names and types there must match the
// QFETCH lines. No state is kept in the class: every test builds its own grid, so the order of the
// tests does not matter.
class TestScoreGrid : public QObject {
    Q_OBJECT

private slots:
    void layoutSizesAndHeaders();
    void sevenXNineInBothOrders_data();
    void sevenXNineInBothOrders();
    void officialOrderOfFiveFiveSeven();
    void undoEmptiesCellsAndTotals_data();
    void undoEmptiesCellsAndTotals();
    void rightKeyRunsIntoTheNextEnd_data();
    void rightKeyRunsIntoTheNextEnd();
    void ignoredPresses_data();
    void ignoredPresses();
    void endNumberPressSelectsTheEnd();
    void shotPressSelectsTheShot();
    void selectShotMovesToTheShotsCell();
    void theSelectionStaysInSightInAScrollBox();
    void selectionIsTheShotInTheCell_data();
    void selectionIsTheShotInTheCell();
    void undoEmptiesAnAbandonedEnd_data();
    void undoEmptiesAnAbandonedEnd();
    void outsideShotReadsM_data();
    void outsideShotReadsM();
    void loadShowsTheShots_data();
    void loadShowsTheShots();
    void templateLoadsEmpty();
    void templateShowsNoSlotsInEitherOrder_data();
    void templateShowsNoSlotsInEitherOrder();
    void rowColours();
    void focusSignals();
};

void TestScoreGrid::layoutSizesAndHeaders() {
    Sheet sheet;
    TScoreGrid& grid = sheet.grid;
    QCOMPARE(grid.ColCount(), 9);
    QCOMPARE(grid.RowCount(), 7);
    // One column for the end number, six for shots and two for totals: 30 + 6 * 25 + 2 * 40 = 260.
    // The 8 lines between 9 columns make that the 268 checked below; in height, 25 + 6 * 15 + 6
    // lines gives 121.
    const int widths[] = {30, 25, 25, 25, 25, 25, 25, 40, 40};
    for (int col = 0; col < 9; ++col)
        QCOMPARE(grid.ColWidths(col), widths[col]);
    QCOMPARE(grid.RowHeights(0), 25);
    QCOMPARE(grid.RowHeights(6), 15);
    QCOMPARE(grid.Cells(0, 0), QString());
    QCOMPARE(grid.Cells(3, 0), QStringLiteral("3"));
    QCOMPARE(grid.Cells(7, 0), QStringLiteral("    End\r\n   Total"));
    QCOMPARE(grid.Cells(8, 0), QStringLiteral("Running\r\n   Total"));
    QCOMPARE(grid.Cells(0, 6), QStringLiteral("6"));
    // 268 x 121 of cells and grid lines inside a 2-pixel border.
    QCOMPARE(grid.viewport()->size(), QSize(268, 121));
    QCOMPARE(grid.size(), QSize(272, 125));

    // Changing the limits alone must lay the sheet out again, with no record attached anew. Three
    // shots give 1 + 3 + 2 = 6 columns and twelve ends give 13 rows, so the total headers move
    // from column 7 to column 4.
    grid.GridSize().SetGsShtLmtInEnd(3);
    grid.GridSize().SetGsEndLmtNum(12);
    QCOMPARE(grid.ColCount(), 6);
    QCOMPARE(grid.RowCount(), 13);
    QCOMPARE(grid.Cells(4, 0), QStringLiteral("    End\r\n   Total"));
    QCOMPARE(grid.viewport()->size(), QSize(30 + 3 * 25 + 2 * 40 + 5, 25 + 12 * 15 + 12));
}

void TestScoreGrid::sevenXNineInBothOrders_data() {
    QTest::addColumn<TScoringType>("type");
    QTest::addColumn<QStringList>("firstRow");
    // Holds the shot number expected behind each of the first three cells. In Official order the X
    // is shot 2, the 9 shot 3 and the 7 shot 1, so a cell's column no longer tells its shot.
    QTest::addColumn<QList<int>>("cellShots");
    QTest::newRow("RealHit") << TScoringType::RealHit
                             << QStringList{"7", "X", "9", "", "", "", "26", "26"}
                             << QList<int>{1, 2, 3};
    QTest::newRow("Official") << TScoringType::Official
                              << QStringList{"X", "9", "7", "", "", "", "26", "26"}
                              << QList<int>{2, 3, 1};
}

void TestScoreGrid::sevenXNineInBothOrders() {
    QFETCH(TScoringType, type);
    QFETCH(QStringList, firstRow);
    QFETCH(QList<int>, cellShots);
    Sheet sheet;
    sheet.Place({7, 11, 9});
    // The order is switched after the shots are in, so this also checks that rows already filled
    // are arranged again. The total is 7 + 10 + 9 = 26 in either order.
    sheet.grid.SetScoringType(type);
    QCOMPARE(sheet.Row(1), firstRow);
    for (int c = 1; c <= 3; ++c)
        QCOMPARE(sheet.grid.CellShot(c, 1), cellShots[c - 1]);
    QCOMPARE(sheet.grid.CurEndTotal(), 26);
    QCOMPARE(sheet.grid.EndTotal(1), 26);
    QCOMPARE(sheet.grid.RunningTotal(1), 26);

    // Later shots in a new end keep the order and carry the running total on.
    sheet.Place({10, 10, 10, 10, 5, 11, 8});
    QCOMPARE(sheet.grid.Cells(7, 1), QStringLiteral("56"));
    QCOMPARE(sheet.grid.Cells(7, 2), QStringLiteral("33"));
    QCOMPARE(sheet.grid.Cells(8, 2), QStringLiteral("89"));
    QCOMPARE(sheet.grid.CurEndRow(), 2);
    QCOMPARE(sheet.grid.Cells(1, 2), type == TScoringType::Official ? "X" : "10");

    // Switching to the other order and back gives the same rows again.
    const QStringList end1 = sheet.Row(1), end2 = sheet.Row(2);
    sheet.grid.SetScoringType(type == TScoringType::Official ? TScoringType::RealHit
                                                             : TScoringType::Official);
    // Makes the round trip meaningful: the row must really have changed (10, 5, X, 8 against X,
    // 10, 8, 5) before switching back can prove anything.
    QVERIFY(sheet.Row(2) != end2);
    sheet.grid.SetScoringType(type);
    QCOMPARE(sheet.Row(1), end1);
    QCOMPARE(sheet.Row(2), end2);
    // Column 2 of end 2 holds the 10, shot 7, in Official order, but the 5, shot 8, in the order
    // of shooting.
    QCOMPARE(sheet.grid.CellShot(2, 2), type == TScoringType::Official ? 7 : 8);
}

// Fixes how equal scores are placed in Official order: the later shot stands first. The two fives
// are shots 1 and 2 and appear as 2, then 1. The texts alone could not show this, so the shot
// numbers are compared too.
void TestScoreGrid::officialOrderOfFiveFiveSeven() {
    Sheet sheet;
    sheet.grid.SetScoringType(TScoringType::Official);
    sheet.Place({5, 5, 7});
    QCOMPARE(sheet.grid.CellShot(1, 1), 3);
    QCOMPARE(sheet.grid.CellShot(2, 1), 2);
    QCOMPARE(sheet.grid.CellShot(3, 1), 1);
    QCOMPARE(sheet.Row(1).mid(0, 3), (QStringList{"7", "5", "5"}));
}

void TestScoreGrid::undoEmptiesCellsAndTotals_data() {
    QTest::addColumn<TScoringType>("type");
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("rowAfter");
    QTest::addColumn<QStringList>("previousRowAfter");
    // An empty previousRowAfter means that there is no earlier end to check.
    QTest::newRow("third shot of an end")
        << TScoringType::RealHit << QList<int>{9, 8, 7} << 1
        << QStringList{"9", "8", "", "", "", "", "17", "17"} << QStringList{};
    // The seventh shot is the only one in end 2, so taking it back must blank that end's totals as
    // well, not leave 0 and 54, while end 1 keeps its 54.
    QTest::newRow("first shot of an end")
        << TScoringType::RealHit << QList<int>{9, 9, 9, 9, 9, 9, 10} << 2
        << QStringList{"", "", "", "", "", "", "", ""}
        << QStringList{"9", "9", "9", "9", "9", "9", "54", "54"};
    // The end's order is taken from the record, so the 10 taken back leaves the row.
    QTest::newRow("official order")
        << TScoringType::Official << QList<int>{5, 5, 10} << 1
        << QStringList{"5", "5", "", "", "", "", "10", "10"} << QStringList{};
}

void TestScoreGrid::undoEmptiesCellsAndTotals() {
    QFETCH(TScoringType, type);
    QFETCH(QList<int>, codes);
    QFETCH(int, row);
    QFETCH(QStringList, rowAfter);
    QFETCH(QStringList, previousRowAfter);
    Sheet sheet;
    sheet.grid.SetScoringType(type);
    for (int code : codes)
        sheet.Place({code});
    sheet.Undo();
    QCOMPARE(sheet.Row(row), rowAfter);
    if (!previousRowAfter.isEmpty())
        QCOMPARE(sheet.Row(row - 1), previousRowAfter);
    // The current end has to follow the record back: with six shots left after a seventh is
    // undone, it is end 1 again.
    QCOMPARE(sheet.grid.CurEndRow(), sheet.rec.EndOfShot(sheet.rec.ShotCount));
    QCOMPARE(sheet.grid.ShownShots(), sheet.rec.ShotCount);
}

void TestScoreGrid::rightKeyRunsIntoTheNextEnd_data() {
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("expectedCol");
    QTest::addColumn<int>("expectedRow");
    QTest::newRow("inside an end") << 2 << 1 << 3 << 1;
    QTest::newRow("last shot of end 1") << 6 << 1 << 1 << 2;
    // From the last shot of end 6 the key wraps round to the first shot of end 1 instead of going
    // on into the total columns or stopping.
    QTest::newRow("last shot of the last end") << 6 << 6 << 1 << 1;
}

void TestScoreGrid::rightKeyRunsIntoTheNextEnd() {
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(int, expectedCol);
    QFETCH(int, expectedRow);
    Sheet sheet;
    sheet.grid.MoveTo(col, row);
    // Confirms that the grid still reports the key once, even though it handles the move itself.
    QSignalSpy keys(&sheet.grid, &TScoreGrid::KeyDown);
    QTest::keyClick(&sheet.grid, Qt::Key_Right);
    QCOMPARE(sheet.grid.Col(), expectedCol);
    QCOMPARE(sheet.grid.Row(), expectedRow);
    QCOMPARE(keys.count(), 1);
}

void TestScoreGrid::ignoredPresses_data() {
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::newRow("end total") << 7 << 2;
    QTest::newRow("running total") << 8 << 2;
    QTest::newRow("header") << 3 << 0;
    QTest::newRow("corner") << 0 << 0;
    QTest::newRow("below the last end") << 2 << 5;
}

void TestScoreGrid::ignoredPresses() {
    QFETCH(int, col);
    QFETCH(int, row);
    Sheet sheet;
    // These shots go into the fixture's own record, which is replaced just below; the new record
    // carries the same two.
    sheet.Place({10, 9});
    // A record of 4 ends bound without a new layout leaves rows 5 and 6 below them.
    TShootRec shorter = MakeRecord(6, 4, {10, 9});
    sheet.grid.AttachShootRec(&shorter);
    sheet.other.setFocus();
    sheet.grid.MoveTo(1, 1);
    // The spies are made after MoveTo, so nothing emitted by that move is counted.
    QSignalSpy presses(&sheet.grid, &TScoreGrid::MouseDown);
    QSignalSpy cells(&sheet.grid, &TScoreGrid::SelectCell);
    sheet.Press(col, row);
    QCOMPARE(presses.count(), 0);
    QCOMPARE(cells.count(), 0);
    QCOMPARE(sheet.grid.Col(), 1);
    QCOMPARE(sheet.grid.Row(), 1);
    QVERIFY(!sheet.grid.Highlight());
    // focusWidget() names the child that would hold the focus in this window, so the check does
    // not depend on the window being active.
    QCOMPARE(sheet.window.focusWidget(), &sheet.other);

    // A press on a real shot cell must work in the same setup. Without this, the test would also
    // pass if no press ever reached the grid.
    sheet.Press(2, 1);
    QCOMPARE(presses.count(), 1);
    QCOMPARE(sheet.window.focusWidget(), &sheet.grid);
}

void TestScoreGrid::endNumberPressSelectsTheEnd() {
    Sheet sheet;
    sheet.Place({10, 9, 8, 7, 6, 5, 11, 10, 9});
    QSignalSpy presses(&sheet.grid, &TScoreGrid::MouseDown);
    sheet.Press(0, 2);
    QCOMPARE(presses.count(), 1);
    // With a whole end chosen there is no single shot, which reads as -1. The current cell goes to
    // the last shot column, 6, although end 2 has only three shots, and the selection spans all
    // six shot columns but not the totals.
    QCOMPARE(sheet.grid.SelectedShot(), -1);
    QCOMPARE(sheet.grid.SelectedRow(), 2);
    QCOMPARE(sheet.grid.Col(), 6);
    QCOMPARE(sheet.grid.Row(), 2);
    QVERIFY(sheet.grid.Highlight());
    QVERIFY(!sheet.grid.ShotSelect());
    QCOMPARE(sheet.grid.Selection(), (TOwnerDrawGrid::TGridRect{1, 2, 6, 2}));

    // The chosen end is written in red bold; the totals and other ends are not.
    const QImage image = sheet.grid.grab().toImage();
    // Only columns 1 to 3 hold shots in end 2; the other cells are blank and have no text to be
    // red.
    for (int col = 1; col <= 3; ++col)
        QVERIFY2(HasRedText(image, sheet.CellRect(col, 2)), qPrintable(QString::number(col)));
    QVERIFY(!HasRedText(image, sheet.CellRect(7, 2)));
    QVERIFY(!HasRedText(image, sheet.CellRect(1, 1)));
}

void TestScoreGrid::shotPressSelectsTheShot() {
    Sheet sheet;
    sheet.Place({10, 9, 8, 7, 6, 5, 11, 10, 9});
    QSignalSpy cells(&sheet.grid, &TScoreGrid::SelectCell);
    sheet.Press(2, 2);
    QCOMPARE(cells.count(), 1);
    // Six shots of end 1 plus column 2 gives shot 8.
    QCOMPARE(sheet.grid.SelectedShot(), 8);
    QCOMPARE(sheet.grid.SelectedRow(), 2);
    QCOMPARE(sheet.grid.CellEnd(), 2);
    QCOMPARE(sheet.grid.CellShotInEnd(), 2);
    QVERIFY(sheet.grid.ShotSelect());
    const QImage image = sheet.grid.grab().toImage();
    QVERIFY(HasRedText(image, sheet.CellRect(2, 2)));
    QVERIFY(!HasRedText(image, sheet.CellRect(1, 2)));

    // A new shot drops the highlight.
    sheet.Place({8});
    QVERIFY(!sheet.grid.Highlight());
    QVERIFY(!HasRedText(sheet.grid.grab().toImage(), sheet.CellRect(2, 2)));
}

void TestScoreGrid::selectShotMovesToTheShotsCell() {
    Sheet sheet;
    sheet.Place({10, 9, 8, 7, 6, 5, 11, 10, 9, 8});
    // Puts the current cell in another end first, so that SelectShot has to change both column and
    // row. Shot 9 is the third of end 2, since 9 - 6 = 3.
    sheet.grid.MoveTo(5, 1);
    sheet.grid.SelectShot(9);
    QCOMPARE(sheet.grid.Col(), 3);
    QCOMPARE(sheet.grid.Row(), 2);
    QCOMPARE(sheet.grid.SelectedShot(), 9);
    QCOMPARE(sheet.grid.SelectedRow(), 2);
    QVERIFY(sheet.grid.Highlight());
    QVERIFY(sheet.grid.ShotSelect());
    QVERIFY(HasRedText(sheet.grid.grab().toImage(), sheet.CellRect(3, 2)));

    // In score order, 5, 7, X read X, 7, 5; with the X taken back they read 7, 5,
    // and selecting the 5 (shot 1) moves to its cell, not to the emptied third.
    Sheet ordered;
    ordered.grid.SetScoringType(TScoringType::Official);
    ordered.Place({5, 7, 11});
    ordered.Undo();
    QCOMPARE(ordered.Row(1).mid(0, 3), (QStringList{"7", "5", ""}));
    ordered.grid.SelectShot(1);
    QCOMPARE(ordered.grid.Col(), 2);
    QCOMPARE(ordered.grid.SelectedShot(), 1);
}

// In the score note the sheet scrolls in a box of its own: a shot or an end
// chosen elsewhere (on the target, in the analysis) brings its row into sight.
void TestScoreGrid::theSelectionStaysInSightInAScrollBox() {
    // Declared before the box so that it outlives the grid: setWidget hands the grid to the scroll
    // area, which deletes it, and that is also why the grid is made with new.
    TShootRec rec = MakeRecord(3, 20);
    QScrollArea box;
    auto* grid = new TScoreGrid;
    grid->GridSize().SetGsShtLmtInEnd(3);
    grid->GridSize().SetGsEndLmtNum(20);
    grid->AttachShootRec(&rec);
    box.setWidget(grid);
    // The sheet needs 25 + 20 * 15 + 20 lines = 345 pixels plus its border, so a box of 137 shows
    // only part of the rows and the selection has to scroll it.
    box.resize(300, 137);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    for (int shot = 1; shot <= 60; ++shot) {
        PlaceShot(rec, 9);
        grid->ShowShot(rec.ShotCount, 0, false);
    }
    // Maps the cell's centre from the grid's viewport to that of the box. The grid is at its full
    // size inside the box, so its own viewport cannot tell whether a row is visible.
    auto inSight = [&](int row) {
        const QRect cell = grid->visualRect(grid->model()->index(row, 1));
        const QPoint centre = grid->viewport()->mapTo(box.viewport(), cell.center());
        return box.viewport()->rect().contains(centre);
    };
    // Shot 59 lies in end 20, which holds shots 58 to 60. Going to row 20, then 2, then 15 makes
    // the box scroll both down and up.
    grid->SelectShot(59);
    QVERIFY(inSight(20));
    grid->SetSelectedRow(2);
    QVERIFY(inSight(2));
    grid->SetSelectedRow(15);
    QVERIFY(inSight(15));
}

// End 1 shot 7, X, 9. Whether a cell is pressed or the target selects a shot, the
// selected shot is the one whose score stands in the cell, also when the sheet
// reports the selection (as the document window reads it then).
void TestScoreGrid::selectionIsTheShotInTheCell_data() {
    QTest::addColumn<TScoringType>("type");
    QTest::addColumn<int>("pressedCol");  // 0: the target selects the shot instead
    QTest::addColumn<int>("selectShot");
    QTest::addColumn<int>("expectedShot");
    QTest::addColumn<int>("expectedCol");
    QTest::newRow("RealHit, press the X") << TScoringType::RealHit << 2 << 0 << 2 << 2;
    QTest::newRow("Official, press the 7") << TScoringType::Official << 3 << 0 << 1 << 3;
    QTest::newRow("Official, press the X") << TScoringType::Official << 1 << 0 << 2 << 1;
    QTest::newRow("Official, target selects the X") << TScoringType::Official << 0 << 2 << 2 << 1;
    QTest::newRow("Official, target selects the 7") << TScoringType::Official << 0 << 1 << 1 << 3;
    QTest::newRow("RealHit, target selects the 9") << TScoringType::RealHit << 0 << 3 << 3 << 3;
}

void TestScoreGrid::selectionIsTheShotInTheCell() {
    QFETCH(TScoringType, type);
    QFETCH(int, pressedCol);
    QFETCH(int, selectShot);
    QFETCH(int, expectedShot);
    QFETCH(int, expectedCol);
    Sheet sheet;
    sheet.Place({7, 11, 9});
    sheet.grid.SetScoringType(type);
    // Column 5 is none of the expected columns, so the current cell has to move in each case. It
    // is done before connecting, so that the move is not among the reports.
    sheet.grid.MoveTo(5, 1);
    QList<int> reported;
    // Reads the selection inside the signal, not after it. The list must hold exactly one entry,
    // so a report sent before the shot is set, or sent twice, fails the test.
    QObject::connect(&sheet.grid, &TScoreGrid::SelectCell,
                     [&] { reported << sheet.grid.SelectedShot(); });
    if (pressedCol > 0)
        sheet.Press(pressedCol, 1);
    else
        sheet.grid.SelectShot(selectShot);
    QCOMPARE(sheet.grid.SelectedShot(), expectedShot);
    QCOMPARE(sheet.grid.Col(), expectedCol);
    QCOMPARE(reported, QList<int>{expectedShot});
}

// Six 9s and an X, then the X taken back: end 2 is empty whether or not a cell was
// highlighted or a shot moved since, and the totals are the record's.
void TestScoreGrid::undoEmptiesAnAbandonedEnd_data() {
    QTest::addColumn<TScoringType>("type");
    QTest::addColumn<QString>("before");
    // Crosses the two orders with the four things done before the undo, which makes eight rows.
    for (TScoringType type : {TScoringType::RealHit, TScoringType::Official}) {
        const char* order = type == TScoringType::RealHit ? "RealHit" : "Official";
        for (const char* before : {"nothing", "cell pressed", "shot selected", "shot moved"})
            QTest::addRow("%s, %s", order, before) << type << QString(before);
    }
}

void TestScoreGrid::undoEmptiesAnAbandonedEnd() {
    QFETCH(TScoringType, type);
    QFETCH(QString, before);
    Sheet sheet;
    sheet.grid.SetScoringType(type);
    sheet.Place({9, 9, 9, 9, 9, 9, 11});
    if (before == "cell pressed")
        sheet.Press(2, 1);
    else if (before == "shot selected")
        sheet.grid.SelectShot(7);
    else if (before == "shot moved")
        sheet.grid.ShowShot(3, 0, true);
    sheet.Undo();
    // QStringList(8) is eight empty strings: six shot cells and both totals.
    QCOMPARE(sheet.Row(2), QStringList(8));
    QCOMPARE(sheet.Row(1), (QStringList{"9", "9", "9", "9", "9", "9", "54", "54"}));
    // End 6 has no shots, yet its running total must still be the sum of the whole record.
    QCOMPARE(sheet.grid.RunningTotal(6), sheet.rec.TotalPoints());
    QCOMPARE(sheet.grid.CurEndRow(), 1);

    // Taking back every shot leaves no totals at all.
    for (int i = 0; i < 6; ++i)
        sheet.Undo();
    QCOMPARE(sheet.Row(1), QStringList(8));
}

// A shot beyond the scored area (stored as 255) reads M, counts nothing and stands
// last in Official order.
void TestScoreGrid::outsideShotReadsM_data() {
    QTest::addColumn<TScoringType>("type");
    QTest::addColumn<QStringList>("row");
    QTest::newRow("RealHit") << TScoringType::RealHit
                             << QStringList{"M", "9", "", "", "", "", "9", "9"};
    QTest::newRow("Official") << TScoringType::Official
                              << QStringList{"9", "M", "", "", "", "", "9", "9"};
}

void TestScoreGrid::outsideShotReadsM() {
    QFETCH(TScoringType, type);
    QFETCH(QStringList, row);
    Sheet sheet;
    sheet.grid.SetScoringType(type);
    // Stored as 255, the outside shot would sort first and bring the total to 264 if its value
    // were used as a plain number. It has to stand last in Official order and leave the total at
    // 9.
    sheet.Place({ScoreOutside, 9});
    QCOMPARE(sheet.rec.Arrows[1].Score, ScoreOutside);
    QCOMPARE(sheet.Row(1), row);
    // Switches away and back, so the M is also placed correctly when the row is arranged anew and
    // not just when the shot arrives.
    sheet.grid.SetScoringType(type == TScoringType::Official ? TScoringType::RealHit
                                                             : TScoringType::Official);
    sheet.grid.SetScoringType(type);
    QCOMPARE(sheet.Row(1), row);
}

void TestScoreGrid::loadShowsTheShots_data() {
    QTest::addColumn<TScoringType>("type");
    QTest::newRow("RealHit") << TScoringType::RealHit;
    QTest::newRow("Official") << TScoringType::Official;
}

// A loaded record shows its shots; slots after them are blank and ends without
// shots have no totals.
void TestScoreGrid::loadShowsTheShots() {
    QFETCH(TScoringType, type);
    TShootRec rec = MakeRecord(3, 4, {9, 11, 7, 8, 8, 10, 5});
    Sheet sheet(6, 6);
    // Eight tens on a six-by-six sheet are there to be replaced. Loading has to shrink the layout
    // to the record's three shots and four ends and leave none of the old texts behind.
    sheet.Place({10, 10, 10, 10, 10, 10, 10, 10});
    sheet.grid.SetScoringType(type);
    sheet.grid.LoadShootRec(&rec);
    QCOMPARE(sheet.grid.ColCount(), 6);
    QCOMPARE(sheet.grid.RowCount(), 5);
    // The grid is compared with BuildScoreSheet for the shot cells, whose rows and texts count
    // from 0 while the grid's count from 1. The totals are checked below against fixed numbers.
    const TScoreSheet expected = BuildScoreSheet(rec, type);
    for (int row = 1; row <= 4; ++row) {
        const TScoreSheetRow& r = expected.Rows[row - 1];
        for (int c = 1; c <= 3; ++c)
            QCOMPARE(sheet.grid.Cells(c, row), QString::fromStdString(r.Texts[c - 1]));
    }
    // End 3 has the single shot 5, so its row is the same in both orders; mid(1) skips that shot.
    // The running total is 26 + 26 + 5 = 57.
    QCOMPARE(sheet.Row(3).mid(1), (QStringList{"", "", "5", "57"}));
    QCOMPARE(sheet.Row(4), QStringList(5));
    QVERIFY(sheet.grid.Loaded());
    QCOMPARE(sheet.grid.ShownShots(), 7);
    QCOMPARE(sheet.grid.CurEndRow(), 3);

    // Switching the order shows the record the same way the load did.
    const TScoringType other =
        type == TScoringType::RealHit ? TScoringType::Official : TScoringType::RealHit;
    sheet.grid.SetScoringType(other);
    const TScoreSheet switched = BuildScoreSheet(rec, other);
    for (int row = 1; row <= 4; ++row)
        for (int c = 1; c <= 3; ++c)
            QCOMPARE(sheet.grid.Cells(c, row),
                     QString::fromStdString(switched.Rows[row - 1].Texts[c - 1]));
    QCOMPARE(sheet.Row(4), QStringList(5));
}

void TestScoreGrid::templateLoadsEmpty() {
    // The record does hold three shots, so the blank cells come from its kind being Template and
    // not from a lack of data. The layout is still taken from it: four ends give five rows.
    TShootRec rec = MakeRecord(3, 4, {9, 11, 7});
    rec.Memo.RecordKind = Template;
    TScoreGrid grid;
    grid.LoadShootRec(&rec);
    QCOMPARE(grid.RowCount(), 5);
    for (int row = 1; row <= 4; ++row)
        for (int col = 1; col <= 5; ++col)
            QVERIFY(grid.Cells(col, row).isEmpty());
    QVERIFY(!grid.Loaded());
}

// A template opened and switched to the other order shows no slot; its first shot
// shows alone.
void TestScoreGrid::templateShowsNoSlotsInEitherOrder_data() {
    QTest::addColumn<TScoringType>("type");
    QTest::newRow("RealHit") << TScoringType::RealHit;
    QTest::newRow("Official") << TScoringType::Official;
}

void TestScoreGrid::templateShowsNoSlotsInEitherOrder() {
    QFETCH(TScoringType, type);
    TShootRec rec = MakeRecord(6, 6);
    rec.Memo.RecordKind = Template;
    Sheet sheet;
    sheet.grid.LoadShootRec(&rec);
    // Goes through Official first, so that the RealHit case is also reached by a switch from the
    // other order.
    sheet.grid.SetScoringType(TScoringType::Official);
    sheet.grid.SetScoringType(type);
    for (int row = 1; row <= 6; ++row)
        QCOMPARE(sheet.Row(row), QStringList(8));

    // The first shot makes the template a game of its own.
    rec.Memo.RecordKind = Game;
    // The shot is placed directly in the loaded record, because Sheet::Place would write to the
    // fixture's own record, which the grid no longer shows.
    PlaceShot(rec, 11);
    sheet.grid.ShowShot(1, 0, false);
    sheet.grid.SetScoringType(TScoringType::Official);
    sheet.grid.SetScoringType(type);
    QCOMPARE(sheet.Row(1), (QStringList{"X", "", "", "", "", "", "10", "10"}));
    for (int row = 2; row <= 6; ++row)
        QCOMPARE(sheet.Row(row), QStringList(8));
}

void TestScoreGrid::rowColours() {
    Sheet sheet;
    const QImage image = sheet.grid.grab().toImage();
    // Samples one pixel inside the cell's top left corner, to get the background and not the text
    // or a grid line.
    auto corner = [&](int col, int row) {
        return image.pixelColor(sheet.CellRect(col, row).topLeft() + QPoint(1, 1));
    };
    // Even rows are tinted, right across to the running total in column 8, and odd rows keep the
    // grid's own colour. The end number in row 2 keeps the fixed colour, so the tint must not
    // reach column 0.
    QCOMPARE(corner(2, 2), QColor(235, 245, 253));
    QCOMPARE(corner(8, 4), QColor(235, 245, 253));
    QCOMPARE(corner(2, 1), sheet.grid.Color());
    QCOMPARE(corner(0, 2), sheet.grid.FixedColor());
    QCOMPARE(corner(3, 0), sheet.grid.FixedColor());
}

void TestScoreGrid::focusSignals() {
    Sheet sheet;
    sheet.window.activateWindow();
    // Qt sends focus events only within the active window, so without this wait setFocus() might
    // not lead to either signal.
    QVERIFY(QTest::qWaitForWindowActive(&sheet.window));
    // Gives the focus a known start outside the grid before the spies exist, so each later change
    // counts exactly once.
    sheet.other.setFocus();
    QSignalSpy got(&sheet.grid, &TScoreGrid::SetFocused);
    QSignalSpy lost(&sheet.grid, &TScoreGrid::KillFocused);
    sheet.grid.setFocus();
    QCOMPARE(got.count(), 1);
    QCOMPARE(lost.count(), 0);
    sheet.other.setFocus();
    QCOMPARE(lost.count(), 1);
    QCOMPARE(got.count(), 1);
}

// Supplies main() with the application object that widgets need. As the Q_OBJECT class is defined
// in a .cpp file, its moc file has to be included after it, or the class's meta-object is missing
// at link time.
QTEST_MAIN(TestScoreGrid)
#include "tst_scoregrid.moc"
