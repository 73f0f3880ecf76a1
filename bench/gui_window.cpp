// A document window as the user meets it: mouse moves over a 10,000-shot record
// with the analyzer off and on, over a 60-arrow round with the score note closed
// and open, and opening records into the main window one after another.
#include "BenchApplication.h"
#include "BenchRecords.h"
#include "app/MainWin.h"
#include "document/ChildWin.h"
#include "document/GtFloatWindow.h"
#include "files/HitSaveAndLoad.h"
#include "target/Target.h"
#include "views/AnalyzeGrid.h"
#include "views/ScoreGrid.h"

#include <QDir>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void MoveMouse(QWidget& widget, QPoint pos) {
    QMouseEvent event(QEvent::MouseMove, pos, widget.mapToGlobal(pos), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}

// Mouse moves to and fro over an empty part of the face, below and right of the panels.
void MoveOverTarget(benchmark::State& state, TMDIChild& child) {
    child.show();
    child.Target()->setFocus();
    QCoreApplication::processEvents();
    int step = 0;
    for (auto _ : state)
        MoveMouse(*child.Target(), {330 + (++step & 1), 420});
}

// arg: 0 analyzer off, 1 analyzer on in Total mode; the score note is closed.
void BM_MouseMoveLargeRecord(benchmark::State& state) {
    EnsureApplication();
    TMDIChild child;
    child.LoadRecord(GroupRecord(10000, 10));
    if (state.range(0))
        child.CreateAnalyzer(CalcTotal);
    MoveOverTarget(state, child);
    state.SetLabel(state.range(0) ? "10,000 shots, analyzer on" : "10,000 shots, analyzer off");
}
BENCHMARK(BM_MouseMoveLargeRecord)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// arg: 0 score note closed, 1 score note open (pinned, on the score sheet).
void BM_MouseMoveScoreNote(benchmark::State& state) {
    EnsureApplication();
    TMDIChild child;
    child.LoadRecord(GroupRecord(60, 6, Game));
    if (state.range(0)) {
        child.TogglePanel(child.ScoreNote());
        child.ScoreNote()->SetPinned(true);
        child.ScoreNote()->SetExpanded(true);
    }
    MoveOverTarget(state, child);
    state.SetLabel(state.range(0) ? "60 shots, score note open" : "60 shots, score note closed");
}
BENCHMARK(BM_MouseMoveScoreNote)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Twenty 60-arrow records in files of their own, written once.
const QDir& RecordFiles() {
    static QTemporaryDir dir;
    static bool written = false;
    if (!written) {
        for (int k = 1; k <= 20; ++k) {
            TShootRec rec = GroupRecord(60, 6, Game);
            rec.Memo.FileName = "bench-" + std::to_string(k);
            rec.Memo.Date = 45413.75;
            const QString file = dir.filePath(QStringLiteral("bench-%1.hit").arg(k));
            THitSaver(rec).SaveToFile(file.toStdString());
        }
        written = true;
    }
    static const QDir files(dir.path());
    return files;
}

// Opening arg records one after another into a fresh main window; the time per
// window should not grow with the number of windows open.
void BM_OpenRecords(benchmark::State& state) {
    EnsureApplication();
    const QDir& files = RecordFiles();
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto form = std::make_unique<TMainForm>();
        form->show();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        for (int k = 1; k <= count; ++k)
            form->OpenFile(files.filePath(QStringLiteral("bench-%1.hit").arg(k)));
        QCoreApplication::processEvents();
        state.PauseTiming();
        form.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["per_window_ms"] = benchmark::Counter(
        count / 1e3, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_OpenRecords)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);

} // namespace
