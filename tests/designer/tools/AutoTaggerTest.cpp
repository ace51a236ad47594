/*
 * Checks the run that writes Next and Adjacent links between neighbouring racing lanes and pairs
 * pit boxes with garages. The helpers build small tracks whose links all start at one marker
 * value, so a link still holding it after AutoTagSpaces was not written. Expected links stand in
 * tables that expectRows compares slot by slot. Where AssignSegments is used it runs first, as the
 * tagging reads a track that is already numbered.
 */
#include "designer/tools/AutoTagger.h"

#include "designer/tools/NewTrackTemplates.h"
#include "designer/tools/SegmentTools.h"
#include "track/LocationCode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace tvo {
namespace {

constexpr int U = 4242; // a link set before the run: "unchanged"

constexpr int code(int lane, int space) { return makeCode(lane, space); }

// With -1 as the starting link, an untouched link and a cleared one would look the same; U tells
// them apart.
Space spaceAt(float position, int segment, int symbol = 0)
{
    Space space;
    space.LanePosition = position;
    space.Segment = segment;
    space.Symbol = symbol;
    space.Nxt = {U, U};
    space.Adj = {U, U, U, U};
    return space;
}

// A racing lane from positions and segments; odd segments carry the light arrow.
Lane racing(const char* name, const std::vector<float>& positions, const std::vector<int>& segments = {})
{
    Lane lane{name, {}};
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const int segment = i < segments.size() ? segments[i] : 0;
        lane.Spaces.push_back(spaceAt(positions[i], segment, segment % 2 != 0 ? 26 : 0));
    }
    return lane;
}

// Positions run 0, 1, 2 and so on. A firstSymbol of 0 means no symbols, while 40 with ten spaces
// gives 40 to 49 in order.
Lane plain(const char* name, int spaces, int firstSymbol = 0)
{
    Lane lane{name, {}};
    for (int i = 0; i < spaces; ++i)
        lane.Spaces.push_back(spaceAt(static_cast<float>(i), 0, firstSymbol ? firstSymbol + i : 0));
    return lane;
}

// Twelve pit spaces with the boxes 30 to 39 on spaces 1 to 10.
Lane pitLane(int spaces = 12, int firstBox = 1)
{
    Lane lane = plain("Pit", spaces);
    // The loop also stops at the lane's end, so pitLane(8) holds only the boxes 30 to 36, on
    // spaces 1 to 7.
    for (int k = 0; k < 10 && firstBox + k < spaces; ++k)
        lane.Spaces[static_cast<std::size_t>(firstBox + k)].Symbol = 30 + k;
    return lane;
}

TrackModel straightExample()
{
    TrackModel model;
    model.Lanes = {racing("Left", {0, 1, 2, 3}), racing("Middle", {-0.5f, 0.5f, 1.5f, 2.5f}), racing("Right", {0, 1, 2, 3}),
                   plain("Garages", 10, 40), pitLane()};
    return model;
}

// One expected space: the links of side 0, towards the higher lane number, then those of side 1,
// towards the lower.
struct Row {
    int lane, space;
    int nxt0, adj0, nxt1, adj1;
};

// Adj[2] and Adj[3] must still hold U in each row, so this suits only spaces that use the first
// two adjacent slots. Four U's in a row state that the space was left alone. A row must name an
// existing space, since the pointer is dereferenced at once.
void expectRows(const TrackModel& model, const std::vector<Row>& rows)
{
    for (const Row& r : rows) {
        const Space& s = *model.spaceAt(r.lane, r.space);
        EXPECT_EQ(s.Nxt[0], r.nxt0) << r.lane << "," << r.space;
        EXPECT_EQ(s.Adj[0], r.adj0) << r.lane << "," << r.space;
        EXPECT_EQ(s.Nxt[1], r.nxt1) << r.lane << "," << r.space;
        EXPECT_EQ(s.Adj[1], r.adj1) << r.lane << "," << r.space;
        EXPECT_EQ(s.Adj[2], U) << r.lane << "," << r.space;
        EXPECT_EQ(s.Adj[3], U) << r.lane << "," << r.space;
    }
}

