/*
 * Checks a grid that shows a row of statistics for each end: its layout, the text of its values,
 * the switch between the two modes, mouse presses and painted colours. Many tests start from a
 * record with nine counted shots, have CalcAllShots fill a vector from it, and hand the grid the
 * addresses of both. Row n of the grid is compared with element n of the vector; row 0 holds the
 * headings and column 0 the end numbers. Values are read back as cell text, while colours are read
 * from a grabbed image of the widget.
 */
#include "GridPixels.h"
#include "ShotRecords.h"
#include "views/AnalyzeGrid.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
// visualRect counts from the viewport's corner but a grabbed image from the widget's, so the
// rectangle is shifted by the viewport's position. The last pixel column and row are left off.
QRect CellRect(const TAnalyzeGrid& grid, int col, int row) {
    const QRect rect = grid.visualRect(grid.model()->index(row, col));
    return rect.translated(grid.viewport()->pos()).adjusted(0, 0, -1, -1);
}

QPoint CellCentre(const TAnalyzeGrid& grid, int col, int row) {
    return grid.visualRect(grid.model()->index(row, col)).center();
}

// Starts at column 1 to skip the end number, so a grid of 8 columns gives seven texts.
QStringList RowTexts(const TAnalyzeGrid& grid, int row) {
    QStringList texts;
    for (int col = 1; col < grid.ColCount(); ++col)
        texts << grid.Cells(col, row);
    return texts;
}

// Nine shots of a 6 x 6 record, with the taken-back shots 10 to 12 still in
// their slots, analysed in the given mode.
struct Analysed {
    Analysed() : rec(MakeRecord(6, 6, {10, 9, 9, 8, 10, 11, 7, 9, 8, 10, 10, 10})) {
        rec.ShotCount = 9;
        grid.SetShootRec(&rec);
        grid.show();
    }
    void Analyse(TCalcMode mode) {
        // Seven elements serve six ends, since element n belongs to end n and element 0 has no
        // row. Assigning fresh ones drops the results of an earlier call.
        data.assign(7, TAnalyzeData{});
        CalcAllShots(rec, mode, data);
    }
    // Members are destroyed in reverse order, so the grid must stay last: it goes before the
    // record and the vector whose addresses it was given.
    TShootRec rec;
    TAnalyzeDataAry data;
    TAnalyzeGrid grid;
};
} // namespace

class TestAnalyzeGrid : public QObject {
    Q_OBJECT

private slots:
    void layout();
    void emptyUntilAnalyzed();
    void officialScoresInBothModes_data();
    void officialScoresInBothModes();
    void switchingModeRewritesAndSignalsOnce();
    void valueFormats_data();
    void valueFormats();
    void endNumberPressSelectsTheEnd();
    void valuePressDoesNothing();
    void rowColours();
};

void TestAnalyzeGrid::layout() {
    TAnalyzeGrid grid;
    QCOMPARE(grid.ColCount(), 8);
    QCOMPARE(grid.RowCount(), 7);
    // Narrow enough for the whole table to fit the score note.
    const QList<int> widths = {24, 34, 30, 33, 43, 36, 36, 32};
    for (int col = 0; col <= 7; ++col)
        QCOMPARE(grid.ColWidths(col), widths[col]);
    QCOMPARE(grid.RowHeights(0), 25);
    QCOMPARE(grid.RowHeights(3), 15);
    QCOMPARE(RowTexts(grid, 0),
             (QStringList{" Official\r\n  Score", "    Fit\r\n  Score", " Center\r\n  Point",
                          " Offset\r\nDirection", " Hit50%\r\n   Area", " Hit99%\r\n   Area",
                          "  Stdiv\r\n  Point"}));
    QCOMPARE(grid.Cells(0, 6), QStringLiteral("6"));
    // The widths add up to 268, and 7 pixels between the 8 columns make 275. The height is the
    // heading's 25 plus six rows of 15 + 1, which is 121.
    QCOMPARE(grid.contentsRect().size(), QSize(275, 121));

    grid.GridSize().SetEndCount(12);
    QCOMPARE(grid.RowCount(), 13);
    QCOMPARE(grid.Cells(0, 12), QStringLiteral("12"));
    QCOMPARE(grid.contentsRect().size(), QSize(275, 25 + 12 * 16));
    QCOMPARE(grid.GridSize().ColCount(), 7);
}

