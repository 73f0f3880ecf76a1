// The hit analyzer over a target: its results per end, the pale face while it
// exists, and the inverting circles it draws on screen and on pages.
#include "views/HitAnalyzer.h"

#include "target/Canvas.h"
#include "target/Target.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>
#include <QTest>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// A target showing a loaded record that holds the given shots.
void ShowShots(TTarget& target, int shotsPerEnd, int ends, const std::vector<TPoint>& positions) {
    target.SetScoreSize(shotsPerEnd, ends);
    TShootRec rec;
    rec.SetGridSize(shotsPerEnd, ends);
    rec.Memo.RecordKind = Practice;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        TArrowPosRec& a = rec.Arrows[i + 1];
        a.Index = static_cast<int>(i + 1);
        a.PosX = positions[i].x;
        a.PosY = positions[i].y;
        a.Counted = 1;
    }
    target.SetRecord(rec);
    target.SetShotCount(static_cast<int>(positions.size()));
}

// NOT(pen XOR ground), the colour the inverting pen leaves.
QRgb Inverted(QRgb pen, QRgb ground) {
    return qRgb(~(qRed(pen) ^ qRed(ground)) & 0xFF, ~(qGreen(pen) ^ qGreen(ground)) & 0xFF,
                ~(qBlue(pen) ^ qBlue(ground)) & 0xFF);
}

// Pixels whose distance from c lies within [from, to].
std::vector<QPoint> Annulus(QPoint c, double from, double to) {
    std::vector<QPoint> points;
    const int r = static_cast<int>(std::ceil(to));
    for (int y = -r; y <= r; ++y)
        for (int x = -r; x <= r; ++x) {
            const double d = std::hypot(x, y);
            if (d >= from && d <= to)
                points.push_back(c + QPoint(x, y));
        }
    return points;
}

const std::vector<TPoint> Example{{100, 100}, {300, 100}, {200, 400}};

} // namespace

class TestHitAnalyzer : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TTarget> Target;
    std::unique_ptr<THitAnalyzer> Analyzer;

    // A page analyzer for a face of size 200 at (150, 150) on `canvas`.
    std::unique_ptr<THitAnalyzer> PageAnalyzer(QPainter* canvas, int endNo = 6) {
        TPvTarget page;
        page.Target = Target.get();
        page.Canvas = canvas;
        page.Layout.Center = {150, 150};
        page.Layout.FaceSize = 200;
        page.Layout.FaceZoom = 1;
        page.Layout.EndNo = endNo;
        page.MarkRadius = 5;
        return std::make_unique<THitAnalyzer>(page);
    }

