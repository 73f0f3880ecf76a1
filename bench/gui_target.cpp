// The target's repaint against a fair baseline: the same face, the same visible
// marks in the same colours and pen modes with their nocks, and the same
// analyzer circles, drawn straight with QPainter from positions computed once.
// Also the cost of shot numbers and of a repaint while a shot is being moved.
#include "BenchRecords.h"
#include "BenchApplication.h"
#include "model/AnalyzeData.h"
#include "target/Arrow.h"
#include "target/Canvas.h"
#include "target/Face.h"
#include "target/Target.h"
#include "views/HitAnalyzer.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

namespace {

// A square view of Side by Side pixels with the face centred in it. The baseline makes a ring
// FaceSize * FaceZoom / 20 pixels wide: 120 * 16 / 20 = 96 in the big scene, whose outermost
// circle of radius 960 runs far beyond the 800-pixel view, and 12 in the default scenes, where the
// whole face fits.
struct TSceneSpec {
    const char* Name;
    int Side;
    int FaceSize;
    int FaceZoom;
    int ShotsPerEnd;
    int Ends;
    bool Analyzer;
};

// The big scene (the largest record at zoom 16) and a document window's default
// scene with a 60-arrow round, with the analyzer on and off.
const TSceneSpec Scenes[] = {
    {"big", 800, 120, 16, 12, 96, true},
    {"default analyzer on", 400, 120, 2, 6, 10, true},
    {"default analyzer off", 400, 120, 2, 6, 10, false},
};

// A document window's target showing a loaded record, the analyzer (when on)
// drawing after every paint in Total mode.
struct TTargetScene {
    const TSceneSpec& Spec;
    TTarget Target;
    // Declared after Target so that it is destroyed first, while the target it was given still
    // exists.
    std::unique_ptr<THitAnalyzer> Analyzer;

