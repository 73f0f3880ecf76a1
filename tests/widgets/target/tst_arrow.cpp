// The arrow mark painter: hole radius, fill, nock strokes, exception squares and
// the inverting outline.
#include "target/Arrow.h"
#include "target/Canvas.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <QTest>

#include <cstdint>

namespace {

const QColor Ground(192, 220, 192);
const QPoint Mark(50, 50);

// Draws one mark at (50, 50) on a 100 x 100 image and returns the image.
QImage DrawMark(const QColor& color, int scale, int nock, std::uint8_t counted,
                int* radius = nullptr, const QImage* onto = nullptr) {
    QImage image = onto ? *onto : QImage(100, 100, QImage::Format_RGB32);
    if (!onto)
        image.fill(Ground);
    QPainter painter(&image);
    TArrow arrow(&painter, 6, scale);
    arrow.SetColor(color);
    arrow.Draw(Mark, nock, counted);
    if (radius)
        *radius = arrow.Radius;
    return image;
}

QColor At(const QImage& image, int dx, int dy) {
    return image.pixelColor(Mark + QPoint(dx, dy));
}

} // namespace

class TestArrow : public QObject {
    Q_OBJECT

private slots:
    void holeRadius_data() {
        QTest::addColumn<int>("divisor");
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("radius");
        QTest::newRow("size 120 zoom 2") << 6 << 24 << 2;
        QTest::newRow("size 120 zoom 10") << 6 << 120 << 10;
        QTest::newRow("size 120 zoom 16") << 6 << 192 << 16;
        QTest::newRow("tiny face keeps 2") << 6 << 5 << 2;
        QTest::newRow("divisor 8") << 8 << 120 << 7;
    }
    void holeRadius() {
        QFETCH(int, divisor);
        QFETCH(int, scale);
        QFETCH(int, radius);
        QImage image(10, 10, QImage::Format_RGB32);
        QPainter painter(&image);
        TArrow arrow(&painter, divisor, scale);
        arrow.Draw({5, 5}, 0, 1);
        QCOMPARE(arrow.Radius, radius);
    }

    void holeIsFilledWithinItsRadius() {
        int radius = 0;
        const QImage image = DrawMark(QColor(0, 255, 255), 96, 0, 1, &radius); // r = 8, no nock
        QCOMPARE(radius, 8);
        QCOMPARE(At(image, 0, 0), QColor(0, 255, 255));
        QCOMPARE(At(image, 5, 5), QColor(0, 255, 255));
        QCOMPARE(At(image, 8, 0), QColor(Qt::black)); // outline
        QCOMPARE(At(image, 10, 0), Ground);
        QCOMPARE(At(image, 7, 7), Ground); // a round hole, not a square
    }

    void nockStrokeOnlyFromRadiusTen_data() {
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<QColor>("stroke");
        QTest::newRow("green") << QColor(0, 255, 0) << QColor(255, 255, 0);
        QTest::newRow("purple") << QColor(128, 0, 128) << QColor(255, 0, 0);
        QTest::newRow("blue") << QColor(0, 0, 255) << QColor(166, 202, 240);
        QTest::newRow("white") << QColor(255, 255, 255) << QColor(0, 0, 0);
        QTest::newRow("cyan") << QColor(0, 255, 255) << QColor(0, 0, 0);
    }
    void nockStrokeOnlyFromRadiusTen() {
        QFETCH(QColor, fill);
        QFETCH(QColor, stroke);
        int radius = 0;
        const QImage nine = DrawMark(fill, 108, 0, 1, &radius);
        QCOMPARE(radius, 9);
        QCOMPARE(At(nine, 0, 0), fill);
        const QImage ten = DrawMark(fill, 120, 0, 1, &radius);
        QCOMPARE(radius, 10);
        QCOMPARE(At(ten, 0, 0), stroke);
    }

    void nockOrientation_data() {
        // Radius 10: h = 5, k = 4. Points on the stroke and off it.
        QTest::addColumn<int>("nock");
        QTest::addColumn<QPoint>("on");
        QTest::addColumn<QPoint>("off");
        QTest::newRow("0 upright") << 0 << QPoint(0, -4) << QPoint(-4, 0);
        QTest::newRow("1 rising") << 1 << QPoint(3, -3) << QPoint(-3, -3);
        QTest::newRow("2 level") << 2 << QPoint(-4, 0) << QPoint(0, -4);
        QTest::newRow("3 falling") << 3 << QPoint(-3, -3) << QPoint(3, -3);
    }
    void nockOrientation() {
        QFETCH(int, nock);
        QFETCH(QPoint, on);
        QFETCH(QPoint, off);
        const QColor green(0, 255, 0), yellow(255, 255, 0);
        const QImage image = DrawMark(green, 120, nock, 1);
        QCOMPARE(At(image, on.x(), on.y()), yellow);
        QCOMPARE(At(image, off.x(), off.y()), green);
        // The stroke stays within h of the centre.
        QCOMPARE(At(image, 0, -7), green);
        QCOMPARE(At(image, -7, 0), green);
    }