private slots:
    void init() {
        Target = std::make_unique<TTarget>();
        Target->resize(400, 400);
        Target->SetFaceSize(120);
        Target->SetFaceZoom(2);
        Target->SetFaceCenter(QPoint(200, 200));
        connect(Target.get(), &TTarget::OnDrawReady, Target.get(), [this] {
            if (Analyzer)
                Analyzer->Draw();
        });
    }
    void cleanup() {
        Analyzer.reset();
        Target.reset();
    }

    void resultsPerEndInBothModes() {
        ShowShots(*Target, 6, 6, Example);
        Analyzer = std::make_unique<THitAnalyzer>(Target.get());
        QCOMPARE(Analyzer->AnalyzeData().size(), std::size_t(7));
        Analyzer->SetCalcMode(CalcTotal);
        QCOMPARE(Analyzer->GetCalcMode(), CalcTotal);
        const TAnalyzeData& total = Analyzer->AnalyzeData()[1];
        QCOMPARE(total.Center, (TPoint{200, 200}));
        QCOMPARE(total.FitScore, 27.0);
        QVERIFY(std::abs(total.ShotValueSum - 23.96) < 0.005);
        QVERIFY(std::abs(total.Sigma - 115.30) < 0.005);
        QVERIFY(std::abs(total.Direction - 1.499) < 0.001);

        // End mode: shot 8 of 6 per end covers shots 7 and 8 and lands in element 2.
        ShowShots(*Target, 6, 6,
                  {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 0}, {300, 0}});
        Analyzer->SetCalcMode(CalcEnd);
        QCOMPARE(Analyzer->AnalyzeData()[2].Center, (TPoint{200, 0}));
        QCOMPARE(Analyzer->AnalyzeData()[1].Center, (TPoint{0, 0}));
        Analyzer->SetCalcMode(CalcTotal);
        QCOMPARE(Analyzer->AnalyzeData()[2].Center, (TPoint{50, 0}));
    }

    void faceIsPaleWhileTheAnalyzerExists() {
        QCOMPARE(Target->FaceColor(), 1);
        Analyzer = std::make_unique<THitAnalyzer>(Target.get());
        QCOMPARE(Target->FaceColor(), 2);
        Analyzer.reset();
        QCOMPARE(Target->FaceColor(), 1);
        // A page analyzer leaves the target on the screen as it is.
        QPainter* none = nullptr;
        auto page = PageAnalyzer(none);
        QCOMPARE(Target->FaceColor(), 1);
        page.reset();
        QCOMPARE(Target->FaceColor(), 1);
    }

    void circlesAppearAndVanishAgain() {
        ShowShots(*Target, 6, 6, Example);
        const QImage plain = Target->grab().toImage();
        Analyzer = std::make_unique<THitAnalyzer>(Target.get());
        Analyzer->SetCalcMode(CalcTotal);
        const QImage withCircles = Target->grab().toImage();
        Analyzer.reset();
        QCOMPARE(Target->grab().toImage(), plain);
        Target->SetFaceColor(2);
        const QImage pale = Target->grab().toImage();
        QVERIFY(pale != plain);
        // The group centre (200, 200) is drawn 24 pixels right of and above the face
        // centre; its 99 % circle has radius FaceLenToPixel(346) = 42, its 50 % circle 16.
        const QPoint centre(224, 176);
        int onCircles = 0;
        for (const QPoint& p : Annulus(centre, 41, 43))
            onCircles += withCircles.pixel(p) != pale.pixel(p);
        QVERIFY(onCircles > 50);
        for (const QPoint& p : Annulus(centre, 22, 36))
            QCOMPARE(withCircles.pixel(p), pale.pixel(p));
        // The cross (the pixels next to the middle are drawn by both of its lines).
        QVERIFY(withCircles.pixel(centre - QPoint(2, 0)) != pale.pixel(centre - QPoint(2, 0)));
    }

    void inverseOfModeColourAndDrawingTwiceRestores_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QRgb>("color");
        QTest::newRow("total") << int(CalcTotal) << qRgb(127, 255, 212);
        QTest::newRow("end") << int(CalcEnd) << qRgb(255, 105, 180);
    }
    void inverseOfModeColourAndDrawingTwiceRestores() {
        QFETCH(int, mode);
        QFETCH(QRgb, color);
        ShowShots(*Target, 6, 6, Example);
        QImage ground(300, 300, QImage::Format_RGB32);
        ground.fill(qRgb(255, 251, 240));
        for (int y = 0; y < 300; y += 3)
            for (int x = 0; x < 300; ++x)
                ground.setPixel(x, y, qRgb(166, 202, 240));
        QImage image = ground;
        QPainter painter(&image);
        auto page = PageAnalyzer(&painter, 1);
        page->SetCalcMode(static_cast<std::uint8_t>(mode));
        page->Draw();
        painter.end();
        QVERIFY(image != ground);
        // Centre (170, 130); 99 % radius 35, 50 % radius 14, pen width 5; cross half-length 2.
        const QPoint centre(170, 130);
        int changed = 0;
        for (const QPoint& p : Annulus(centre, 0, 40)) {
            if (image.pixel(p) == ground.pixel(p))
                continue;
            ++changed;
            QCOMPARE(image.pixel(p), Inverted(color, ground.pixel(p)));
        }
        QVERIFY(changed > 100);
        for (const QPoint& p : Annulus(centre, 19, 30))
            QCOMPARE(image.pixel(p), ground.pixel(p));
        for (const QPoint& p : Annulus(centre, 45, 60))
            QCOMPARE(image.pixel(p), ground.pixel(p));
        QVERIFY(image.pixel(centre + QPoint(35, 0)) != ground.pixel(centre + QPoint(35, 0)));

        painter.begin(&image);
        page->Draw();
        painter.end();
        QCOMPARE(image, ground);
    }

    void penWidthFollowsTheHoleRadius() {
        QCOMPARE(THitAnalyzer::CirclePenWidth(2), 3);
        QCOMPARE(THitAnalyzer::CirclePenWidth(5), 5);
        QCOMPARE(THitAnalyzer::CirclePenWidth(16), 9);
        // A live analyzer takes the hole radius of the target's last paint: 16 at zoom 16.
        Target->resize(1200, 1200);
        Target->SetFaceCenter(QPoint(600, 600));
        ShowShots(*Target, 6, 6, Example);
        Target->SetFaceZoom(16);
        Target->grab();
        QCOMPARE(Target->HoleRadius(), 16);
        Analyzer = std::make_unique<THitAnalyzer>(Target.get());
        Analyzer->SetCalcMode(CalcTotal);
        const QImage withCircles = Target->grab().toImage();
        Analyzer.reset();
        Target->SetFaceColor(2);
        const QImage pale = Target->grab().toImage();
        // Group centre at pixel (792, 408); the 50 % circle (radius 131) starts its
        // first dash at its rightmost point. A 9-pixel pen whose edges fall on pixel
        // centres covers 9 or 10 pixels across.
        int across = 0;
        for (int x = 900; x <= 950; ++x)
            across += withCircles.pixel(x, 408) != pale.pixel(x, 408);
        QVERIFY2(across == 9 || across == 10, qPrintable(QString::number(across)));
    }

    void exceptionShotsOnlyDrawNothing() {
        ShowShots(*Target, 6, 6, Example);
        for (int i = 1; i <= 3; ++i)
            Target->Record().Arrows[i].Counted = 0;
        QImage image(300, 300, QImage::Format_RGB32);
        image.fill(Qt::white);
        const QImage ground = image;
        QPainter painter(&image);
        auto page = PageAnalyzer(&painter);
        page->SetCalcMode(CalcTotal);
        QCOMPARE(page->AnalyzeData()[1].Sigma, 0.0);
        page->Draw();
        painter.end();
        QCOMPARE(image, ground);
    }

    void pageInEndModeShowsItsEndOnly() {
        ShowShots(*Target, 3, 4, {{0, 0}, {100, 0}, {200, 0}, {0, 300}, {0, 500}});
        QImage image(300, 300, QImage::Format_RGB32);
        image.fill(Qt::white);
        const QImage ground = image;
        QPainter painter(&image);
        // End 3 has no shots: nothing to show (its range would reach back into end 2).
        auto empty = PageAnalyzer(&painter, 3);
        empty->SetCalcMode(CalcEnd);
        empty->Draw();
        QCOMPARE(image, ground);
        // End 2 shows its shots 4 and 5: centre (0, 400), drawn 40 pixels above the face centre.
        auto second = PageAnalyzer(&painter, 2);
        second->SetCalcMode(CalcEnd);
        second->Draw();
        painter.end();
        QCOMPARE(second->AnalyzeData()[2].Center, (TPoint{0, 400}));
        QVERIFY(image.pixel(148, 110) != ground.pixel(148, 110)); // the centre cross
    }

    void markedEndIsDrawn() {
        // End 1 grouped left of the centre, end 2 right of it.
        ShowShots(*Target, 3, 2,
                  {{-300, 0}, {-300, 200}, {-300, -200}, {300, 0}, {300, 200}, {300, -200}});
        Analyzer = std::make_unique<THitAnalyzer>(Target.get());
        Analyzer->SetCalcMode(CalcEnd);
        Target->SetSelShot(2);
        Target->SetSelEnd(1);
        const QImage marked = Target->grab().toImage();
        QCOMPARE(Analyzer->AnalyzeData()[2].Center, (TPoint{300, 0}));
        Analyzer.reset();
        Target->SetFaceColor(2);
        const QImage pale = Target->grab().toImage();
        // The cross of end 1's centre (pixel (164, 200)) is drawn; end 2's (236, 200) is not.
        QVERIFY(marked.pixel(162, 200) != pale.pixel(162, 200));
        QCOMPARE(marked.pixel(234, 200), pale.pixel(234, 200));
    }

    void vectorPagesGetPlainCircles() {
        ShowShots(*Target, 6, 6, Example);
        QByteArray svg;
        QBuffer buffer(&svg);
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize({300, 300});
        {
            QPainter painter(&generator);
            auto page = PageAnalyzer(&painter, 1);
            page->SetCalcMode(CalcEnd);
            page->Draw();
        }
        QVERIFY(svg.contains("#ff69b4"));
    }
};

QTEST_MAIN(TestHitAnalyzer)
#include "tst_hitanalyzer.moc"
