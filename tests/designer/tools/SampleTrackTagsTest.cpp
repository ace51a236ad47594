#include "designer/tools/AutoTagger.h"
#include "designer/tools/SegmentTools.h"

#include "support/FixturePaths.h"
#include "designer/tools/ManualTagging.h"
#include "track/LocationCode.h"
#include "track/TrackFileParser.h"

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

class SampleTrackTags : public ::testing::TestWithParam<const char*> {};

// The sample tracks were tagged by the designer's convention: clearing their straight tags,
// numbering and tagging again, then setting the pit entry and exit by hand gives back the
// sample but for its exit, which names its one racing space in both slots.
TEST_P(SampleTrackTags, ClearAssignAndAutoTagGiveBackTheSampleButForThePitExit)
{
    const TrackModel sample = readSample(GetParam());
    TrackModel model = sample;
    ClearTags(model, TagSpaces::Straight);
    AssignSegments(model);
    EXPECT_EQ(AutoTagSpaces(model), 10);

    const int pit = sample.lastLaneNamed("Pit");
    const int entry = pitEntryOf(sample, pit);
    const int exit = makeCode(pit, static_cast<int>(sample.Lanes[static_cast<std::size_t>(pit)].Spaces.size()) - 1);
    const Space& sampleEntry = *sample.spaceAt(makeCode(pit, 0));
    const Space& sampleExit = *sample.spaceAt(exit);
    ASSERT_NE(entry, NoSpace);
    EXPECT_EQ(SetNextSpace(model, entry, makeCode(pit, 0)).size(), 1u);
    EXPECT_EQ(SetAdjacentSpace(model, makeCode(pit, 0), sampleEntry.Adj[0]).size(), 1u);
    EXPECT_EQ(SetAdjacentSpace(model, makeCode(pit, 0), sampleEntry.Adj[1]).size(), 1u);
    EXPECT_EQ(SetNextSpace(model, exit, sampleExit.Nxt[1]).size(), 1u);

    EXPECT_EQ(sampleExit.Nxt[0], sampleExit.Nxt[1]);
    EXPECT_EQ(model.spaceAt(exit)->Nxt, (std::array<int, 2>{NoSpace, sampleExit.Nxt[1]}));
    model.spaceAt(exit)->Nxt = sampleExit.Nxt;
    EXPECT_EQ(model, sample);
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleTrackTags, ::testing::Values("Kestrel Bay.trk", "Millbrook Park.trk"));

} // namespace
} // namespace tvo