    // An upright stroke runs from (x, y - h) up to but not including (x, y + h),
    // a level one likewise across: 2h pixels, its last one included.
    void straightStrokesRunTheirWholeLength_data() {
        QTest::addColumn<int>("nock");
        QTest::addColumn<QPoint>("first"); // offsets of the stroke's ends at radius 10 (h = 5)
        QTest::addColumn<QPoint>("last");
        QTest::newRow("upright") << 0 << QPoint(0, -5) << QPoint(0, 4);
        QTest::newRow("level") << 2 << QPoint(-5, 0) << QPoint(4, 0);
    }
    void straightStrokesRunTheirWholeLength() {
        QFETCH(int, nock);
        QFETCH(QPoint, first);
        QFETCH(QPoint, last);
        const QColor yellow(255, 255, 0);
        const QImage image = DrawMark(QColor(0, 255, 0), 120, nock, 1);
        // The stroke is two pixels wide: the line's own pixel and the one before it.
        const QPoint across = first.x() == 0 ? QPoint(-1, 0) : QPoint(0, -1);
        for (QPoint end : {first, last}) {
            QCOMPARE(At(image, end.x(), end.y()), yellow);
            QCOMPARE(At(image, end.x() + across.x(), end.y() + across.y()), yellow);
        }
        const QPoint beyond = last + (last - first) / (last - first).manhattanLength();
        QVERIFY(At(image, beyond.x(), beyond.y()) != yellow);
    }

    void unknownNockDrawsNoStroke() {
        const QImage image = DrawMark(QColor(0, 255, 0), 120, 4, 1);
        QCOMPARE(At(image, 0, 0), QColor(0, 255, 0));
    }

    void exceptionShotIsASquareWithoutNock() {
        int radius = 0;
        const QImage square = DrawMark(QColor(0, 255, 0), 120, 0, 0, &radius);
        QCOMPARE(radius, 10);
        QCOMPARE(At(square, 0, 0), QColor(0, 255, 0));  // no stroke
        QCOMPARE(At(square, 8, 8), QColor(0, 255, 0));  // a corner a circle would not reach
        QCOMPARE(At(square, 10, 3), QColor(Qt::black)); // outline at half-side 10
        QCOMPARE(At(square, 12, 0), Ground);
        QCOMPARE(At(DrawMark(QColor(0, 255, 0), 120, 0, 1), 8, 8), Ground);
    }

    void otherCountedValuesDrawNothing() {
        QImage ground(100, 100, QImage::Format_RGB32);
        ground.fill(Ground);
        int radius = 0;
        QCOMPARE(DrawMark(QColor(0, 255, 0), 120, 0, 2, &radius), ground);
        QCOMPARE(radius, 10);
    }

    void invertingOutlineDrawnTwiceRestores_data() {
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("counted");
        QTest::addColumn<bool>("hasInside"); // large enough to have pixels inside the outline
        QTest::newRow("small hole") << 24 << 1 << false;
        QTest::newRow("hole with nock") << 120 << 1 << true;
        QTest::newRow("exception square") << 120 << 0 << true;
    }
    void invertingOutlineDrawnTwiceRestores() {
        QFETCH(int, scale);
        QFETCH(int, counted);
        QFETCH(bool, hasInside);
        QImage ground(100, 100, QImage::Format_RGB32);
        ground.fill(Ground);
        // Stripes, so that the inversion is tested on more than one colour.
        for (int y = 0; y < 100; y += 4)
            for (int x = 0; x < 100; ++x)
                ground.setPixelColor(x, y, QColor(255, 0, 0));
        const QImage once =
            DrawMark(ColorNone, scale, 1, static_cast<std::uint8_t>(counted), nullptr, &ground);
        QVERIFY(once != ground);
        // Outline only: the inside keeps the ground away from the nock stroke.
        if (hasInside)
            QCOMPARE(At(once, 2, 3), At(ground, 2, 3));
        // The outline pixels are the inverse of the ground.
        const int r = TArrow::HoleRadius(6, scale);
        const QColor g = At(ground, r, 0);
        QCOMPARE(At(once, r, 0), QColor(255 - g.red(), 255 - g.green(), 255 - g.blue()));
        const QImage twice =
            DrawMark(ColorNone, scale, 1, static_cast<std::uint8_t>(counted), nullptr, &once);
        QCOMPARE(twice, ground);
    }

    void vectorSurfacesDrawAPlainOutline() {
        QByteArray svg;
        QBuffer buffer(&svg);
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize({100, 100});
        generator.setViewBox(QRect(0, 0, 100, 100));
        {
            QPainter painter(&generator);
            QVERIFY(!CanInvert(painter));
            TArrow arrow(&painter, 6, 120);
            arrow.SetColor(ColorNone);
            arrow.Draw(Mark, 5, 1);
        }
        QImage rendered(100, 100, QImage::Format_RGB32);
        rendered.fill(Qt::white);
        QPainter painter(&rendered);
        QSvgRenderer(svg).render(&painter);
        painter.end();
        // A dark ring at radius 10, nothing inside it.
        auto darkNear = [&](int dx, int dy) {
            for (int k = -1; k <= 1; ++k)
                if (qGray(rendered.pixel(Mark + QPoint(dx + k, dy))) < 128)
                    return true;
            return false;
        };
        QVERIFY(darkNear(10, 0));
        QVERIFY(darkNear(-10, 0));
        QCOMPARE(At(rendered, 0, 0), QColor(Qt::white));
    }
};

QTEST_MAIN(TestArrow)
#include "tst_arrow.moc"
