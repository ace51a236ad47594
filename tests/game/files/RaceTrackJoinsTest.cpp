/*
 * Checks two changes made to a track's lanes: ShiftRacingLanes moves the records of the racing
 * lanes back by one place and renumbers the codes that name them, and JoinPitLaneEnds pulls the
 * corners at both ends of the pit lane onto the racing spaces they link to. The tests build small
 * straight tracks in memory, so the expected codes and corners can be worked out by hand. Failing
 * input is covered as well, including how much has already changed when a function gives up.
 */
#include "game/files/TrackJoins.h"

#include "track/LocationCode.h"
#include "track/SpaceVertices.h"

#include <gtest/gtest.h>

namespace tvo {
namespace {

// A straight lane of `n` spaces along +X at height `y`, positions 0, 1, 2, ...
Lane straightLane(const std::string& name, int n, float y)
{
    Lane lane{name, {}};
    for (int i = 0; i < n; ++i) {
        Space s;
        // Spaces lie 200 apart along X, which lets a test recognise a record by its place: record
        // 1 starts at X 200.
        s.Vtx[0] = {200.0f * i, y};
        s.Scale = 1.0f;
        s.LanePosition = static_cast<float>(i);
        s.Nxt = {NoSpace, NoSpace};
        s.Adj = {NoSpace, NoSpace, NoSpace, NoSpace};
        s.Symbol = i;   // tells the records apart after a shift
        // Works from the values set above, so it comes after them; it supplies the corners that
        // the join tests compare.
        calcSpaceVertices(s);
        lane.Spaces.push_back(s);
    }
    return lane;
}

// Lanes Left, Middle, Right (racing, `racing` spaces each), Pit and Garages; the pit lane
// branches off lane 2 (Right) and rejoins it.
TrackModel pitAtEnd(int racing = 8, int pitSpaces = 3)
{
    TrackModel t;
    t.Lanes = {straightLane("Left", racing, -100), straightLane("Middle", racing, 0), straightLane("Right", racing, 100),
               straightLane("Pit", pitSpaces, 200), straightLane("Garages", 2, 300)};
    Space& entry = t.Lanes[3].Spaces.front();
    // The entry links to spaces 2 and 1 of lane 2, in that order, and the exit below to spaces 5
    // and 6. The expected values in the tests rest on these four numbers.
    entry.Adj = {makeCode(2, 2), makeCode(2, 1), NoSpace, NoSpace};
    t.Lanes[3].Spaces.back().Nxt = {makeCode(2, 5), makeCode(2, 6)};
    return t;
}

TEST(ShiftRacingLanes, RenumbersStartPositionsOneSpaceBack)
{
    TrackModel t = pitAtEnd(40);
    t.StartPositions[1] = makeCode(1, 0);
    t.StartPositions[2] = makeCode(1, 12);
    t.StartPositions[3] = NoSpace;
    t.StartPositions[4] = makeCode(3, 1);   // pit codes stay
    ASSERT_TRUE(ShiftRacingLanes(t, 3));
    // Space 0 wraps round to the last of the 40 spaces, 39, while space 12 becomes 11.
    EXPECT_EQ(t.StartPositions[1], makeCode(1, 39));
    EXPECT_EQ(t.StartPositions[2], makeCode(1, 11));
    EXPECT_EQ(t.StartPositions[3], NoSpace);
    EXPECT_EQ(t.StartPositions[4], makeCode(3, 1));
}

TEST(ShiftRacingLanes, LinksKeepNamingTheSameSpaces)
{
    TrackModel t = pitAtEnd();
    // The links cover the cases together: a wrap from space 0, a plain step back, an empty link,
    // and codes into the pit and garage lanes, which must not change.
    t.Lanes[1].Spaces[3].Nxt = {makeCode(2, 0), makeCode(0, 4)};
    t.Lanes[1].Spaces[3].Adj = {makeCode(3, 0), NoSpace, makeCode(0, 0), makeCode(4, 1)};
    ASSERT_TRUE(ShiftRacingLanes(t, 3));
    // The record the file listed as space 3 is now space 2.
    const Space& moved = t.Lanes[1].Spaces[2];
    EXPECT_EQ(moved.Symbol, 3);
    EXPECT_EQ(moved.Nxt[0], makeCode(2, 7));   // space 0 of another racing lane: its last space now
    EXPECT_EQ(moved.Nxt[1], makeCode(0, 3));
    EXPECT_EQ(moved.Adj[0], makeCode(3, 0));   // the pit lane is not shifted
    EXPECT_EQ(moved.Adj[1], NoSpace);
    EXPECT_EQ(moved.Adj[2], makeCode(0, 7));
    EXPECT_EQ(moved.Adj[3], makeCode(4, 1));
    EXPECT_EQ(t.spaceAt(moved.Nxt[0])->Symbol, 0);   // still the space the file gave as space 0
}

// The records move but LanePosition does not travel with them, so positions still rise from 0
// along the lane.
TEST(ShiftRacingLanes, LanePositionStaysWithTheIndex)
{
    TrackModel t = pitAtEnd();
    ASSERT_TRUE(ShiftRacingLanes(t, 3));
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(t.Lanes[0].Spaces[static_cast<std::size_t>(i)].LanePosition, static_cast<float>(i));
        // Index 0 now holds record 1 and index 7 holds record 0, which wrapped to the end.
        EXPECT_EQ(t.Lanes[0].Spaces[static_cast<std::size_t>(i)].Symbol, (i + 1) % 8);
    }
    EXPECT_EQ(t.Lanes[0].Spaces[0].Vtx[0].X, 200.0f);   // the whole record moved
    EXPECT_EQ(t.Lanes[3].Spaces[1].Symbol, 1);         // pit and garage spaces stay
    EXPECT_EQ(t.Lanes[4].Spaces[1].Symbol, 1);
}

TEST(ShiftRacingLanes, OneSpaceLaneAndLowerCasePit)
{
    TrackModel t = pitAtEnd();
    t.Lanes[0] = straightLane("Left", 1, -100);
    // In a lane of one space the step back from 0 wraps to 0 again, so the link to itself keeps
    // its code.
    t.Lanes[0].Spaces[0].Nxt = {makeCode(0, 0), NoSpace};
    t.Lanes[2].Name = "pit";   // not the pit lane's name: a racing lane
    ASSERT_TRUE(ShiftRacingLanes(t, 3));
    EXPECT_EQ(t.Lanes[0].Spaces.size(), 1u);
    EXPECT_EQ(t.Lanes[0].Spaces[0].Nxt[0], makeCode(0, 0));
    // Symbol 1 at index 0 shows that this lane was shifted: the name comparison respects case.
    EXPECT_EQ(t.Lanes[2].Spaces[0].Symbol, 1);
}

TEST(ShiftRacingLanes, MovesThePitEntryAndExitWithTheRacingSpaces)
{
    TrackModel t = pitAtEnd();
    t.Lanes[3].Spaces[1].Nxt = {makeCode(4, 0), NoSpace};   // a box's garage link stays
    ASSERT_TRUE(ShiftRacingLanes(t, 3));
    // The entry links go from 2 and 1 to 1 and 0, the exit links from 5 and 6 to 4 and 5. Without
    // this the pit lane would join the track one space too far on.
    EXPECT_EQ(t.Lanes[3].Spaces[0].Adj[0], makeCode(2, 1));
    EXPECT_EQ(t.Lanes[3].Spaces[0].Adj[1], makeCode(2, 0));
    EXPECT_EQ(t.Lanes[3].Spaces[2].Nxt[0], makeCode(2, 4));
    EXPECT_EQ(t.Lanes[3].Spaces[2].Nxt[1], makeCode(2, 5));
    EXPECT_EQ(t.Lanes[3].Spaces[1].Nxt[0], makeCode(4, 0));
}

TEST(ShiftRacingLanes, StopsAtACodeWithoutLaneOrAnEmptyRacingLane)
{
    TrackModel t = pitAtEnd();
    // The track has lanes 0 to 4, so lane 9 does not exist. Start positions are handled before the
    // lanes, hence the untouched lane 0 below.
    t.StartPositions[5] = makeCode(9, 1);
    EXPECT_FALSE(ShiftRacingLanes(t, 3));
    EXPECT_EQ(t.Lanes[0].Spaces[0].Symbol, 0);   // stopped before any lane moved

    TrackModel empty = pitAtEnd();
    // Lanes are shifted in order, so lane 0 has moved by the time the empty lane 1 stops the work.
    // A false result does not undo what was done; the caller must not go on with that track.
    empty.Lanes[1].Spaces.clear();
    EXPECT_FALSE(ShiftRacingLanes(empty, 3));
    EXPECT_EQ(empty.Lanes[0].Spaces[0].Symbol, 1);   // the lane before it was shifted
}

struct JoinCase {
    const char* name;
    bool pitAtEnd;
};

class JoinPitLaneEndsTest : public ::testing::TestWithParam<JoinCase> {};

// Runs the same joins with the pit lane behind and in front of the racing lanes, since its place
// decides which side touches the track.
TEST_P(JoinPitLaneEndsTest, MovesTheEndCornersOntoTheLinkedSpaces)
{
    TrackModel t = pitAtEnd();
    int pit = 3;
    if (!GetParam().pitAtEnd) {
        // The same lanes with the pit pair in front: Garages, Pit, Left, Middle, Right.
        std::rotate(t.Lanes.begin(), t.Lanes.begin() + 3, t.Lanes.end());
        // The rotation leaves Pit before Garages, and the swap turns them round. Right is now lane
        // 4, so the entry and exit links need new codes.
        std::swap(t.Lanes[0], t.Lanes[1]);
        pit = 1;
        t.Lanes[1].Spaces.front().Adj = {makeCode(4, 2), makeCode(4, 1), NoSpace, NoSpace};
        t.Lanes[1].Spaces.back().Nxt = {makeCode(4, 5), makeCode(4, 6)};
    }
    const int racing = GetParam().pitAtEnd ? 2 : 4;
    const auto& r = t.Lanes[static_cast<std::size_t>(racing)].Spaces;
    // Copies the middle pit space, whose corners serve as the reference for the inner ends and
    // which must itself come through unchanged.
    const Space before1 = t.Lanes[static_cast<std::size_t>(pit)].Spaces[1];
    ASSERT_TRUE(JoinPitLaneEnds(t, pit));
    const auto& p = t.Lanes[static_cast<std::size_t>(pit)].Spaces;
    // The two branches mirror each other across the lane: corner 1 trades with 4 and corner 2 with
    // 3. For example, the entry's corner 4 on the corner 4 of space 2 becomes corner 1 on corner
    // 1.
    if (GetParam().pitAtEnd) {
        EXPECT_EQ(p[0].Vtx[4], r[2].Vtx[4]);
        EXPECT_EQ(p[0].Vtx[1], r[1].Vtx[3]);
        EXPECT_EQ(p[2].Vtx[2], r[5].Vtx[4]);
        EXPECT_EQ(p[2].Vtx[3], r[6].Vtx[3]);
    } else {
        EXPECT_EQ(p[0].Vtx[1], r[2].Vtx[1]);
        EXPECT_EQ(p[0].Vtx[4], r[1].Vtx[2]);
        EXPECT_EQ(p[2].Vtx[3], r[5].Vtx[1]);
        EXPECT_EQ(p[2].Vtx[2], r[6].Vtx[2]);
    }
    // The inner corners of both end spaces take over the middle space's corners, so the pit lane
    // stays closed after its ends have moved.
    EXPECT_EQ(p[0].Vtx[2], before1.Vtx[1]);
    EXPECT_EQ(p[0].Vtx[3], before1.Vtx[4]);
    EXPECT_EQ(p[2].Vtx[1], p[1].Vtx[2]);
    EXPECT_EQ(p[2].Vtx[4], p[1].Vtx[3]);
    EXPECT_EQ(p[1], before1);
}

INSTANTIATE_TEST_SUITE_P(BothPlaces, JoinPitLaneEndsTest,
                         ::testing::Values(JoinCase{"PitAmongTheLastTwo", true}, JoinCase{"PitInFront", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// With two spaces there is no middle one. The entry takes the second space's corners 1 and 4 for
// its inner side, and the exit then takes the same values back, so they end where they began.
TEST(JoinPitLaneEnds, TwoSpacePitLaneGivesTheInnerCornersBack)
{
    TrackModel t = pitAtEnd(8, 2);
    const Space second = t.Lanes[3].Spaces[1];
    ASSERT_TRUE(JoinPitLaneEnds(t, 3));
    const Space& s = t.Lanes[3].Spaces[1];
    EXPECT_EQ(s.Vtx[1], second.Vtx[1]);
    EXPECT_EQ(s.Vtx[4], second.Vtx[4]);
    EXPECT_EQ(t.Lanes[3].Spaces[0].Vtx[2], second.Vtx[1]);
}

// An empty link skips its own join and still lets the function succeed. Link 0 moves corner 2 and
// link 1 moves corner 3, so the test expects one corner kept and the other changed.
TEST(JoinPitLaneEnds, SkipsAnEmptyLinkOfAnExitWithOneLink)
{
    for (const std::size_t empty : {0u, 1u}) {
        TrackModel oneLink = pitAtEnd();
        Space& exit = oneLink.Lanes[3].Spaces.back();
        exit.Nxt[empty] = NoSpace;
        const Space last = exit;
        ASSERT_TRUE(JoinPitLaneEnds(oneLink, 3));
        EXPECT_EQ(exit.Vtx[empty == 0 ? 2 : 3], last.Vtx[empty == 0 ? 2 : 3]);   // skipped join
        EXPECT_NE(exit.Vtx[empty == 0 ? 3 : 2], last.Vtx[empty == 0 ? 3 : 2]);   // the other one made
    }
}

TEST(JoinPitLaneEnds, StopsAtAJoinWhoseLinkNamesNoSpace)
{
    TrackModel exitless = pitAtEnd();
    // The lane has 8 spaces, so space 500 does not exist. Unlike an empty link, such a code makes
    // the function return false.
    exitless.Lanes[3].Spaces.back().Nxt[0] = makeCode(2, 500);
    const Space last = exitless.Lanes[3].Spaces.back();
    EXPECT_FALSE(JoinPitLaneEnds(exitless, 3));
    EXPECT_NE(exitless.Lanes[3].Spaces[0].Vtx[2], exitless.Lanes[3].Spaces[0].Vtx[1]);   // entry joins made
    EXPECT_EQ(exitless.Lanes[3].Spaces.back(), last);                                      // exit untouched

    TrackModel single = pitAtEnd(8, 1);
    // Entry and exit are the same space here. The entry's two outer joins work, but there is no
    // neighbouring pit space for the inner corners, so the function fails with those two joins
    // already made.
    single.Lanes[3].Spaces[0].Nxt = {makeCode(2, 5), makeCode(2, 6)};
    EXPECT_FALSE(JoinPitLaneEnds(single, 3));
    EXPECT_EQ(single.Lanes[3].Spaces[0].Vtx[4], single.Lanes[2].Spaces[2].Vtx[4]);   // joins 1 and 2 made

    TrackModel farAway = pitAtEnd();
    farAway.Lanes[3].Spaces[0].Adj[0] = makeCode(2, 50);
    EXPECT_FALSE(JoinPitLaneEnds(farAway, 3));
    // Lane 7 is beyond the five lanes of the track, which also gives false.
    EXPECT_FALSE(JoinPitLaneEnds(farAway, 7));
}

} // namespace
} // namespace tvo