    explicit TTargetScene(const TSceneSpec& spec) : Spec(spec) {
        Target.resize(spec.Side, spec.Side);
        Target.SetColor(MoneyGreen);
        Target.SetKnockColor(ColorNone);
        Target.SetFaceSize(spec.FaceSize);
        Target.SetFaceZoom(spec.FaceZoom);
        Target.SetFaceCenter(QPoint(spec.Side / 2, spec.Side / 2));
        Target.SetScoreSize(spec.ShotsPerEnd, spec.Ends);
        Target.SetRecord(GroupRecord(spec.ShotsPerEnd * spec.Ends, spec.ShotsPerEnd));
        if (!spec.Analyzer)
            return;
        Analyzer = std::make_unique<THitAnalyzer>(&Target);
        Analyzer->SetCalcMode(CalcTotal);
        // The lambda captures this, so the scene must stay at its address while the target can
        // emit the signal. Without an analyzer the constructor has already returned and nothing is
        // connected.
        QObject::connect(&Target, &TTarget::OnDrawReady, [this] { Analyzer->Draw(); });
    }
};

void BM_TargetRepaint(benchmark::State& state) {
    EnsureApplication();
    const TSceneSpec& spec = Scenes[state.range(0)];
    TTargetScene scene(spec);
    scene.Target.SetShowArrowIndex(state.range(1) != 0);
    QImage image(spec.Side, spec.Side, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // render paints the widget into the image at once, so the target need not be shown and no
        // event loop takes part.
        scene.Target.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetLabel(QStringLiteral("%1%2")
                       .arg(spec.Name, state.range(1) ? ", shot numbers" : "")
                       .toStdString());
}
BENCHMARK(BM_TargetRepaint)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Unit(benchmark::kMillisecond);

// One mark of the baseline: where, in which colour (invalid: inverting outline), which nock.
struct TBaselineMark {
    QPoint Point;
    QColor Fill;
    // 0 is a vertical line, 1 a diagonal rising to the right, 2 a horizontal line, 3 a diagonal
    // falling to the right.
    int Nock;
    bool Counted;
};

// What the baseline draws, all computed once from the scene.
struct TBaseline {
    std::uint8_t Scheme = TFace::SchemeNormal;
    int Radius = 0;
    std::vector<TBaselineMark> Marks;
    bool Circles = false;
    QPoint Centre;
    int R99 = 0, R50 = 0, Cross = 0, CircleWidth = 0;
};

// Builds the same record as TTargetScene, since GroupRecord starts from a fixed seed, and turns it
// into pixel positions, so that the timed loop only has to draw.
TBaseline BaselineOf(const TSceneSpec& spec) {
    TBaseline baseline;
    const TShootRec rec = GroupRecord(spec.ShotsPerEnd * spec.Ends, spec.ShotsPerEnd);
    const TPoint middle{spec.Side / 2, spec.Side / 2};
    const int scale = spec.FaceSize * spec.FaceZoom / 10;
    baseline.Radius = TArrow::HoleRadius(6, scale);
    baseline.Scheme = spec.Analyzer ? TFace::SchemePale : TFace::SchemeNormal;
    const int reach = baseline.Radius + 2;
    // The view widened by the mark radius plus 2 pixels on each side: a mark centred just outside
    // can still show its edge, while marks farther out are dropped.
    const QRect surface(-reach, -reach, spec.Side + 2 * reach, spec.Side + 2 * reach);
    const int lastEnd = rec.EndOfShot(rec.ShotCount);
    std::mt19937 nocks(7);
    for (int i = 1; i <= rec.ShotCount; ++i) {
        const TArrowPosRec& a = rec.Arrows[i];
        const TPoint p = FaceToPixel({a.PosX, a.PosY}, middle, spec.FaceZoom, spec.FaceSize);
        // Only shots of the last end get a fill; the invalid colour of the others tells
        // DrawBaselineMarks to invert.
        const QColor fill = rec.EndOfShot(i) == lastEnd ? QColor(0, 255, 255) : QColor();
        // Taken before the visibility test, so that a shot's nock depends on its number alone and
        // not on which other shots are in view.
        const int nock = static_cast<int>(nocks() % 4);
        if (surface.contains(p.x, p.y))
            baseline.Marks.push_back({{p.x, p.y}, fill, nock, a.Counted != 0});
    }
    if (spec.Analyzer) {
        TAnalyzeDataAry data(rec.EndLmtNum + 1);
        CalcAllShots(rec, CalcTotal, data);
        const TAnalyzeData& r = data[lastEnd];
        const TPoint c = FaceToPixel(r.Center, middle, spec.FaceZoom, spec.FaceSize);
        baseline.Circles = true;
        baseline.Centre = {c.x, c.y};
        baseline.R99 = FaceLenToPixel(Nearest(r.Radius99), spec.FaceSize, spec.FaceZoom);
        baseline.R50 = FaceLenToPixel(Nearest(r.Radius50), spec.FaceSize, spec.FaceZoom);
        baseline.Cross = FaceLenToPixel(15, spec.FaceSize, spec.FaceZoom);
        baseline.CircleWidth = std::clamp(baseline.Radius, 3, 9);
    }
    return baseline;
}

void DrawBaselineFace(QPainter& painter, const TSceneSpec& spec, std::uint8_t scheme) {
    const QPoint centre(spec.Side / 2, spec.Side / 2);
    const int step = spec.FaceSize * spec.FaceZoom / 20;
    int r = 0;
    // The circles go from the outermost inward, as each filled disc covers the middle of the one
    // before. For n = 0 the radius is half of that left by n = 1: with a step of 96 the radii run
    // 960, 864 and so on down to 96, then 48.
    for (int n = 10; n >= 0; --n) {
        r = n > 0 ? step * n : r / 2;
        painter.setPen(QPen(n == 7 ? Qt::white : Qt::black, 1));
        painter.setBrush(TFace::RingColor(scheme, n));
        painter.drawEllipse(centre, r, r);
    }
    // r still holds the innermost radius, and each arm of the cross is a tenth of it: 48 / 10 = 4
    // pixels in the big scene, 6 / 10 = 0 in the default ones.
    const int e = r / 10;
    painter.drawLine(centre - QPoint(e, 0), centre + QPoint(e, 0));
    painter.drawLine(centre - QPoint(0, e), centre + QPoint(0, e));
}

void DrawBaselineMarks(QPainter& painter, const TBaseline& baseline) {
    const int r = baseline.Radius;
    // h is half the nock's length and k its share along each axis for a diagonal, so that slanted
    // and straight nocks are about equally long. A radius of 20 gives h = 10 and k = 7.
    const int h = Nearest(r * 0.5);
    const int k = Nearest(h / std::sqrt(2.0));
    const QPen outline(Qt::black, 1);
    const QBrush nockBrush(Qt::black);
    const QPen nockPen(nockBrush, 2, Qt::SolidLine, Qt::FlatCap);
    for (const TBaselineMark& mark : baseline.Marks) {
        // With this raster operation a black source inverts what lies beneath, so the face must be
        // painted first. The mode stays set for the nock, which therefore inverts too.
        const bool invert = !mark.Fill.isValid();
        painter.setCompositionMode(invert ? QPainter::RasterOp_NotSourceXorDestination
                                          : QPainter::CompositionMode_SourceOver);
        painter.setPen(outline);
        painter.setBrush(invert ? QBrush(Qt::NoBrush) : QBrush(mark.Fill));
        const int x = mark.Point.x(), y = mark.Point.y();
        if (!mark.Counted) {
            painter.drawRect(QRect(x - r, y - r, 2 * r, 2 * r));
            continue;
        }
        painter.drawEllipse(mark.Point, r, r);
        if (r <= 9)
            continue;
        if (mark.Nock == 0) {
            painter.fillRect(QRect(x - 1, y - h, 2, 2 * h), nockBrush);
        } else if (mark.Nock == 2) {
            painter.fillRect(QRect(x - h, y - 1, 2 * h, 2), nockBrush);
        } else {
            const QPoint from = mark.Nock == 1 ? QPoint(k, -k) : QPoint(-k, -k);
            painter.setPen(nockPen);
            painter.drawLine(mark.Point + from, mark.Point - from);
        }
    }
}

void DrawBaselineCircles(QPainter& painter, const TBaseline& b) {
    const QColor colour(127, 255, 212);
    // Set here because the marks leave behind the mode of the last one drawn. On white this
    // operation yields the pen colour itself: for red, (NOT 127) XOR 255 = 127.
    painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colour, b.CircleWidth, Qt::DashLine, Qt::SquareCap));
    painter.drawEllipse(b.Centre, b.R99, b.R99);
    painter.drawEllipse(b.Centre, b.R50, b.R50);
    painter.setPen(QPen(colour, 2, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(b.Centre - QPoint(b.Cross, 0), b.Centre + QPoint(b.Cross - 1, 0));
    painter.drawLine(b.Centre - QPoint(0, b.Cross), b.Centre + QPoint(0, b.Cross - 1));
}

void BM_TargetRepaintBaseline(benchmark::State& state) {
    EnsureApplication();
    const TSceneSpec& spec = Scenes[state.range(0)];
    const TBaseline baseline = BaselineOf(spec);
    QImage image(spec.Side, spec.Side, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.fillRect(image.rect(), MoneyGreen);
        DrawBaselineFace(painter, spec, baseline.Scheme);
        DrawBaselineMarks(painter, baseline);
        if (baseline.Circles)
            DrawBaselineCircles(painter, baseline);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetLabel(spec.Name);
}
BENCHMARK(BM_TargetRepaintBaseline)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void SendMouse(QWidget& widget, QEvent::Type type, QPoint pos, Qt::MouseButton button) {
    // Qt reports the buttons held after the event, so a release no longer includes its own button.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent event(type, pos, widget.mapToGlobal(pos), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}

// A mouse move over the shown big scene repaints the target; arg 1: a shot is
// being moved (its mark red, the red label beside the cursor).
void BM_TargetMouseMove(benchmark::State& state) {
    EnsureApplication();
    TTargetScene scene(Scenes[0]);
    scene.Target.show();
    scene.Target.setFocus();
    QCoreApplication::processEvents();
    if (state.range(0)) {
        const TArrowPosRec& shot = scene.Target.Record().Arrows[1];
        // The centre, zoom and face size repeat the values of Scenes[0] and must change with them,
        // or the press misses the shot.
        const TPoint p = FaceToPixel({shot.PosX, shot.PosY}, {400, 400}, 16, 120);
        SendMouse(scene.Target, QEvent::MouseButtonPress, {p.x, p.y}, Qt::RightButton);
        SendMouse(scene.Target, QEvent::MouseButtonRelease, {p.x, p.y}, Qt::RightButton);
        scene.Target.BeginMove();
        if (!scene.Target.Moving())
            state.SkipWithError("no shot under the press");
    }
    int step = 0;
    // x alternates between 6 and 5, so that each event brings a position different from the one
    // before.
    for (auto _ : state)
        SendMouse(scene.Target, QEvent::MouseMove, {5 + (++step & 1), 795}, Qt::NoButton);
    state.SetLabel(state.range(0) ? "moving a shot" : "still");
}
BENCHMARK(BM_TargetMouseMove)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