TEST(AutoTagSpaces, StraightExampleGivesEveryLinkOfItsTableAndPairsTheBoxes)
{
    TrackModel model = straightExample();
    EXPECT_EQ(AssignSegments(model), 0);
    EXPECT_EQ(AutoTagSpaces(model), 10);
    // Left 0 lies at 0, between Middle 0 at -0.5 and Middle 1 at 0.5, so these are its adjacent
    // and its next. Left 3 has nothing ahead of it in Middle, and its next wraps to space 0.
    expectRows(model, {
        {0, 0, code(1, 1), code(1, 0), U, U}, {0, 1, code(1, 2), code(1, 1), U, U},
        {0, 2, code(1, 3), code(1, 2), U, U}, {0, 3, code(1, 0), code(1, 3), U, U},
        {1, 0, code(2, 0), code(2, 3), code(0, 0), code(0, 3)}, {1, 1, code(2, 1), code(2, 0), code(0, 1), code(0, 0)},
        {1, 2, code(2, 2), code(2, 1), code(0, 2), code(0, 1)}, {1, 3, code(2, 3), code(2, 2), code(0, 3), code(0, 2)},
        {2, 0, U, U, code(1, 1), code(1, 0)}, {2, 1, U, U, code(1, 2), code(1, 1)},
        {2, 2, U, U, code(1, 3), code(1, 2)}, {2, 3, U, U, code(1, 0), code(1, 3)},
    });
    // The pit lane (4) lies above the garages (3): the garage's link into it is Nxt(0).
    for (int k = 0; k < 10; ++k) {
        expectRows(model, {{3, k, code(4, 1 + k), U, U, U}, {4, 1 + k, U, U, code(3, k), U}});
    }
    expectRows(model, {{4, 0, U, U, U, U}, {4, 11, U, U, U, U}});
}

TEST(AutoTagSpaces, CornerExampleSynchronisesAfterTheCornerAndLeavesCornerSpaces)
{
    TrackModel model;
    model.Lanes = {racing("Left", {0, 1, 2, 3, 4, 5, 6, 7}, {0, 0, 0, 1, 1, 0, 0, 0}),
                   racing("Middle", {-0.5f, 0.5f, 1.5f, 2.5f, 3.2f, 3.9f, 4.5f, 5.5f, 6.5f}, {0, 0, 0, 1, 1, 1, 0, 0, 0}),
                   racing("Right", {0, 1, 2, 3, 3.5f, 4, 4.5f, 5, 6, 7}, {0, 0, 0, 1, 1, 1, 1, 0, 0, 0}),
                   plain("Garages", 10, 40), pitLane()};
    const TrackModel assigned = model;
    // The segments set by hand are those AssignSegments gives, so the numbering leaves the model
    // equal to its copy.
    EXPECT_EQ(AssignSegments(model), 2);
    EXPECT_EQ(model, assigned);
    AutoTagSpaces(model);
    // Left 5 at 5 lies between Middle 6 at 4.5 and Middle 7 at 5.5. Middle 6 is the first space
    // after its corner, so its adjacents, Right 6 and Left 4, are still corner spaces.
    expectRows(model, {
        {0, 5, code(1, 7), code(1, 6), U, U},
        {1, 6, code(2, 7), code(2, 6), code(0, 5), code(0, 4)},
        {2, 7, U, U, code(1, 7), code(1, 6)},
        {0, 7, code(1, 0), code(1, 8), U, U},
        {0, 3, U, U, U, U}, {0, 4, U, U, U, U}, {1, 5, U, U, U, U}, {2, 6, U, U, U, U},
    });
}

TEST(AutoTagSpaces, HeavyArrowSamePositionPitAtFrontAndASecondRun)
{
    TrackModel heavy = straightExample();
    // With symbol 25 the space gets no next links. The spaces ahead, Right 1 and Left 1, go into
    // the adjacent slots 2 and 3, behind the usual adjacents.
    heavy.Lanes[1].Spaces[1].Symbol = 25;
    AutoTagSpaces(heavy);
    const Space& s = heavy.Lanes[1].Spaces[1];
    EXPECT_EQ(s.Nxt, (std::array<int, 2>{U, U}));
    EXPECT_EQ(s.Adj, (std::array<int, 4>{code(2, 0), code(0, 0), code(2, 1), code(0, 1)}));

    TrackModel level = straightExample();
    // At equal positions the level space is the adjacent one, and the next must lie strictly
    // ahead.
    level.Lanes[1] = racing("Middle", {0, 1, 2, 3});
    AutoTagSpaces(level);
    expectRows(level, {{0, 0, code(1, 1), code(1, 0), U, U}, {1, 0, code(2, 1), code(2, 0), code(0, 1), code(0, 0)}});

    TrackModel front;
    // With the pit lane numbered below the garages, the pairing uses the opposite slots: Nxt(1)
    // for the garage, Nxt(0) for the box.
    front.Lanes = {pitLane(), plain("Garages", 10, 40), racing("Left", {0, 1}), racing("Right", {0.5f, 1.5f})};
    EXPECT_EQ(AutoTagSpaces(front), 10);
    expectRows(front, {{2, 0, code(3, 0), code(3, 1), U, U}, {3, 1, U, U, code(2, 0), code(2, 1)},
                       {1, 4, U, U, code(0, 5), U}, {0, 5, code(1, 4), U, U, U}});

    TrackModel again = straightExample();
    AutoTagSpaces(again);
    const TrackModel once = again;
    AutoTagSpaces(again);
    EXPECT_EQ(again, once);
}

