// The group analysis as switching the analyzer on computes it, and the whole
// `zendro-cli show --json` report, over records of growing size: both should
// grow in step with the number of shots.
#include "BenchRecords.h"
#include "cli/RecordReport.h"
#include "model/AnalyzeData.h"

#include <benchmark/benchmark.h>

#include <fstream>

namespace {

constexpr int ShotsPerEnd = 10;

void BM_AnalysisAllShots(benchmark::State& state) {
    const auto mode = static_cast<TCalcMode>(state.range(1));
    const TShootRec rec = GroupRecord(static_cast<int>(state.range(0)), ShotsPerEnd);
    TAnalyzeDataAry data(rec.EndLmtNum + 1);
    for (auto _ : state) {
        CalcAllShots(rec, mode, data);
        benchmark::DoNotOptimize(data.data());
    }
    state.SetLabel(mode == CalcTotal ? "Total" : "End");
}
BENCHMARK(BM_AnalysisAllShots)
    ->ArgsProduct({{100, 1000, 10000}, {CalcTotal, CalcEnd}})
    ->Unit(benchmark::kMicrosecond);

// The report of one record as `show --json` writes it, without the file read:
// into a file stream, as the program writes to its standard output. (A string
// stream would add the cost of growing a buffer of megabytes, which the
// program does not have.)
void BM_ShowJson(benchmark::State& state) {
    const TShootRec rec = GroupRecord(static_cast<int>(state.range(0)), ShotsPerEnd);
    const std::vector<RecordReport> reports{{"bench.hit", {}, rec, ShownRecord(rec)}};
    std::ofstream out("/dev/null");
    for (auto _ : state) {
        WriteJson(out, reports);
        out.flush();
    }
    if (!out)
        state.SkipWithError("the report could not be written");
}
BENCHMARK(BM_ShowJson)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
