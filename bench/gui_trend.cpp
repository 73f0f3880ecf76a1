// The season view of a 20-member group of 96 x 12 records: its table made from
// the records (every record evaluated), and the whole trend window filled and
// its chart drawn into a picture.
#include "BenchApplication.h"
#include "BenchRecords.h"
#include "model/Trend.h"
#include "season/TrendChart.h"
#include "season/TrendWin.h"

#include <benchmark/benchmark.h>

namespace {

std::vector<TTrendRecord> Season() {
    std::vector<TTrendRecord> records;
    TShootRec rec = GroupRecord(96 * 12, 12);
    rec.Memo.Distance = 70;
    rec.Memo.FaceType = F122;
    for (int i = 0; i < 20; ++i) {
        rec.Memo.Date = 46000 + 7 * i;
        records.push_back({"r" + std::to_string(i) + ".hit", rec});
    }
    return records;
}

void TrendTable(benchmark::State& state) {
    const std::vector<TTrendRecord> records = Season();
    for (auto _ : state)
        benchmark::DoNotOptimize(TrendRows(records));
}
BENCHMARK(TrendTable)->Unit(benchmark::kMillisecond);

// What the window does on a refresh, and the chart drawn as the window shows it.
void TrendWindowCharted(benchmark::State& state) {
    EnsureApplication();
    const std::vector<TTrendRecord> records = Season();
    TTrendWin window([&] { return TTrendWin::TSeason{"season.hgr", records}; }, [](int) {});
    for (auto _ : state) {
        window.Refresh();
        benchmark::DoNotOptimize(window.Chart()->Picture(QSize(900, 420)));
    }
}
BENCHMARK(TrendWindowCharted)->Unit(benchmark::kMillisecond);

} // namespace
