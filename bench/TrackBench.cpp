#include "track/DesignerTrackFile.h"
#include "track/TrackFileParser.h"
#include "track/TrackFileWriter.h"

#include "support/TrackBuilder.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

namespace {

using tvo::test::TrackBuilder;

// Six lanes of 400 spaces (four racing lanes, garages and pit) and 200 polygons of 8 vertices.
tvo::TrackModel bigTrack()
{
    TrackBuilder b;
    for (const char* name : {"Left", "Mid-Left", "Mid-Right", "Right"}) b.lane(name, 400);
    for (int lane = 0; lane < 3; ++lane) b.linkSideBySide(lane, lane + 1);
    b.pitLanes(400, 3002, 3390);
    for (int i = 0; i < 200; ++i)
        b.polygon(2 + i % 3, 0x1B7913, 0x8C8C8C,
                  {{i, 0}, {i + 100, -20}, {i + 180, 40}, {i + 200, 150}, {i + 120, 260}, {i, 300}, {i - 80, 200}, {i - 90, 90}});
    tvo::TrackModel m = b.build();
    m.Header.TrackName = "Benchmark Ring";
    return m;
}

const tvo::SaveStamp Stamp{"2024-01-01", "12:00:00"};

void BM_WriteTrack(benchmark::State& state)
{
    const tvo::TrackModel m = bigTrack();
    for (auto _ : state) benchmark::DoNotOptimize(tvo::writeTrackFile(m, Stamp, "1.4.4"));
}
BENCHMARK(BM_WriteTrack)->Unit(benchmark::kMillisecond);

void BM_ReadTrack(benchmark::State& state)
{
    const std::string bytes = tvo::writeTrackFile(bigTrack(), Stamp, "1.4.4");
    for (auto _ : state) {
        tvo::TrackModel m;
        benchmark::DoNotOptimize(tvo::TrackFileParser(m).parseBytes(bytes));
    }
}
BENCHMARK(BM_ReadTrack)->Unit(benchmark::kMillisecond);

// The designer's whole save and load, file system included.
void BM_SaveAndLoadFile(benchmark::State& state)
{
    const auto path = std::filesystem::temp_directory_path() / ("tvo-bench-" + std::to_string(::getpid()) + ".trk");
    tvo::TrackModel m = bigTrack();
    tvo::DesignerTrackEffects effects;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tvo::SaveTrackFile(m, path, "", Stamp, effects));
        tvo::TrackModel back;
        benchmark::DoNotOptimize(tvo::LoadTrackFile(back, path, "", effects));
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_SaveAndLoadFile)->Unit(benchmark::kMillisecond);

} // namespace
