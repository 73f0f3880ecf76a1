// Drawing helpers: lines without their last point, the visible area of a
// painter and which circles can touch it.
#include "target/Canvas.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWidget>

namespace {

// Counts only pixels that are exactly black, so a blended grey edge pixel would not be counted.
int DarkPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == QColor(Qt::black);
    return count;
}

// Keeps the visible area its paint saw.
class TAreaWidget : public QWidget {
public:
    // Holds the result of the latest paint in the widget's own coordinates, and stays an empty
    // rectangle until a paint has run.
    QRectF Seen;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Has to be measured here, because the redirection set up by render() is in force only
        // while the widget paints.
        Seen = VisibleArea(painter);
    }
};

} // namespace

class TestCanvas : public QObject {
    Q_OBJECT

private slots:
    void linesLeaveOutTheirLastPoint_data() {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<int>("pixels");
        // The expected count is the larger of the two coordinate differences: with the end point
        // left out, equal ends leave no pixel.
        QTest::newRow("no length") << QPoint(5, 5) << QPoint(5, 5) << 0;
        QTest::newRow("one step") << QPoint(5, 5) << QPoint(6, 5) << 1;
        QTest::newRow("level") << QPoint(2, 5) << QPoint(12, 5) << 10;
        QTest::newRow("upright, backwards") << QPoint(5, 12) << QPoint(5, 2) << 10;
        // From 2 to 9 is seven diagonal steps, one pixel each, with (9, 9) itself left white.
        QTest::newRow("diagonal") << QPoint(2, 2) << QPoint(9, 9) << 7;
    }
    void linesLeaveOutTheirLastPoint() {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(int, pixels);
        QImage image(20, 20, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(QPen(Qt::black, 1));
        DrawLineExcl(painter, from, to);
        painter.end();
        QCOMPARE(DarkPixels(image), pixels);
        // With no length, both ends are the same pixel, which cannot be black and white at once,
        // so the end checks are skipped.
        if (pixels > 0) {
            QCOMPARE(image.pixelColor(from), QColor(Qt::black));
            QCOMPARE(image.pixelColor(to), QColor(Qt::white));
        }
    }

    void visibleAreaFollowsTheTransform() {
        QImage image(200, 100, QImage::Format_RGB32);
        QPainter painter(&image);
        QCOMPARE(VisibleArea(painter), QRectF(0, 0, 200, 100));
        painter.translate(50, 20);
        painter.scale(2, 2);
        // Device x is 50 + 2x, so the image's edges 0 and 200 map back to -25 and 75; likewise y
        // runs from -10 to 40.
        QCOMPARE(VisibleArea(painter), QRectF(-25, -10, 100, 50));
    }

    // A widget painting into its backing store on a screen of pixel ratio 2, or
    // rendered into a picture, sees the whole of what lands on the picture.
    void visibleAreaOfRedirectedPainting_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<QRectF>("visible");
        QTest::newRow("ratio 1") << 1.0 << QPoint() << QRectF(0, 0, 200, 100);
        QTest::newRow("ratio 2") << 2.0 << QPoint() << QRectF(0, 0, 200, 100);
        QTest::newRow("ratio 1.5") << 1.5 << QPoint() << QRectF(0, 0, 200, 100);
        // The picture's corner lies 50 left of and 20 above the widget's, so the area starts at
        // negative coordinates and keeps the picture's size.
        QTest::newRow("at an offset") << 1.0 << QPoint(50, 20) << QRectF(-50, -20, 200, 100);
    }

    void visibleAreaOfRedirectedPainting() {
        QFETCH(qreal, ratio);
        QFETCH(QPoint, offset);
        QFETCH(QRectF, visible);
        TAreaWidget widget;
        widget.resize(200, 100);
        QImage image(QSize(200, 100) * ratio, QImage::Format_RGB32);
        // Makes the enlarged image count as 200 x 100 logical units; at ratio 2 it has 400 x 200
        // pixels.
        image.setDevicePixelRatio(ratio);
        widget.render(&image, offset);
        QCOMPARE(widget.Seen, visible);
    }

    void circlesThatCanTouchTheArea_data() {
        QTest::addColumn<QPointF>("centre");
        QTest::addColumn<double>("radius");
        QTest::addColumn<bool>("meets");
        // The area is 100 x 100 from the origin; pens reach 4.5 to either side.
        QTest::newRow("inside") << QPointF(50, 50) << 20.0 << true;
        // The corners are about 70.7 from the centre. The pen's inner edge is at 80 - 4.5 = 75.5,
        // beyond them; at radius 74 it is at 69.5 and touches them.
        QTest::newRow("around the whole area") << QPointF(50, 50) << 80.0 << false;
        QTest::newRow("just around the corners") << QPointF(50, 50) << 74.0 << true;
        // The outer reach is -30 + 24 + 4.5 = -1.5, just short of the left edge; radius 27 gets to
        // 1.5.
        QTest::newRow("beside, out of reach") << QPointF(-30, 50) << 24.0 << false;
        QTest::newRow("beside, pen reaching in") << QPointF(-30, 50) << 27.0 << true;
        QTest::newRow("far, crossing the area") << QPointF(500, 50) << 450.0 << true;
    }
    void circlesThatCanTouchTheArea() {
        QFETCH(QPointF, centre);
        QFETCH(double, radius);
        QFETCH(bool, meets);
        QCOMPARE(CircleMeetsArea(centre, radius, 4.5, QRectF(0, 0, 100, 100)), meets);
    }
};

QTEST_MAIN(TestCanvas)
#include "tst_canvas.moc"
