// The target's full repaint (face, 1152 marks, analyzer overlay) against plain
// QPainter drawing of the same circles and the same number of ellipses.
#include "BenchApplication.h"
#include "model/HitDataType.h"
#include "target/Canvas.h"
#include "target/Face.h"
#include "target/Target.h"
#include "views/HitAnalyzer.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int Side = 800;
constexpr int ShotsPerEnd = 12;
constexpr int Ends = 96;
constexpr int FaceSize = 120;
constexpr int FaceZoom = 16;
const QPoint Centre(Side / 2, Side / 2);

// A loose group around the centre (250 face units per axis), the same every run.
std::vector<TPoint> GroupPositions() {
    std::mt19937 random(20240601);
    std::normal_distribution<double> spread(0, 250);
    std::vector<TPoint> positions;
    for (int i = 0; i < ShotsPerEnd * Ends; ++i)
        positions.push_back({static_cast<int>(std::lround(spread(random))),
                             static_cast<int>(std::lround(spread(random)))});
    return positions;
}

TShootRec FullRecord() {
    TShootRec rec;
    rec.SetGridSize(ShotsPerEnd, Ends);
    rec.Memo.RecordKind = Practice;
    const std::vector<TPoint> positions = GroupPositions();
    for (std::size_t i = 0; i < positions.size(); ++i)
        rec.PlaceArrow(static_cast<int>(i + 1), positions[i]);
    return rec;
}

// A document window's target: 800 x 800, zoom 16, the whole record shown and
// the analyzer drawing after every paint.
struct TTargetScene {
    TTarget Target;
    std::unique_ptr<THitAnalyzer> Analyzer;

    TTargetScene() {
        Target.resize(Side, Side);
        Target.SetColor(MoneyGreen);
        Target.SetKnockColor(ColorNone);
        Target.SetFaceSize(FaceSize);
        Target.SetFaceZoom(FaceZoom);
        Target.SetFaceCenter(Centre);
        Target.SetScoreSize(ShotsPerEnd, Ends);
        Target.SetRecord(FullRecord());
        Analyzer = std::make_unique<THitAnalyzer>(&Target);
        Analyzer->SetCalcMode(CalcTotal);
        QObject::connect(&Target, &TTarget::OnDrawReady, [this] { Analyzer->Draw(); });
    }
};

void BM_TargetRepaint(benchmark::State& state) {
    EnsureApplication();
    TTargetScene scene;
    QImage image(Side, Side, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        scene.Target.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_TargetRepaint)->Unit(benchmark::kMillisecond);

// The same face circles and as many plain filled ellipses of the same size,
// at the same places, drawn straight with QPainter.
void BM_TargetRepaintBaseline(benchmark::State& state) {
    EnsureApplication();
    const TShootRec rec = FullRecord();
    std::vector<QPoint> marks;
    for (int i = 1; i <= rec.TotalShots(); ++i) {
        const TPoint p = FaceToPixel({rec.Arrows[i].PosX, rec.Arrows[i].PosY},
                                     {Centre.x(), Centre.y()}, FaceZoom, FaceSize);
        marks.emplace_back(p.x, p.y);
    }
    const int radius = (FaceSize * FaceZoom / 10 / 2) / 6;
    QImage image(Side, Side, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.fillRect(image.rect(), MoneyGreen);
        TFace face(&painter);
        face.ColorScheme = TFace::SchemePale;
        face.SetSize(FaceSize);
        face.SetZoom(FaceZoom);
        face.Draw(Centre, false);
        painter.setPen(Qt::black);
        painter.setBrush(QColor(0, 255, 255));
        for (const QPoint& mark : marks)
            painter.drawEllipse(mark, radius, radius);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_TargetRepaintBaseline)->Unit(benchmark::kMillisecond);

} // namespace
