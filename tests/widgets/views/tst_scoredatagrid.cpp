/*
 * Checks the small score table: one header row and one row of counts, with a column for each ring,
 * the misses and the hits. The counts are tested by placing shots in a record, having the grid
 * tally the first few of them and reading the cells back as text. The colours have no such text to
 * read, so the grid is drawn into an image and single pixels are examined.
 */
#include "ShotRecords.h"
#include "views/ScoreDataGrid.h"

#include <QtTest>

namespace {
// Converts a cell's rectangle from viewport to grid coordinates, as the image is taken of the
// whole widget, frame included. The last pixel on the right and at the bottom is cut off. The
// model takes the row first, the opposite of the parameters here.
QRect CellRect(const TScoreDataGrid& grid, int col, int row) {
    const QRect rect = grid.visualRect(grid.model()->index(row, col));
    return rect.translated(grid.viewport()->pos()).adjusted(0, 0, -1, -1);
}

// Both bounds are inclusive, because right() and bottom() of a QRect still lie inside it.
bool HasPixel(const QImage& image, const QRect& rect, const std::function<bool(QColor)>& test) {
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (test(image.pixelColor(x, y)))
                return true;
    return false;
}

// Neither the yellow background, with no blue in it, nor the lighter blue passes as white, so a
// match in those cells comes from the text.
bool IsWhite(QColor c) {
    return c.red() > 240 && c.green() > 240 && c.blue() > 240;
}
bool IsDark(QColor c) {
    return c.red() < 80 && c.green() < 80 && c.blue() < 80;
}
} // namespace

class TestScoreDataGrid : public QObject {
    Q_OBJECT

private slots:
    void layout();
    void counts_data();
    void counts();
    void ringColours();
};

void TestScoreDataGrid::layout() {
    TScoreDataGrid grid;
    QCOMPARE(grid.ColCount(), 13);
    QCOMPARE(grid.RowCount(), 2);
    QStringList headers;
    for (int col = 0; col < 13; ++col) {
        headers << grid.Cells(col, 0);
        QCOMPARE(grid.ColWidths(col), col == 12 ? 30 : 20);
    }
    QCOMPARE(headers,
             (QStringList{"X", "10", "9", "8", "7", "6", "5", "4", "3", "2", "1", "M", "Hit"}));
    QCOMPARE(grid.RowHeights(1), 15);
    // Twelve columns of 20 and one of 30 make 270, and 12 lines between them 282. Two rows of 15
    // and one line make 31. A frame of 2 on each side gives 286 x 35.
    QCOMPARE(grid.contentsRect().size(), QSize(282, 31));
    QCOMPARE(grid.size(), QSize(286, 35));
    QCOMPARE(grid.Col(), 1);
    QCOMPARE(grid.Row(), 1);
}

void TestScoreDataGrid::counts_data() {
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<int>("shots");
    QTest::addColumn<QStringList>("countRow");
    QTest::newRow("no arrows") << QList<int>{} << 0
                               << QStringList{"0", "0", "0", "0", "0", "0", "0",
                                              "0", "0", "0", "0", "0", "0"};
    // Code 11 is the X and 0 a miss, so a code falls into column 11 - code. Hit counts the shots
    // that are not misses, here 2 of 3.
    QTest::newRow("X, 10 and M: misses are no hits")
        << QList<int>{11, 10, 0} << 3
        << QStringList{"1", "1", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1", "2"};
    // Thirteen shots are placed but only 12 tallied, so the closing 9 must not raise its column to
    // 2.
    QTest::newRow("every ring once, the last shot not yet counted")
        << QList<int>{11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 9} << 12
        << QStringList{"1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "11"};
    QTest::newRow("outside counts as a miss")
        << QList<int>{-1, 9} << 2
        << QStringList{"0", "0", "1", "0", "0", "0", "0", "0", "0", "0", "0", "1", "1"};
}

void TestScoreDataGrid::counts() {
    QFETCH(QList<int>, codes);
    QFETCH(int, shots);
    QFETCH(QStringList, countRow);
    // One end of 13 shots, enough for the longest row of the table.
    TShootRec rec = MakeRecord(13, 1);
    for (int code : codes) {
        PlaceShot(rec, code < 0 ? 9 : code);
        // A code of -1 is placed as a 9 and then has its score overwritten. Placing the shot has
        // advanced ShotCount, which is now the index of that arrow.
        if (code < 0)
            rec.Arrows[rec.ShotCount].Score = ScoreOutside;
    }
    TScoreDataGrid grid;
    grid.ShowTally(rec, shots);
    QStringList row;
    for (int col = 0; col < 13; ++col)
        row << grid.Cells(col, 1);
    QCOMPARE(row, countRow);
}

void TestScoreDataGrid::ringColours() {
    TScoreDataGrid grid;
    grid.ShowTally(MakeRecord(3, 1, {11, 6, 4}), 3);
    grid.show();
    const QImage image = grid.grab().toImage();
    const QColor gridColour = grid.Color();
    // In column order: yellow for X to 9, red for 8 and 7, blue for 6 and 5, black for 4 and 3,
    // and the grid's own colour for the rest.
    const QColor expected[] = {QColor(255, 255, 0), QColor(255, 255, 0), QColor(255, 255, 0),
                               QColor(255, 0, 0),   QColor(255, 0, 0),   QColor(64, 64, 255),
                               QColor(64, 64, 255), QColor(0, 0, 0),     QColor(0, 0, 0),
                               gridColour,          gridColour,          gridColour,
                               gridColour};
    for (int col = 0; col < 13; ++col) {
        const QRect count = CellRect(grid, col, 1);
        const QRect header = CellRect(grid, col, 0);
        // A pixel next to the corner shows the background, clear of the text.
        QCOMPARE(image.pixelColor(count.topLeft() + QPoint(1, 1)), expected[col]);
        QCOMPARE(image.pixelColor(header.topLeft() + QPoint(1, 1)), grid.FixedColor());
        QVERIFY2(!HasPixel(image, header, IsWhite), qPrintable(grid.Cells(col, 0)));
        // Columns 5 to 8 are the blue and black ones, where the count is drawn in white; the
        // others use dark text.
        const bool whiteText = col >= 5 && col <= 8;
        QVERIFY2(HasPixel(image, count, whiteText ? IsWhite : IsDark),
                 qPrintable(QString::number(col)));
    }
}

QTEST_MAIN(TestScoreDataGrid)
#include "tst_scoredatagrid.moc"