void TestAnalyzeGrid::emptyUntilAnalyzed() {
    Analysed a;
    a.grid.UpdateValues();
    for (int row = 1; row <= 6; ++row)
        QCOMPARE(RowTexts(a.grid, row), QStringList(7, QString()));
}

void TestAnalyzeGrid::officialScoresInBothModes_data() {
    QTest::addColumn<TCalcMode>("mode");
    QTest::addColumn<QString>("end1");
    QTest::addColumn<QString>("end2");
    // End 2 counts shots 7 to 9 only: the taken-back shots 10 to 12 count nothing.
    QTest::newRow("Total") << CalcTotal << "56"
                           << "80";
    // Shots 1 to 6 give 10 + 9 + 9 + 8 + 10 + 10 = 56, the X (code 11) counting 10. Shots 7 to 9
    // give 7 + 9 + 8 = 24, shown alone in end mode and as 56 + 24 = 80 in total mode.
    QTest::newRow("End") << CalcEnd << "56"
                         << "24";
}

void TestAnalyzeGrid::officialScoresInBothModes() {
    QFETCH(TCalcMode, mode);
    QFETCH(QString, end1);
    QFETCH(QString, end2);
    Analysed a;
    a.Analyse(mode);
    a.grid.SetAnalyzeData(&a.data);
    a.grid.SetCalcMode(mode);
    QCOMPARE(a.grid.Cells(1, 1), end1);
    QCOMPARE(a.grid.Cells(1, 2), end2);
    // The expected texts come from FormatNumber itself, so these lines check which field and how
    // many places a column shows; valueFormats checks the rounding against fixed texts.
    QCOMPARE(a.grid.Cells(2, 2), QString::fromStdString(FormatNumber(a.data[2].FitScore, 0)));
    QCOMPARE(a.grid.Cells(3, 2), QString::fromStdString(FormatNumber(a.data[2].CenterValue, 2)));
    QCOMPARE(a.grid.Cells(7, 1), QString::fromStdString(FormatNumber(a.data[1].SigmaRings, 2)));
    // Nine shots at six per end reach only into end 2, so end 3 must stay blank instead of showing
    // zeros.
    QCOMPARE(RowTexts(a.grid, 3), QStringList(7, QString()));
}

void TestAnalyzeGrid::switchingModeRewritesAndSignalsOnce() {
    Analysed a;
    a.Analyse(CalcTotal);
    a.grid.SetAnalyzeData(&a.data);
    a.grid.SetCalcMode(CalcTotal);
    // The spy is made after the first SetCalcMode, so that only the switch to end mode is counted.
    QSignalSpy changed(&a.grid, &TAnalyzeGrid::ChangeCalcMode);
    // Analyse is not called again, so end 2 has to go from 80 to 24 through the mode switch alone.
    a.grid.SetCalcMode(CalcEnd);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(a.grid.CalcMode(), CalcEnd);
    QCOMPARE(a.grid.Cells(1, 1), QStringLiteral("56"));
    QCOMPARE(a.grid.Cells(1, 2), QStringLiteral("24"));
}

void TestAnalyzeGrid::valueFormats_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("whole");
    QTest::addColumn<QString>("twoPlaces");
    QTest::newRow("zero") << 0.0 << "0"
                          << "0.00";
    // Rounding halves to the even neighbour would give 26 here.
    QTest::newRow("half away from zero") << 26.5 << "27"
                                         << "26.50";
    QTest::newRow("hundredths half") << 1.125 << "1"
                                     << "1.13";
    // The double nearest to 2.675 lies slightly below it, so rounding the stored value exactly
    // would give 2.67; the grid has to show 2.68.
    QTest::newRow("stored below the half") << 2.675 << "3"
                                           << "2.68";
    QTest::newRow("eleven") << 11.0 << "11"
                            << "11.00";
    QTest::newRow("small") << 0.004 << "0"
                           << "0.00";
}

