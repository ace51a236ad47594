// LoadRaceTrack of the larger sample track and of a generated 6 x 400-space track.
#include "game/files/RaceState.h"
#include "game/files/RaceTrackLoader.h"
#include "track/ItemReader.h"
#include "track/LocationCode.h"
#include "track/SpaceVertices.h"
#include "track/TrackFileWriter.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tvo;

// Four racing lanes of 400 spaces round an oval, with the pit and garage lanes beside
// the first racing lane, as bytes of a track file.
std::string bigTrackBytes()
{
    TrackModel t;
    const char* names[] = {"Garages", "Pit", "Left", "Mid-Left", "Mid-Right", "Right"};
    for (int lane = 0; lane < 6; ++lane) {
        Lane l{names[lane], {}};
        for (int i = 0; i < 400; ++i) {
            Space s;
            // Each lane folds into four rows of 100 spaces, 1000 apart, with the lanes 100 apart
            // inside a row. Lane 2, space 250 lies at x = 200 * 50 = 10000 and y = 200 + 2000 =
            // 2200.
            s.Vtx[0] = {200.0f * (i % 100), 100.0f * lane + 1000.0f * (i / 100)};
            s.Scale = 1.0f;
            s.LanePosition = static_cast<float>(i);
            s.Symbol = i % 25 == 0 ? 26 : 0;
            s.Segment = (i / 25) % 2;
            // The next index wraps from 399 to 0, and -1 stands for no neighbour. Lanes above 2
            // also link to the lane below, so lane 2 does not lead back into the pit.
            s.Nxt = {lane < 5 ? makeCode(lane + 1, (i + 1) % 400) : -1, lane > 2 ? makeCode(lane - 1, (i + 1) % 400) : -1};
            s.Adj = {lane < 5 ? makeCode(lane + 1, i) : -1, lane > 2 ? makeCode(lane - 1, i) : -1, -1, -1};
            // Needs the first vertex and the scale set above, and must run before the space is
            // copied into the lane.
            calcSpaceVertices(s);
            l.Spaces.push_back(s);
        }
        t.Lanes.push_back(l);
    }
    // Replaces the links the loop gave the two ends of the pit lane: its first space touches
    // spaces 1 and 0 of lane 2, and its last leads to space 5 there.
    t.Lanes[1].Spaces.front().Adj = {makeCode(2, 1), makeCode(2, 0), -1, -1};
    t.Lanes[1].Spaces.back().Nxt = {makeCode(2, 5), makeCode(2, 5)};
    // Fills places 1 to 20, four abreast from the last space backwards: place 1 is lane 2, space
    // 399; place 5 is lane 2, space 398; place 20 is lane 5, space 395.
    for (int p = 1; p <= 20; ++p) t.StartPositions[static_cast<std::size_t>(p)] = makeCode(2 + (p - 1) % 4, 399 - (p - 1) / 4);
    for (int k = 0; k < 8; ++k) t.Corners.push_back(Corner{"Bend", 2, 6, 4, {}});
    for (int k = 0; k < 200; ++k) t.BackgroundPolygons.push_back({3, {0, 0x1B7913}, {{k, 0}, {k + 50, 0}, {k + 50, 50}, {k, 50}}});
    return writeTrackFile(t, SaveStamp{"2001-03-14", "19:42:10"}, "1.4.4");
}

void load(benchmark::State& state, const std::string& bytes, int finishNose)
{
    for (auto _ : state) {
        RaceState race;
        // Set before the read, because the loader works on this race and its rules.
        race.Rules.set(RuleKey::FinishNose, finishNose);
        const RaceTrackLoad result = RaceTrackLoader::readRaceTrack(race, bytes);
        if (!result.loaded()) state.SkipWithError(result.problem.c_str());
        benchmark::DoNotOptimize(race.Track.Lanes.data());
    }
}

void BM_LoadSampleTrack(benchmark::State& state)
{
    // Static because the library may call this function several times; the file is read once,
    // outside the timed loop.
    static const std::string bytes = readFileBytes(std::string(TVO_DATA_DIR) + "/Tracks/Millbrook Park.trk").value_or("");
    load(state, bytes, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_LoadSampleTrack)->Arg(FinishNoseOfCar)->Arg(FinishEntireCarValue)->Unit(benchmark::kMillisecond);

void BM_LoadSixLanesOf400(benchmark::State& state)
{
    static const std::string bytes = bigTrackBytes();
    load(state, bytes, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_LoadSixLanesOf400)->Arg(FinishNoseOfCar)->Arg(FinishEntireCarValue)->Unit(benchmark::kMillisecond);

} // namespace
