#include "designer/tools/AutoTagger.h"
#include "designer/tools/SegmentTools.h"

#include "support/FixturePaths.h"
#include "track/DesignerTrackFile.h"
#include "track/LocationCode.h"

#include <gtest/gtest.h>

#include <vector>

namespace tvo {
namespace {

// Every link of the example files holds this code before the tools run; a field the tools
// leave alone still holds it.
constexpr int Stale = 4011;
constexpr int StaleSegment = 6;
constexpr int Left = 0, Middle = 1, Right = 2, Garages = 3, Pit = 4;

constexpr int code(int lane, int space) { return makeCode(lane, space); }

struct Row {
    int lane, space;
    int nxt0, adj0, nxt1, adj1;
};

struct Example {
    const char* file;
    int segmentsCreated;
    std::vector<std::vector<int>> segments;   // of Left, Middle, Right after Assign Segments
    std::vector<Row> rows;                    // every racing space, corner spaces all Stale
};

void PrintTo(const Example& e, std::ostream* os) { *os << e.file; }

TrackModel readExample(const char* file)
{
    TrackModel model;
    DesignerTrackEffects effects;
    EXPECT_TRUE(LoadTrackFile(model, test::fixturePath(std::string("track/") + file), file, effects).complete());
    return model;
}

void expectLinks(const TrackModel& model, const Row& r)
{
    const Space* s = model.spaceAt(r.lane, r.space);
    ASSERT_NE(s, nullptr) << r.lane << "," << r.space;
    EXPECT_EQ(s->Nxt, (std::array<int, 2>{r.nxt0, r.nxt1})) << r.lane << "," << r.space;
    EXPECT_EQ(s->Adj, (std::array<int, 4>{r.adj0, r.adj1, Stale, Stale})) << r.lane << "," << r.space;
}

// Pit spaces 1 to 10 (boxes 30 to 39) with garages 0 to 9; the pit lane lies above the
// garages, so the garage's link into it is Nxt(0) and the box's link down is Nxt(1).
void expectPairs(const TrackModel& model)
{
    for (int k = 0; k < 10; ++k) {
        expectLinks(model, {Garages, k, code(Pit, 1 + k), Stale, Stale, Stale});
        expectLinks(model, {Pit, 1 + k, Stale, Stale, code(Garages, k), Stale});
    }
    expectLinks(model, {Pit, 0, Stale, Stale, Stale, Stale});
    expectLinks(model, {Pit, 11, Stale, Stale, Stale, Stale});
}

class WorkedExample : public ::testing::TestWithParam<Example> {};

TEST_P(WorkedExample, AssignSegmentsThenAutoTagGiveEveryLinkOfTheExample)
{
    TrackModel model = readExample(GetParam().file);
    ASSERT_EQ(model.Lanes.size(), 5u);
    EXPECT_EQ(AssignSegments(model), GetParam().segmentsCreated);
    for (int lane = Left; lane <= Right; ++lane) {
        std::vector<int> segments;
        for (const Space& s : model.Lanes[static_cast<std::size_t>(lane)].Spaces) segments.push_back(s.Segment);
        EXPECT_EQ(segments, GetParam().segments[static_cast<std::size_t>(lane)]) << "lane " << lane;
    }
    // The pit and garage lanes are no racing lanes: their numbers stay.
    EXPECT_EQ(model.spaceAt(Pit, 5)->Segment, StaleSegment);
    EXPECT_EQ(model.spaceAt(Garages, 5)->Segment, StaleSegment);

    EXPECT_EQ(AutoTagSpaces(model), 10);
    for (const Row& row : GetParam().rows) expectLinks(model, row);
    expectPairs(model);
}

const Example straightExample{
    "tags-straight.trk",
    0,
    {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
    {
        {Left, 0, code(1, 1), code(1, 0), Stale, Stale},
        {Left, 1, code(1, 2), code(1, 1), Stale, Stale},
        {Left, 2, code(1, 3), code(1, 2), Stale, Stale},
        {Left, 3, code(1, 0), code(1, 3), Stale, Stale},
        {Middle, 0, code(2, 0), code(2, 3), code(0, 0), code(0, 3)},
        {Middle, 1, code(2, 1), code(2, 0), code(0, 1), code(0, 0)},
        {Middle, 2, code(2, 2), code(2, 1), code(0, 2), code(0, 1)},
        {Middle, 3, code(2, 3), code(2, 2), code(0, 3), code(0, 2)},
        {Right, 0, Stale, Stale, code(1, 1), code(1, 0)},
        {Right, 1, Stale, Stale, code(1, 2), code(1, 1)},
        {Right, 2, Stale, Stale, code(1, 3), code(1, 2)},
        {Right, 3, Stale, Stale, code(1, 0), code(1, 3)},
    }};

// The corner spaces (arrow 26) keep every link; the straight after the corner starts on the
// first space of each neighbour that lies ahead of it, then all step on together.
const Example cornerExample{
    "tags-corner.trk",
    2,
    {{0, 0, 0, 1, 1, 0, 0, 0}, {0, 0, 0, 1, 1, 1, 0, 0, 0}, {0, 0, 0, 1, 1, 1, 1, 0, 0, 0}},
    {
        {Left, 0, code(1, 1), code(1, 0), Stale, Stale},
        {Left, 1, code(1, 2), code(1, 1), Stale, Stale},
        {Left, 2, code(1, 3), code(1, 2), Stale, Stale},
        {Left, 3, Stale, Stale, Stale, Stale},
        {Left, 4, Stale, Stale, Stale, Stale},
        {Left, 5, code(1, 7), code(1, 6), Stale, Stale},
        {Left, 6, code(1, 8), code(1, 7), Stale, Stale},
        {Left, 7, code(1, 0), code(1, 8), Stale, Stale},
        {Middle, 0, code(2, 0), code(2, 9), code(0, 0), code(0, 7)},
        {Middle, 1, code(2, 1), code(2, 0), code(0, 1), code(0, 0)},
        {Middle, 2, code(2, 2), code(2, 1), code(0, 2), code(0, 1)},
        {Middle, 3, Stale, Stale, Stale, Stale},
        {Middle, 4, Stale, Stale, Stale, Stale},
        {Middle, 5, Stale, Stale, Stale, Stale},
        {Middle, 6, code(2, 7), code(2, 6), code(0, 5), code(0, 4)},
        {Middle, 7, code(2, 8), code(2, 7), code(0, 6), code(0, 5)},
        {Middle, 8, code(2, 9), code(2, 8), code(0, 7), code(0, 6)},
        {Right, 0, Stale, Stale, code(1, 1), code(1, 0)},
        {Right, 1, Stale, Stale, code(1, 2), code(1, 1)},
        {Right, 2, Stale, Stale, code(1, 3), code(1, 2)},
        {Right, 3, Stale, Stale, Stale, Stale},
        {Right, 4, Stale, Stale, Stale, Stale},
        {Right, 5, Stale, Stale, Stale, Stale},
        {Right, 6, Stale, Stale, Stale, Stale},
        {Right, 7, Stale, Stale, code(1, 7), code(1, 6)},
        {Right, 8, Stale, Stale, code(1, 8), code(1, 7)},
        {Right, 9, Stale, Stale, code(1, 0), code(1, 8)},
    }};

INSTANTIATE_TEST_SUITE_P(Files, WorkedExample, ::testing::Values(straightExample, cornerExample),
                         [](const ::testing::TestParamInfo<Example>& info) {
                             return info.index == 0 ? std::string("Straight") : std::string("Corner");
                         });

} // namespace
} // namespace tvo
