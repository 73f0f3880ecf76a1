// Reading or refusing hit files of almost 100 MB whose bulk is line breaks, commas
// or a long text, as a hostile or broken file would be: the reader must look only
// at the lines and items the record uses. Each file is written once into a
// temporary folder; the counters give the file size and the peak resident memory
// of one read.
#include "files/HitSaveAndLoad.h"
#include "files/TextCodec.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

constexpr std::size_t FileSize = 100'000'000 - 1;

const std::string Memo = "huge\r\n1.2\r\nmemo\r\n\r\n2024/05/01 18:00:00\r\ncond\r\n70\r\nF40\r\n"
                         "1\r\n2\r\n1\r\n";
const std::string Shots = "1,1,2,9,1,0,0,\r\n2,3,4,8,1,0,0,\r\n";

// The text filled up to FileSize with the filler after it, or between head and tail.
std::string Filled(const std::string& head, char filler, const std::string& tail = "") {
    return head + std::string(FileSize - head.size() - tail.size(), filler) + tail;
}

// Peak resident memory since the last reset, in bytes (Linux: VmHWM, reset by clear_refs).
void ResetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}
double PeakMemory() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        double kilobytes = 0;
        if (key == "VmHWM:" && status >> kilobytes)
            return kilobytes * 1024;
        status.ignore(1 << 20, '\n');
    }
    return 0;
}

std::string TemporaryFile(const std::string& bytes) {
    std::string pattern = (fs::temp_directory_path() / "zendro-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        return {};
    const std::string file = (fs::path(pattern) / "huge.hit").string();
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

// The file is built and written before the measurement, so that only the reader's
// memory counts in the peak.
void HugeHitFile(benchmark::State& state, std::string (*content)()) {
    std::string file;
    std::size_t size = 0;
    {
        const std::string bytes = content();
        size = bytes.size();
        file = TemporaryFile(bytes);
    }
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ResetPeakMemory();
        const double before = PeakMemory();
        state.ResumeTiming();
        THitLoader loader;
        try {
            loader.LoadFromFile(file);
        } catch (const THitFileError&) {
        }
        benchmark::DoNotOptimize(loader.ShootRec().Arrows.data());
        state.PauseTiming();
        peak = std::max(peak, PeakMemory() - before);
        state.ResumeTiming();
    }
    fs::remove_all(fs::path(file).parent_path());
    state.counters["file_MB"] = static_cast<double>(size) / 1e6;
    state.counters["peak_MB"] = peak / 1e6; // above the resident memory before the read
}

std::string LineBreaksOnly() {
    return std::string(FileSize, '\n');
}
std::string CommasOnly() {
    return std::string(FileSize, ',');
}
std::string LineBreaksAfterTheShots() {
    return Filled(Memo + Shots, '\n');
}
std::string LineBreaksInsteadOfShots() {
    return Filled(Memo, '\n');
}
std::string CommasInAShotLine() {
    return Filled(Memo + "1,1,2,9,1,0,0,x", ',', "\r\n2,3,4,8,1,0,0,\r\n");
}
std::string Utf16LineBreaksAfterTheShots() {
    const std::string head =
        "\xFF\xFE" + *ConvertText(Memo + Shots, TTextEncoding::Utf8, TTextEncoding::Utf16LE);
    return Filled(head, '\n');
}

BENCHMARK_CAPTURE(HugeHitFile, LineBreaksOnly, LineBreaksOnly)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HugeHitFile, CommasOnly, CommasOnly)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HugeHitFile, LineBreaksAfterTheShots, LineBreaksAfterTheShots)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HugeHitFile, LineBreaksInsteadOfShots, LineBreaksInsteadOfShots)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HugeHitFile, CommasInAShotLine, CommasInAShotLine)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HugeHitFile, Utf16LineBreaksAfterTheShots, Utf16LineBreaksAfterTheShots)
    ->Unit(benchmark::kMillisecond);

} // namespace