TEST(AutoTagSpaces, FourLaneTemplateLinksHalfASpaceAheadAndBehind)
{
    TrackModel model;
    NewTrack3Lane(model);
    WidenToFourLanes(model);
    AssignSegments(model);
    AutoTagSpaces(model);
    int checked = 0;
    for (int lane = 0; lane < 4; ++lane)
        for (const Space& s : model.Lanes[static_cast<std::size_t>(lane)].Spaces)
            for (const int side : {0, 1}) {
                const Space* ahead = model.spaceAt(s.Nxt[side]);
                const Space* level = model.spaceAt(s.Adj[side]);
                // The outer lanes have no racing neighbour on this side, so the link names no
                // space.
                if ((lane == 0 && side == 1) || (lane == 3 && side == 0)) {
                    EXPECT_EQ(ahead, nullptr);
                    continue;
                }
                ASSERT_TRUE(ahead && level) << lane;
                const float laneLength = static_cast<float>(model.Lanes[static_cast<std::size_t>(laneOf(s.Nxt[side]))].Spaces.size());
                // Positions wrap at the target lane's length. Adding it first keeps the value
                // positive, since fmod keeps the sign of its first operand: from 0.5 to the space
                // at 0 in a one-space lane gives 0 - 0.5 + 1 = 0.5.
                EXPECT_FLOAT_EQ(std::fmod(ahead->LanePosition - s.LanePosition + laneLength, laneLength), 0.5f) << lane;
                EXPECT_FLOAT_EQ(std::fmod(s.LanePosition - level->LanePosition + laneLength, laneLength), 0.5f) << lane;
                ++checked;
            }
    EXPECT_GT(checked, 0);
}

TEST(AutoTagSpaces, NoMatchEmptyLaneAndShortPitLanesReadNothingPastAnEnd)
{
    TrackModel noMatch = straightExample();
    for (Space& s : noMatch.Lanes[1].Spaces)
        s.LanePosition = -5;
    AutoTagSpaces(noMatch);
    EXPECT_EQ(noMatch.Lanes[0].Spaces[0].Nxt[0], code(1, 0)); // the search keeps its index

    TrackModel empty = straightExample();
    // Left and Right are not linked to each other across the empty lane.
    empty.Lanes[1].Spaces.clear();
    AutoTagSpaces(empty);
    expectRows(empty, {{0, 0, U, U, U, U}, {2, 0, U, U, U, U}});

    struct Case {
        Lane pit;
        int garages;
        int pairs;
    };
    // Boxes or garages, whichever are fewer, limit the pairs: a lane of 12 with its first box on
    // space 5 has room for seven, and four garages allow four.
    const Case cases[] = {
        {pitLane(), 10, 10}, {pitLane(8), 10, 7}, {pitLane(12, 5), 10, 7},
        {pitLane(), 4, 4}, {plain("Pit", 12), 10, 0}, {pitLane(), 0, 0},
    };
    for (const Case& c : cases) {
        TrackModel model = straightExample();
        model.Lanes[3] = plain("Garages", c.garages, 40);
        model.Lanes[4] = c.pit;
        EXPECT_EQ(AutoTagSpaces(model), c.pairs);
    }
    TrackModel noPit = straightExample();
    // The pit lane is found by its exact name, so here nothing is paired.
    noPit.Lanes[4].Name = "Pitlane";
    EXPECT_EQ(AutoTagSpaces(noPit), 0);
    EXPECT_EQ(tagsCreatedText(10), "Next & Adjacent tags created.");
    EXPECT_EQ(tagsCreatedText(7), "Next & Adjacent tags created.\r\nPit boxes paired with garages: 7 of 10.");
}

} // namespace
} // namespace tvo
