#include "designer/tools/AutoTagger.h"
#include "designer/tools/ManualTagging.h"
#include "designer/tools/SegmentTools.h"

#include "game/files/RaceState.h"
#include "game/files/RaceTrackLoader.h"
#include "support/FixturePaths.h"
#include "support/TrackPlayability.h"
#include "track/LocationCode.h"
#include "track/TrackFileParser.h"
#include "track/TrackFileWriter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tvo {
namespace {

TrackModel readSample(const std::string& name)
{
    TrackModel model;
    TrackFileParser parser(model);
    EXPECT_TRUE(parser.parseFile(test::dataPath("Tracks/" + name)).complete()) << name;
    return model;
}

// The racing space whose next link leads into the pit lane's first space.
int pitEntryOf(const TrackModel& model, int pitLane)
{
    for (std::size_t lane = 0; lane < model.Lanes.size(); ++lane)
        for (std::size_t i = 0; i < model.Lanes[lane].Spaces.size(); ++i)
            for (const int link : model.Lanes[lane].Spaces[i].Nxt)
                if (static_cast<int>(lane) != pitLane && link == makeCode(pitLane, 0))
                    return makeCode(static_cast<int>(lane), static_cast<int>(i));
    return NoSpace;
}

int pitExitOf(const TrackModel& model)
{
    const int pit = model.lastLaneNamed("Pit");
    return makeCode(pit, static_cast<int>(model.Lanes[static_cast<std::size_t>(pit)].Spaces.size()) - 1);
}

// The sample with its straight tags cleared, numbered and tagged again, then the pit entry,
// the entry's two adjacent spaces and one exit link set by hand.
TrackModel retagged(const TrackModel& sample)
{
    TrackModel model = sample;
    ClearTags(model, TagSpaces::Straight);
    AssignSegments(model);
    EXPECT_EQ(AutoTagSpaces(model), 10);
    const int entry = makeCode(sample.lastLaneNamed("Pit"), 0);
    const int exit = pitExitOf(sample);
    const int before = pitEntryOf(sample, laneOf(entry));
    EXPECT_NE(before, NoSpace);
    EXPECT_EQ(SetNextSpace(model, before, entry).size(), 1u);
    EXPECT_EQ(SetAdjacentSpace(model, entry, sample.spaceAt(entry)->Adj[0]).size(), 1u);
    EXPECT_EQ(SetAdjacentSpace(model, entry, sample.spaceAt(entry)->Adj[1]).size(), 1u);
    EXPECT_EQ(SetNextSpace(model, exit, sample.spaceAt(exit)->Nxt[1]).size(), 1u);
    return model;
}

class SampleTrackTags : public ::testing::TestWithParam<const char*> {};

// The sample tracks were tagged by the designer's convention: tagging them again gives back
// the sample but for its exit, which names its one racing space in both slots.
TEST_P(SampleTrackTags, ClearAssignAndAutoTagGiveBackTheSampleButForThePitExit)
{
    const TrackModel sample = readSample(GetParam());
    TrackModel model = retagged(sample);
    const int exit = pitExitOf(sample);
    const auto sampleExit = sample.spaceAt(exit)->Nxt;
    EXPECT_EQ(sampleExit[0], sampleExit[1]);
    EXPECT_EQ(model.spaceAt(exit)->Nxt, (std::array<int, 2>{NoSpace, sampleExit[1]}));
    model.spaceAt(exit)->Nxt = sampleExit;
    EXPECT_EQ(model, sample);
}

// The game races on the re-tagged track, its exit with one link, under both finish settings.
TEST_P(SampleTrackTags, TheGameLoadsTheRetaggedTrack)
{
    const std::string bytes = writeTrackFile(retagged(readSample(GetParam())), {"2026-01-01", "12:00:00"}, "1.0");
    EXPECT_THAT(test::playabilityFaults(bytes), ::testing::IsEmpty());
    for (const int finish : {FinishNoseOfCar, FinishEntireCarValue}) {
        RaceState race;
        race.Rules = RuleTable::defaults();
        race.Rules.set(RuleKey::FinishNose, finish);
        const RaceTrackLoad load = RaceTrackLoader::readRaceTrack(race, bytes);
        EXPECT_TRUE(load.loaded()) << load.problem;
        const Space& exit = race.Track.Lanes[static_cast<std::size_t>(race.PitLane)].Spaces.back();
        EXPECT_EQ(exit.Nxt[0], NoSpace);
        EXPECT_TRUE(race.Track.isValidCode(exit.Nxt[1]));
    }
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleTrackTags, ::testing::Values("Kestrel Bay.trk", "Millbrook Park.trk"));

} // namespace
} // namespace tvo
