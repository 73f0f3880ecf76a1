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

// Whether two grids show the same shots and totals in every cell.
bool SameSheet(const TScoreGrid& a, const TScoreGrid& b, const TShootRec& rec) {
    for (int row = 1; row <= rec.EndLmtNum; ++row) {
        if (a.EndTotal(row) != b.EndTotal(row) || a.RunningTotal(row) != b.RunningTotal(row))
            return false;
        for (int col = 1; col <= rec.ShtLmtInEnd; ++col)
            if (a.CellShot(col, row) != b.CellShot(col, row))
                return false;
    }
    return true;
}

// The same two switches the old way: the order changed with no record attached,
// so that nothing is written, then the last shot of every end re-shown with a
// refill, each end refilled, totalled and laid out on its own.
void BM_ScoreSheetSwitchOrderEndByEnd(benchmark::State& state) {
    EnsureApplication();
    TShootRec rec = RecordOfEnds(static_cast<int>(state.range(0)));
    TScoreGrid grid;
    grid.LoadShootRec(&rec);
    const auto reshow = [&](TScoringType type) {
        grid.AttachShootRec(nullptr);
        grid.SetScoringType(type);
        grid.AttachShootRec(&rec);
        for (int end = 1; end <= rec.EndLmtNum; ++end)
            grid.ShowShot(end * ShotsPerEnd, 0, true);
    };
    for (auto _ : state) {
        reshow(TScoringType::Official);
        reshow(TScoringType::RealHit);
    }
    state.SetItemsProcessed(state.iterations() * 2 * rec.TotalShots());
    // Both ways must end with the same sheet, in each order.
    TScoreGrid whole;
    whole.LoadShootRec(&rec);
    for (const TScoringType type : {TScoringType::Official, TScoringType::RealHit}) {
        reshow(type);
        whole.SetScoringType(type);
        if (!SameSheet(grid, whole, rec))
            state.SkipWithError("the end-by-end refill ends with another sheet");
    }
}
BENCHMARK(BM_ScoreSheetSwitchOrderEndByEnd)->Arg(100)->Arg(250)->Unit(benchmark::kMillisecond);

} // namespace
