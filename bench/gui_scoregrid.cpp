// Switching a 10,000-shot score sheet between the order shot and the score
// keeper's order, against re-showing it end by end (each end refilled, totalled
// and laid out on its own), which grows with the square of the record.
#include "BenchApplication.h"
#include "model/HitDataType.h"
#include "model/ScoreSheet.h"
#include "views/ScoreGrid.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

constexpr int ShotsPerEnd = 10;

// Ends of ten shots spread over the whole face, the same every run.
TShootRec RecordOfEnds(int ends) {
    TShootRec rec;
    rec.SetGridSize(ShotsPerEnd, ends);
    rec.Memo.RecordKind = Game;
    std::mt19937 random(20240601);
    std::uniform_int_distribution<int> position(-700, 700);
    for (int i = 1; i <= rec.TotalShots(); ++i)
        rec.PlaceArrow(i, {position(random), position(random)});
    rec.ShotCount = rec.TotalShots();
    return rec;
}

// The sheet of a loaded record; each iteration switches to Official and back.
void BM_ScoreSheetSwitchOrder(benchmark::State& state) {
    EnsureApplication();
    TShootRec rec = RecordOfEnds(static_cast<int>(state.range(0)));
    TScoreGrid grid;
    grid.LoadShootRec(&rec);
    for (auto _ : state) {
        grid.SetScoringType(TScoringType::Official);
        grid.SetScoringType(TScoringType::RealHit);
    }
    state.SetItemsProcessed(state.iterations() * 2 * rec.TotalShots());
}
BENCHMARK(BM_ScoreSheetSwitchOrder)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// The same two switches, each followed by re-showing the last shot of every end
// with a refill, as the sheet switched before it wrote the whole sheet at once.
void BM_ScoreSheetSwitchOrderEndByEnd(benchmark::State& state) {
    EnsureApplication();
    TShootRec rec = RecordOfEnds(static_cast<int>(state.range(0)));
    TScoreGrid grid;
    grid.LoadShootRec(&rec);
    const auto reshow = [&](TScoringType type) {
        grid.SetScoringType(type);
        for (int end = 1; end <= rec.EndLmtNum; ++end)
            grid.ShowShot(end * ShotsPerEnd, 0, true);
    };
    for (auto _ : state) {
        reshow(TScoringType::Official);
        reshow(TScoringType::RealHit);
    }
    state.SetItemsProcessed(state.iterations() * 2 * rec.TotalShots());
}
BENCHMARK(BM_ScoreSheetSwitchOrderEndByEnd)->Arg(100)->Arg(250)->Unit(benchmark::kMillisecond);

} // namespace
