// The cursors drawn for the target: sizes, colours, gaps and hot spots.
#include "target/TargetCursors.h"

#include <QImage>
#include <QTest>

namespace {

// Only alpha 0 counts as transparent, so a faintly blended edge pixel already counts as drawn.
bool IsTransparent(const QImage& image, int x, int y) {
    return qAlpha(image.pixel(x, y)) == 0;
}

// How far from the hot spot the drawing reaches along the diagonal going up-right.
int DiagonalReach(const QImage& image) {
    int reach = 0;
    // The loop runs on past transparent pixels, so the hollow between the centre dot and the ring
    // does not end it and the outermost drawn pixel wins. It stops at d = 15 because 16 + 15 = 31
    // is the last column of a 32 pixel image.
    for (int d = 0; d < 16; ++d)
        if (!IsTransparent(image, 16 + d, 16 - d))
            reach = d;
    return reach;
}

// The comparison covers alpha too. Colours made with qRgb have alpha 255, so blended pixels of the
// same hue are not counted.
int CountColor(const QImage& image, QRgb color) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == color;
    return count;
}

} // namespace

class TestTargetCursors : public QObject {
    Q_OBJECT

private slots:
    void aimingRings_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QRgb>("fill");
        QTest::addColumn<int>("minReach"); // diagonal extent of the ring
        QTest::addColumn<int>("maxReach");
        const QRgb yellow = qRgb(255, 255, 0), red = qRgb(255, 0, 0);
        // The reach is counted in diagonal steps, each about 1.41 pixels long: 9 to 11 steps put
        // the ring's edge roughly 12.7 to 15.6 pixels from the hot spot.
        QTest::newRow("HIT3") << int(crHit3) << yellow << 3 << 5;
        QTest::newRow("HIT6") << int(crHit6) << yellow << 5 << 7;
        QTest::newRow("HIT12") << int(crHit12) << yellow << 9 << 11;
        QTest::newRow("HIT3_C") << int(crHit3Moving) << red << 3 << 5;
        QTest::newRow("HIT6_C") << int(crHit6Moving) << red << 5 << 7;
        QTest::newRow("HIT12_C") << int(crHit12Moving) << red << 9 << 11;
    }
    void aimingRings() {
        QFETCH(int, id);
        QFETCH(QRgb, fill);
        QFETCH(int, minReach);
        QFETCH(int, maxReach);
        // A pixmap's own image format depends on the platform, so the image is brought to one
        // known format before colours are compared.
        const QImage image = CursorImage(id).toImage().convertToFormat(QImage::Format_ARGB32);
        // The size is checked first because the fixed coordinates below, up to 31, rely on it; a
        // failed QCOMPARE leaves the test.
        QCOMPARE(image.size(), QSize(32, 32));
        QCOMPARE(CursorHotSpot(id), QPoint(16, 16));
        QVERIFY(CountColor(image, fill) > 0);
        QVERIFY(CountColor(image, qRgb(0, 0, 0)) > 0);
        // Each ring may hold only its own fill: a yellow ring must have no pure red pixel and a
        // red ring no pure yellow one.
        const QRgb other = fill == qRgb(255, 0, 0) ? qRgb(255, 255, 0) : qRgb(255, 0, 0);
        QCOMPARE(CountColor(image, other), 0);
        const int reach = DiagonalReach(image);
        QVERIFY2(reach >= minReach && reach <= maxReach, qPrintable(QString::number(reach)));
        // Gaps above, below, left and right of the centre dot let the aimed point show.
        for (int d = 3; d < 16; ++d) {
            // Starting at 3 leaves the centre dot room for up to two pixels on each side of the
            // hot spot.
            QVERIFY(IsTransparent(image, 16, 16 - d));
            QVERIFY(IsTransparent(image, 16, 16 + d));
            QVERIFY(IsTransparent(image, 16 - d, 16));
            QVERIFY(IsTransparent(image, 16 + d, 16));
        }
        QVERIFY(!IsTransparent(image, 16, 16)); // the centre dot
    }

    void hit1IsTwoShortStrokes() {
        for (int id : {int(crHit1), int(crHit1Moving)}) {
            const QImage image = CursorImage(id).toImage().convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(CursorHotSpot(id), QPoint(16, 16));
            QVERIFY(IsTransparent(image, 16, 16));
            for (int x : {13, 19}) { // 6 pixels apart, one each side of the hot spot
                // Drawn pixels are counted over the whole column, so a stray pixel above or below
                // the stroke makes the count miss 4 as well.
                int height = 0;
                for (int y = 0; y < 32; ++y)
                    height += !IsTransparent(image, x, y);
                QCOMPARE(height, 4);
            }
        }
    }

    void handsForDraggingTheFace() {
        const QImage open = CursorImage(crPaa).toImage();
        const QImage closed = CursorImage(crGoo).toImage();
        QCOMPARE(CursorHotSpot(crPaa), QPoint(13, 13));
        QCOMPARE(CursorHotSpot(crGoo), QPoint(13, 13));
        QVERIFY(open != closed);
        QVERIFY(IsTransparent(open, 0, 0));
        QVERIFY(CountColor(open.convertToFormat(QImage::Format_ARGB32), qRgb(0, 0, 0)) > 0);
        // The open hand's fingers reach higher than the fist's knuckles.
        auto top = [](const QImage& image) {
            // Rows are scanned from the top, so the first drawn pixel gives the smallest y, and a
            // smaller y is higher up. An empty image gives 32, one past the last row.
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x)
                    if (!IsTransparent(image, x, y))
                        return y;
            return 32;
        };
        QVERIFY(top(open) < top(closed));
    }

    void cursorsAreMadeOnceAndUnknownNumbersGiveTheArrow() {
        // Equal cache keys mean that both calls returned the same pixmap data; a pixmap drawn
        // afresh for the second call would have a key of its own.
        QCOMPARE(TargetCursor(crHit6).pixmap().cacheKey(),
                 TargetCursor(crHit6).pixmap().cacheKey());
        QCOMPARE(TargetCursor(crGoo).hotSpot(), QPoint(13, 13));
        // For an unknown number the two functions differ: CursorImage gives a null pixmap,
        // TargetCursor a usable arrow.
        QVERIFY(CursorImage(7).isNull());
        QCOMPARE(TargetCursor(7).shape(), Qt::ArrowCursor);
    }
};

QTEST_MAIN(TestTargetCursors)
#include "tst_targetcursors.moc"
