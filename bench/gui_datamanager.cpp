// The data manager tree's refresh, which runs on every shot, scroll step and
// selection change: a tree of groups of 20 records each, every group expanded.
#include "BenchApplication.h"
#include "datamanager/TvManager.h"

#include <QWidget>

#include <benchmark/benchmark.h>

namespace {

// arg: the number of groups; their records have no windows, so that the tree's
// own work is measured, not the records' totals. The events a refresh posts are
// handled after it, as the program's event loop does.
void BM_RefreshTree(benchmark::State& state) {
    EnsureApplication();
    QWidget frame;
    auto* tree = new TFilesTreeView(&frame);
    auto* manager = new TTvManager(tree, &frame);
    for (int group = 0; group < state.range(0); ++group) {
        auto* node = new TFileNode(QStringLiteral("g%1.hgr").arg(group), THgrRec{});
        tree->addTopLevelItem(node);
        for (int member = 0; member < 20; ++member)
            node->addChild(new TFileNode(QStringLiteral("r%1-%2.hit").arg(group).arg(19 - member),
                                         static_cast<TMDIChild*>(nullptr)));
    }
    tree->ExpandAll();
    tree->resize(300, 600);
    frame.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        manager->RefreshTree();
        QCoreApplication::processEvents();
    }
    state.counters["nodes"] = static_cast<double>(tree->AllNodes().size());
}
// Fixed iteration counts: one tree per size, made and torn down once.
BENCHMARK(BM_RefreshTree)->Arg(1)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RefreshTree)->Arg(5)->Iterations(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RefreshTree)->Arg(20)->Iterations(100)->Unit(benchmark::kMicrosecond);

} // namespace
