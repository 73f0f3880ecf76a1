// The face painter: ring colours by scheme, ring count, X ring, centre cross and grid.
#include "target/Face.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <cstdint>

namespace {

const QColor Background(192, 220, 192);
const QColor Yellow(255, 255, 0);
const QColor Red(255, 0, 0);
const QColor Blue(64, 64, 255);
const QColor Black(0, 0, 0);
const QColor White(255, 255, 255);

// A face of radius 200 pixels (size 100, zoom 4: 20 pixels per ring) drawn on a
// 440 x 440 image around (220, 220).
struct TFaceImage {
    QImage image{440, 440, QImage::Format_RGB32};
    QPoint center{220, 220};

    explicit TFaceImage(std::uint8_t scheme, int ringCount = 10, bool xTen = true, int size = 100,
                        int zoom = 4, bool grid = false, bool onPage = false) {
        image.fill(Background);
        QPainter painter(&image);
        painter.setPen(QPen(QColor(200, 0, 0), 1));
        painter.setBrush(QColor(10, 20, 30));
        TFace face(&painter);
        face.ColorScheme = scheme;
        face.SetSize(size);
        face.SetZoom(zoom);
        face.SetRingCount(static_cast<std::uint8_t>(ringCount));
        face.SetXTen(xTen);
        face.Draw(center, onPage);
        if (grid)
            face.DrawGrid(center);
    }
    // The pixel d to the right of the centre, 3 rows above it (clear of the cross).
    QColor At(int d) const { return image.pixelColor(center + QPoint(d, -3)); }
    QColor Pixel(int dx, int dy) const { return image.pixelColor(center + QPoint(dx, dy)); }
    bool AnyOf(const QColor& color, int fromD, int toD) const {
        for (int d = fromD; d <= toD; ++d)
            if (Pixel(d, 0) == color)
                return true;
        return false;
    }
};

// Sample distances from the centre, one inside each ring: X, 10, 9, ..., 1, outside.
const int RingSamples[] = {5, 15, 30, 50, 70, 90, 110, 130, 150, 170, 190, 210};

} // namespace

class TestFace : public QObject {
    Q_OBJECT

private slots:
    void ringColors_data() {
        QTest::addColumn<int>("scheme");
        QTest::addColumn<QList<QColor>>("expected");
        QTest::newRow("normal") << 1
                                << QList<QColor>{Yellow, Yellow, Yellow, Red,   Red,   Blue,
                                                 Blue,   Black,  Black,  White, White, Background};
        const QColor paleYellow(255, 251, 240), palePink(255, 200, 200), paleBlue(166, 202, 240),
            silver(192, 192, 192);
        QTest::newRow("pale") << 2 << QList<QColor>{paleYellow, paleYellow, paleYellow, palePink,
                                                    palePink,   paleBlue,   paleBlue,   silver,
                                                    silver,     White,      White,      Background};
        QTest::newRow("outline shows the ground") << 0 << QList<QColor>(12, Background);
        // Any other scheme fills every ring with the painter's brush.
        QList<QColor> brushed(11, QColor(10, 20, 30));
        brushed << Background;
        QTest::newRow("typed colour 254") << 254 << brushed;
    }
    void ringColors() {
        QFETCH(int, scheme);
        QFETCH(QList<QColor>, expected);
        const TFaceImage face(static_cast<std::uint8_t>(scheme));
        for (int i = 0; i < 12; ++i)
            QCOMPARE(face.At(RingSamples[i]), expected[i]);
    }

    void outlinesByScheme() {
        // Outline scheme: white circles on the ground.
        QVERIFY(TFaceImage(0).AnyOf(White, 97, 103));
        // Typed colours: circles in the painter's pen colour.
        QVERIFY(TFaceImage(254).AnyOf(QColor(200, 0, 0), 97, 103));
        // Normal scheme: circle 7 (edge of ring 4) is white, circle 6 black.
        const TFaceImage normal(1);
        QVERIFY(normal.AnyOf(White, 137, 143));
        QVERIFY(normal.AnyOf(Black, 117, 123));
    }

