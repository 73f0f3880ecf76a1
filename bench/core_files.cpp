// Reading and writing the largest record the program offers (96 ends of 12 shots),
// packing and unpacking a group of 20 of them, and the group analysis over it.
#include "files/HitSaveAndLoad.h"
#include "model/AnalyzeData.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

// Every shot placed, spread over the face, every tenth an exception shot with a comment.
TShootRec LargestRecord() {
    TShootRec rec;
    rec.Memo = {"最大の記録.hit", "1.2", "96 x 12", "", 45413.75, "晴れ", 70, F122, Practice};
    rec.SetGridSize(12, 96);
    // Neither multiplier shares a factor with 1601, so the 1152 shots get distinct x and distinct
    // y values, each from -800 to 800. Shot 1 gives 7919 % 1601 = 1515 and 104729 % 1601 = 664, so
    // it lands at (715, -136).
    for (int i = 1; i <= rec.TotalShots(); ++i) {
        rec.PlaceArrow(i, {(i * 7919) % 1601 - 800, (i * 104729) % 1601 - 800});
        TArrowPosRec& arrow = rec.Arrows[i];
        arrow.Counted = i % 10 != 0;
        if (!arrow.Counted)
            arrow.Comment = "例外ショット, 風";
    }
    rec.ShotCount = rec.TotalShots();
    return rec;
}

const TShootRec& Largest() {
    // Built on the first call and kept until the program ends, so the benchmarks share one record
    // and a pointer to it stays usable, as TwentyRecords needs.
    static const TShootRec rec = LargestRecord();
    return rec;
}

void HitFileWrite(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(THitSaver(Largest()).FileBytes());
}
BENCHMARK(HitFileWrite)->Unit(benchmark::kMicrosecond);

void HitFileRead(benchmark::State& state) {
    // Serialized once before the loop, so that the timing covers reading only; each pass then
    // starts with a fresh loader.
    const std::string bytes = THitSaver(Largest()).FileBytes();
    for (auto _ : state) {
        THitLoader loader;
        loader.LoadFromBytes(bytes);
        benchmark::DoNotOptimize(loader.ShootRec().Arrows.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(HitFileRead)->Unit(benchmark::kMicrosecond);

// Through the file system: the atomic write includes its fsync.
void HitFileSaveAndLoad(benchmark::State& state) {
    // One fixed name serves all passes, so from the second pass on the save replaces a file that
    // already exists.
    const std::string file =
        (std::filesystem::temp_directory_path() / "zendro-bench-largest.hit").string();
    for (auto _ : state) {
        THitSaver(Largest()).SaveToFile(file);
        THitLoader loader;
        loader.LoadFromFile(file);
        benchmark::DoNotOptimize(loader.ShootRec().Arrows.data());
    }
    std::filesystem::remove(file);
}
BENCHMARK(HitFileSaveAndLoad)->Unit(benchmark::kMillisecond);

const std::vector<const TShootRec*>& TwentyRecords() {
    // GroupMaxMembers pointers to the same record, not copies, so the members of the packed group
    // are identical.
    static const std::vector<const TShootRec*> records(GroupMaxMembers, &Largest());
    return records;
}

void GroupPack(benchmark::State& state) {
    TFileGrouping grouping;
    for (auto _ : state) {
        TByteStream stream;
        grouping.PackRecords(stream, TwentyRecords(), "bench.hgr");
        benchmark::DoNotOptimize(stream.data());
    }
}
BENCHMARK(GroupPack)->Unit(benchmark::kMillisecond);

void GroupUnpack(benchmark::State& state) {
    TByteStream stream;
    TFileGrouping().PackRecords(stream, TwentyRecords(), "bench.hgr");
    // The group read is a temporary that lives until the end of this statement, so the pointer
    // into its members is still valid inside DoNotOptimize.
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadGroupStream(stream).Members.data());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * stream.size()));
}
BENCHMARK(GroupUnpack)->Unit(benchmark::kMillisecond);

void CalcAllShotsOverLargest(benchmark::State& state) {
    const auto mode = static_cast<TCalcMode>(state.range(0));
    // One more entry than there are ends, 97 for 96: ends count from 1 and an end's number is its
    // index. Allocated before the loop, so its cost is not timed.
    TAnalyzeDataAry data(Largest().EndLmtNum + 1);
    for (auto _ : state) {
        CalcAllShots(Largest(), mode, data);
        benchmark::DoNotOptimize(data.data());
    }
    state.SetLabel(mode == CalcTotal ? "Total" : "End");
}
BENCHMARK(CalcAllShotsOverLargest)->Arg(CalcTotal)->Arg(CalcEnd)->Unit(benchmark::kMillisecond);

} // namespace
