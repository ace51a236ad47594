/*
 * Runs the playability checks on the sample tracks, then proves that those checks notice damage.
 * SampleTrack takes the files as they are, and also loads them as race tracks. SpoiledSample
 * parses one sample, changes the model in one way, writes it back to track file bytes and looks
 * for the matching fault text. Each Spoil entry carries the change and the text expected from it.
 */
#include "game/files/RaceState.h"
#include "game/files/RaceTrackLoader.h"
#include "game/files/TrackJoins.h"

#include "support/FixturePaths.h"
#include "support/TrackPlayability.h"
#include "track/ItemReader.h"
#include "track/LocationCode.h"
#include "track/TrackFileParser.h"
#include "track/TrackFileWriter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace tvo {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

std::string samplePath(const std::string& file) { return test::dataPath("Tracks/" + file); }

class SampleTrack : public ::testing::TestWithParam<const char*> {};

TEST_P(SampleTrack, IsPlayable)
{
    // An unreadable file becomes an empty string, which the next line reports as a failure of its
    // own.
    const std::string bytes = readFileBytes(samplePath(GetParam())).value_or("");
    ASSERT_FALSE(bytes.empty());
    EXPECT_THAT(test::playabilityFaults(bytes), IsEmpty());
}

// What the samples offer beyond a playable track: a full grid, long lanes, several corners.
TEST_P(SampleTrack, HasTwentyGridPositionsLongLanesAndFiveCorners)
{
    EXPECT_EQ(ReadStartPositionCount(samplePath(GetParam())), 20);
    // The load runs under both finish rules. Each pass has a new RaceState, with the rule set
    // before the load so that the loader sees it.
    for (const int finish : {FinishNoseOfCar, FinishEntireCarValue}) {
        RaceState race;
        race.Rules = RuleTable::defaults();
        race.Rules.set(RuleKey::FinishNose, finish);
        const RaceTrackLoad load = RaceTrackLoader::readRaceTrack(race, *readFileBytes(samplePath(GetParam())));
        ASSERT_TRUE(load.loaded()) << load.problem;
        EXPECT_GE(load.numCorners, 5);
        for (const Lane& l : race.Track.Lanes) {
            // The length limit is for racing lanes; other lanes may be shorter.
            if (!isRacingLane(l)) continue;
            EXPECT_GT(l.Spaces.size(), 20u) << l.Name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleTrack, ::testing::Values("Kestrel Bay.trk", "Millbrook Park.trk"));

// A sample spoiled in one way: the checks name what spoils it.
struct Spoil {
    // Becomes the end of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* what;
    std::function<void(TrackModel&)> apply;
    const char* fault;   // nullptr: still playable
};

// The pit exit is the last space of the pit lane. This and the helpers below return references
// into the model, so a change through them spoils the model itself, and the model must have a pit
// lane.
Space& pitExit(TrackModel& m) { return m.Lanes[static_cast<std::size_t>(m.lastLaneNamed("Pit"))].Spaces.back(); }
Space& pitSpace(TrackModel& m, int i) { return m.Lanes[static_cast<std::size_t>(m.lastLaneNamed("Pit"))].Spaces[static_cast<std::size_t>(i)]; }
// Finds the first pit space with symbol 30. It throws when there is none, because a reference
// cannot stand for "not found".
Space& firstBox(TrackModel& m)
{
    for (Space& s : m.Lanes[static_cast<std::size_t>(m.lastLaneNamed("Pit"))].Spaces)
        if (s.Symbol == 30) return s;
    throw std::logic_error("no box 30");
}
// Corner spaces are the ones with an odd segment number; the search covers lane 0.
Space& firstCornerSpace(TrackModel& m)
{
    for (Space& s : m.Lanes[0].Spaces)
        if (s.Segment % 2 == 1) return s;
    throw std::logic_error("no corner space");
}

class SpoiledSample : public ::testing::TestWithParam<Spoil> {};

TEST_P(SpoiledSample, IsReportedByWhatSpoilsIt)
{
    TrackModel model;
    // Stops here if the sample does not parse fully, as a fault found later could then come from
    // the parse and not from the spoil.
    ASSERT_TRUE(TrackFileParser(model).parseFile(samplePath("Kestrel Bay.trk")).complete());
    GetParam().apply(model);
    // The check reads file bytes, so the damage has to pass through the writer first.
    const auto faults = test::playabilityFaults(writeTrackFile(model, {"2026-01-01", "12:00:00"}, "1.0"));
    // Contains lets further faults appear beside the expected one, since one change can break
    // several checks. A null fault demands an empty list.
    if (GetParam().fault == nullptr) EXPECT_THAT(faults, IsEmpty());
    else EXPECT_THAT(faults, Contains(HasSubstr(GetParam().fault)));
}

// OneExitLink and NoExitLink mark the limit: one of the two exit links may be empty, both may not.
// GridGap empties position 4, so the fault lies with a later position that is still filled.
INSTANTIATE_TEST_SUITE_P(
    Spoils, SpoiledSample,
    ::testing::Values(
        Spoil{"OneExitLink", [](TrackModel& m) { pitExit(m).Nxt[0] = NoSpace; }, nullptr},
        Spoil{"NoExitLink", [](TrackModel& m) { pitExit(m).Nxt = {NoSpace, NoSpace}; }, "no exit link"},
        Spoil{"ExitIntoThePit", [](TrackModel& m) { pitExit(m).Nxt[1] = makeCode(m.lastLaneNamed("Pit"), 0); },
              "no racing space"},
        Spoil{"EntryBesideThePit", [](TrackModel& m) { pitSpace(m, 0).Adj[0] = makeCode(m.lastLaneNamed("Pit"), 1); },
              "no racing space"},
        Spoil{"BoxPainted", [](TrackModel& m) { firstBox(m).Symbol = 0; }, "9 pit boxes"},
        Spoil{"BoxUnlinked", [](TrackModel& m) { firstBox(m).Nxt = {NoSpace, NoSpace}; }, "links to no garage"},
        Spoil{"GridInThePit", [](TrackModel& m) { m.StartPositions[3] = makeCode(m.lastLaneNamed("Pit"), 2); },
              "grid position 3"},
        Spoil{"GridGap", [](TrackModel& m) { m.StartPositions[4] = NoSpace; }, "follows an empty one"},
        Spoil{"GridTwice", [](TrackModel& m) { m.StartPositions[2] = m.StartPositions[1]; }, "repeats"},
        Spoil{"CornerWithoutArrow", [](TrackModel& m) { firstCornerSpace(m).Symbol = 0; }, "without arrow"},
        Spoil{"CornerWithoutStops", [](TrackModel& m) { m.Corners[0].Stops = 0; }, "needs 0 stops"},
        Spoil{"PositionsFalling", [](TrackModel& m) { m.Lanes[0].Spaces[5].LanePosition = -1.0f; }, "does not rise"},
        Spoil{"NoFinishLine", [](TrackModel& m) { m.Lanes[0].Spaces[0].Symbol = 0; }, "finish line"},
        Spoil{"LinkIntoNothing", [](TrackModel& m) { m.Lanes[0].Spaces[7].Adj[2] = 9000; }, "names no space"}),
    [](const ::testing::TestParamInfo<Spoil>& info) { return std::string(info.param.what); });

} // namespace
} // namespace tvo
