/*
 * Times the track file code on one generated track: writing it to text, parsing that text, and a
 * full save and load through the file system. The first two stay in memory, so comparing them with
 * the third shows the share of the file access.
 */
#include "track/DesignerTrackFile.h"
#include "track/TrackFileParser.h"
#include "track/TrackFileWriter.h"

#include "support/BenchmarkTrack.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

namespace {

using tvo::test::benchmarkTrack;

// A constant stamp keeps the written text the same in every iteration.
const tvo::SaveStamp Stamp{"2024-01-01", "12:00:00"};

void BM_WriteTrack(benchmark::State& state)
{
    const tvo::TrackModel m = benchmarkTrack();
    for (auto _ : state) benchmark::DoNotOptimize(tvo::writeTrackFile(m, Stamp, "1.4.4"));
}
BENCHMARK(BM_WriteTrack)->Unit(benchmark::kMillisecond);

void BM_ReadTrack(benchmark::State& state)
{
    // Written once before the loop, so only the parsing is timed.
    const std::string bytes = tvo::writeTrackFile(benchmarkTrack(), Stamp, "1.4.4");
    for (auto _ : state) {
        // A new model per pass, so no parse meets the contents left by the one before.
        tvo::TrackModel m;
        benchmark::DoNotOptimize(tvo::TrackFileParser(m).parseBytes(bytes));
    }
}
BENCHMARK(BM_ReadTrack)->Unit(benchmark::kMillisecond);

// The designer's whole save and load, file system included.
void BM_SaveAndLoadFile(benchmark::State& state)
{
    // The process id in the name keeps benchmark processes running side by side from sharing a
    // file.
    const auto path = std::filesystem::temp_directory_path() / ("tvo-bench-" + std::to_string(::getpid()) + ".trk");
    tvo::TrackModel m = benchmarkTrack();
    tvo::DesignerTrackEffects effects;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tvo::SaveTrackFile(m, path, "", Stamp, effects));
        tvo::TrackModel back;
        benchmark::DoNotOptimize(tvo::LoadTrackFile(back, path, "", effects));
    }
    // Later iterations save over the same path, so one removal at the end is enough.
    std::filesystem::remove(path);
}
BENCHMARK(BM_SaveAndLoadFile)->Unit(benchmark::kMillisecond);

} // namespace
