// The archer's numbers: the evaluation of a whole record as the score note's
// page, `show` and a printed page compute it, over records of growing size
// (goal: 10,000 shots under 5 ms), and the handicap's root-find alone (goal:
// under 50 us) for passes from one arrow to 10,000.
#include "BenchRecords.h"
#include "model/Evaluation.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int ShotsPerEnd = 10;

// An outdoor record on F122 at 70 m, so that every number is computed.
TShootRec OutdoorRecord(int shots) {
    TShootRec rec = GroupRecord(shots, ShotsPerEnd);
    rec.Memo.Distance = 70;
    rec.Memo.FaceType = F122;
    return rec;
}

void BM_EvaluateRecord(benchmark::State& state) {
    const TShootRec rec = OutdoorRecord(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const TEvaluation e = Evaluate(rec);
        benchmark::DoNotOptimize(e.expected_centred);
    }
    const TEvaluation e = Evaluate(rec);
    state.SetLabel(e.handicap && e.expected_centred ? "all numbers" : "numbers missing");
}
BENCHMARK(BM_EvaluateRecord)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The exact handicap of a score half the perfect one: one root-find.
void BM_SolveHandicap(benchmark::State& state) {
    const THandicapPass pass = PassOf(OutdoorRecord(static_cast<int>(state.range(0))));
    const double score = 5.0 * pass.Arrows;
    for (auto _ : state) {
        const std::optional<double> h = SolveHandicap(score, pass);
        benchmark::DoNotOptimize(h);
    }
}
BENCHMARK(BM_SolveHandicap)->Arg(1)->Arg(72)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The whole handicap as the tables read it: two root-finds.
void BM_WholeHandicap(benchmark::State& state) {
    const THandicapPass pass = PassOf(OutdoorRecord(static_cast<int>(state.range(0))));
    const int score = 5 * pass.Arrows;
    for (auto _ : state) {
        const std::optional<int> h = WholeHandicap(score, pass);
        benchmark::DoNotOptimize(h);
    }
}
BENCHMARK(BM_WholeHandicap)->Arg(72)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
