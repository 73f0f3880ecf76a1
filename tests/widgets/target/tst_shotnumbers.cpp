// Shot numbers beside the marks: drawn wherever any of a number reaches the
// surface, also when its mark lies just off it.
#include "target/Canvas.h"
#include "target/Target.h"
#include "target/TargetCursors.h"

#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

// `shots` shots at the face centre, drawn by a 200 x 200 target whose face centre
// is at (centreX, 100) on a picture of the given pixel ratio: every mark and
// number at the same place.
QImage Render(int centreX, bool numbers, int shots = 11, qreal ratio = 1) {
    TShootRec rec;
    rec.Memo.RecordKind = Game;
    rec.SetGridSize(shots, 1);
    for (int i = 1; i <= shots; ++i)
        rec.PlaceArrow(i, {0, 0});
    rec.ShotCount = shots;
    TTarget target;
    target.resize(200, 200);
    target.SetColor(MoneyGreen);
    target.SetFaceSize(120);
    target.SetFaceZoom(2);
    target.SetScoreSize(shots, 1);
    target.SetRecord(rec);
    target.SetFaceCenter(QPoint(centreX, 100));
    target.SetShowArrowIndex(numbers);
    QImage image(QSize(200, 200) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    target.render(&image);
    return image;
}

int DifferingPixels(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

} // namespace

class TestShotNumbers : public QObject {
    Q_OBJECT

private slots:
    void numbersReachingTheSurfaceAreDrawn_data() {
        QTest::addColumn<int>("centreX");
        QTest::addColumn<bool>("seen");
        QTest::newRow("mark on the surface") << 50 << true;
        QTest::newRow("mark off the left edge, number reaching in") << -6 << true;
        QTest::newRow("mark and number off the left edge") << -60 << false;
    }

    void numbersReachingTheSurfaceAreDrawn() {
        QFETCH(int, centreX);
        QFETCH(bool, seen);
        const int differing = DifferingPixels(Render(centreX, true), Render(centreX, false));
        QCOMPARE(differing > 0, seen);
    }

    // Each number is grey text of 8 points in the target's font, its box's left
    // edge at the mark's x + o - 1 and its top at the mark's y - o - height + 2,
    // drawn after the numbers before it: the same pixels as the text drawn there.
    void numbersAreGreyTextBesideTheMark_data() {
        QTest::addColumn<int>("shots");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("one digit") << 1 << 1.0;
        QTest::newRow("two digits") << 12 << 1.0;
        QTest::newRow("three digits") << 108 << 1.0;
        QTest::newRow("four digits") << 1002 << 1.0;
        // On a screen or picture of another pixel ratio the whole target is drawn on.
        QTest::newRow("three digits, pixel ratio 2") << 108 << 2.0;
        QTest::newRow("two digits, pixel ratio 1.5") << 12 << 1.5;
    }

    void numbersAreGreyTextBesideTheMark() {
        QFETCH(int, shots);
        QFETCH(qreal, ratio);
        QImage expected = Render(100, false, shots, ratio);
        {
            QPainter painter(&expected);
            QFont font = TTarget().font();
            font.setPointSize(8);
            const QFontMetrics metrics(font);
            const int o = CursorOffset(CursorForZoom(2, false));
            painter.setFont(font);
            painter.setPen(QColor(128, 128, 128));
            for (int i = 1; i <= shots; ++i)
                painter.drawText(
                    QPoint(100 + o - 1, 100 - o - metrics.height() + 2 + metrics.ascent()),
                    QString::number(i));
        }
        QCOMPARE(Render(100, true, shots, ratio), expected);
    }
};

QTEST_MAIN(TestShotNumbers)
#include "tst_shotnumbers.moc"
