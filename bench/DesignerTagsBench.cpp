#include "designer/tools/AutoTagger.h"
#include "designer/tools/SegmentTools.h"
#include "track/SpaceSymbol.h"

#include "support/BenchmarkTrack.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tvo;

constexpr int RacingLanes = 4;
constexpr int CornerEvery = 40;
constexpr int CornerLength = 5;

// The benchmark track with a corner every 40 spaces of its racing lanes and every other lane
// staggered by half a space, numbered once.
TrackModel taggedTrack()
{
    TrackModel model = test::benchmarkTrack();
    for (int lane = 0; lane < RacingLanes; ++lane) {
        auto& spaces = model.Lanes[static_cast<std::size_t>(lane)].Spaces;
        for (std::size_t i = 0; i < spaces.size(); ++i) {
            if (static_cast<int>(i) % CornerEvery >= CornerEvery - CornerLength)
                spaces[i].Symbol = SpaceSymbol::ArrowLight;
            spaces[i].LanePosition = static_cast<float>(i) + (lane % 2 == 1 ? -0.5f : 0.0f);
        }
    }
    AssignSegments(model);
    return model;
}

void BM_AssignSegments(benchmark::State& state)
{
    TrackModel model = taggedTrack();
    for (auto _ : state)
        benchmark::DoNotOptimize(AssignSegments(model));
}
BENCHMARK(BM_AssignSegments)->Unit(benchmark::kMillisecond);

// Floor: 20 ms for one run.
void BM_AutoTagSpaces(benchmark::State& state)
{
    TrackModel model = taggedTrack();
    for (auto _ : state)
        benchmark::DoNotOptimize(AutoTagSpaces(model));
}
BENCHMARK(BM_AutoTagSpaces)->Unit(benchmark::kMillisecond);

} // namespace