void TestAnalyzeGrid::valueFormats() {
    QFETCH(double, value);
    QFETCH(QString, whole);
    QFETCH(QString, twoPlaces);
    Analysed a;
    a.data.assign(7, TAnalyzeData{});
    TAnalyzeData& d = a.data[1];
    d.FitScore = value;
    // One value goes into all five fields, so that columns 3 to 7 can be checked in a single loop.
    d.CenterValue = d.Direction = d.Radius50Value = d.Radius99Value = d.SigmaRings = value;
    a.grid.SetAnalyzeData(&a.data);
    a.grid.UpdateValues();
    QCOMPARE(a.grid.Cells(2, 1), whole);
    for (int col = 3; col <= 7; ++col)
        QCOMPARE(a.grid.Cells(col, 1), twoPlaces);
}

void TestAnalyzeGrid::endNumberPressSelectsTheEnd() {
    Analysed a;
    a.grid.SetRowSelect(true);
    QSignalSpy presses(&a.grid, &TAnalyzeGrid::MouseDown);
    QTest::mouseClick(a.grid.viewport(), Qt::LeftButton, {}, CellCentre(a.grid, 0, 4));
    QCOMPARE(presses.count(), 1);
    QCOMPARE(a.grid.SelectedEnd(), 4);
    QCOMPARE(a.grid.Row(), 4);
    // The press lands in column 0, yet the current cell becomes column 1 and the selection spans
    // columns 1 to 7, leaving out the end number.
    QCOMPARE(a.grid.Col(), 1);
    QCOMPARE(a.grid.Selection(), (TOwnerDrawGrid::TGridRect{1, 4, 7, 4}));
    // No analysis was given, so the cells are blank; text is written into a selected and an
    // unselected row to have something whose colour can be compared.
    a.grid.SetCells(7, 4, QStringLiteral("1.23"));
    a.grid.SetCells(7, 3, QStringLiteral("1.23"));
    const QImage image = a.grid.grab().toImage();
    QVERIFY(HasRedText(image, CellRect(a.grid, 7, 4)));
    QVERIFY(!HasRedText(image, CellRect(a.grid, 7, 3)));
    QVERIFY(!HasRedText(image, CellRect(a.grid, 0, 4)));
}

void TestAnalyzeGrid::valuePressDoesNothing() {
    Analysed a;
    // End 2 is selected before the spies exist, so its own signals are not counted and a wrongly
    // handled press would show as a changed end.
    a.grid.SelectEnd(2);
    QSignalSpy presses(&a.grid, &TAnalyzeGrid::MouseDown);
    QSignalSpy cells(&a.grid, &TAnalyzeGrid::SelectCell);
    // Each point is a column and row: a value cell, a heading and the top left corner.
    for (const QPoint cell : {QPoint(3, 5), QPoint(2, 0), QPoint(0, 0)})
        QTest::mouseClick(a.grid.viewport(), Qt::LeftButton, {},
                          CellCentre(a.grid, cell.x(), cell.y()));
    QCOMPARE(presses.count(), 0);
    QCOMPARE(cells.count(), 0);
    QCOMPARE(a.grid.SelectedEnd(), 2);
    QCOMPARE(a.grid.Row(), 2);
}

void TestAnalyzeGrid::rowColours() {
    TAnalyzeGrid grid;
    grid.show();
    const QImage image = grid.grab().toImage();
    auto corner = [&](int col, int row) {
        // A pixel just inside the corner is taken to keep clear of the cell's text.
        return image.pixelColor(CellRect(grid, col, row).topLeft() + QPoint(1, 1));
    };
    QCOMPARE(corner(3, 2), QColor(235, 245, 253));
    QCOMPARE(corner(3, 3), grid.Color());
    // Row 2 is tinted in its value cells, but its end number keeps the fixed colour.
    QCOMPARE(corner(0, 2), grid.FixedColor());
    QCOMPARE(corner(4, 0), grid.FixedColor());
}

QTEST_MAIN(TestAnalyzeGrid)
#include "tst_analyzegrid.moc"