    void ringCountTwoDrawsOnlyTheInnerRings() {
        const TFaceImage face(1, 2);
        QCOMPARE(face.At(30), Yellow);     // 9 ring
        QCOMPARE(face.At(50), Background); // 8 ring not drawn
        QCOMPARE(face.At(190), Background);
    }

    void xTenOffDrawsNoXRing() {
        const TFaceImage withX(1, 10, true);
        const TFaceImage withoutX(1, 10, false);
        QVERIFY(withX.AnyOf(Black, 8, 12)); // the X ring's outline at radius 10
        QVERIFY(!withoutX.AnyOf(Black, 3, 17));
        QCOMPARE(withoutX.At(5), Yellow);
        // The cross takes its length from the last circle: 10 div 10 with the
        // X ring, the 10 ring's 20 div 10 without it.
        QCOMPARE(withX.Pixel(1, 0), Black);
        QCOMPARE(withX.Pixel(2, 0), Yellow);
        QCOMPARE(withoutX.Pixel(2, 0), Black);
        QCOMPARE(withoutX.Pixel(0, 2), Black);
        QCOMPARE(withoutX.Pixel(3, 0), Yellow);
    }

    void centreCross_data() {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<bool>("onPage");
        QTest::addColumn<int>("first"); // leftmost cross pixel relative to the centre
        QTest::addColumn<int>("last");  // rightmost
        QTest::newRow("zoom 2 on screen: the centre pixel") << 2 << false << 0 << 0;
        QTest::newRow("zoom 2 on a page: nothing") << 2 << true << 1 << 0;
        QTest::newRow("zoom 10 on screen") << 10 << false << -3 << 3;
        QTest::newRow("zoom 10 on a page: one pixel shorter") << 10 << true << -3 << 2;
    }
    void centreCross() {
        QFETCH(int, zoom);
        QFETCH(bool, onPage);
        QFETCH(int, first);
        QFETCH(int, last);
        QImage image(1500, 1500, QImage::Format_RGB32);
        image.fill(Background);
        QPainter painter(&image);
        TFace face(&painter);
        face.ColorScheme = 1;
        face.SetSize(120);
        face.SetZoom(zoom);
        const QPoint c(750, 750);
        face.Draw(c, onPage);
        painter.end();
        for (int d = -5; d <= 5; ++d) {
            const bool inCross = d >= first && d <= last;
            QCOMPARE(image.pixelColor(c + QPoint(d, 0)), inCross ? Black : Yellow);
            QCOMPARE(image.pixelColor(c + QPoint(0, d)), inCross ? Black : Yellow);
        }
    }

    void gridLinesEveryThirtyDegrees() {
        const TFaceImage face(1, 10, true, 100, 4, true);
        // c = 400, g = nearest(400 / tan 60) = 231: the 60-degree lines pass 57.75
        // pixels aside at 100 pixels up.
        QCOMPARE(face.Pixel(0, -100), White);
        QCOMPARE(face.Pixel(100, 0), White);
        auto whiteNear = [&](int dx, int dy, bool alongX) {
            for (int k = -1; k <= 1; ++k)
                if (face.Pixel(dx + (alongX ? k : 0), dy + (alongX ? 0 : k)) == White)
                    return true;
            return false;
        };
        QVERIFY(whiteNear(58, -100, true));  // 1 o'clock
        QVERIFY(whiteNear(-58, -100, true)); // 11 o'clock
        QVERIFY(whiteNear(100, 58, false));  // 4 o'clock
        QVERIFY(whiteNear(100, -58, false)); // 2 o'clock
        // Between the lines the rings show; without the grid the lines are gone.
        QCOMPARE(face.Pixel(30, -100), Blue);
        QCOMPARE(TFaceImage(1).Pixel(0, -90), Blue);
        QCOMPARE(face.Pixel(0, -90), White);
    }
};

QTEST_MAIN(TestFace)
#include "tst_face.moc"
