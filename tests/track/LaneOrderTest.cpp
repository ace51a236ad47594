#include "track/LaneOrder.h"
#include "track/LocationCode.h"
#include "track/SpaceVertices.h"

#include "support/TrackBuilder.h"

#include <gtest/gtest.h>

namespace tvo {
namespace {

using test::TrackBuilder;

struct LaneSpec {
    const char* name;
    float y;   // row of the lane; travel is along +X, so larger y lies beyond a space's right edge
};

// Lanes of 12 spaces at the given rows; pit space 0 links by Adj(1) to space 0 of lane
// `entryLane`, and pit space 3 is the pit box of team 1.
TrackModel track(std::initializer_list<LaneSpec> lanes, int entryLane)
{
    TrackBuilder b;
    for (const LaneSpec& l : lanes) b.laneAt(l.name, 12, l.y);
    TrackModel probe = b.build();
    const int pit = probe.lastLaneNamed("Pit");
    if (pit >= 0) {
        b.adj(pit, 0, 1, makeCode(entryLane, 0));
        b.symbol(pit, 3, 30);
    }
    return b.build();
}

std::vector<std::string> names(const TrackModel& m)
{
    std::vector<std::string> out;
    for (const Lane& l : m.Lanes) out.push_back(l.Name);
    return out;
}

using Names = std::vector<std::string>;

TEST(LaneOrder, Arrangements)
{
    struct Case { const char* what; TrackModel model; Names expected; };
    const Case cases[] = {
        {"pit beyond, garages left", track({{"Left", 0}, {"Middle", 100}, {"Right", 200}, {"Garages", 300}, {"Pit", 400}}, 2),
         {"Left", "Middle", "Right", "Garages", "Pit"}},
        {"pit beyond, garages right", track({{"Left", 0}, {"Middle", 100}, {"Right", 200}, {"Garages", 500}, {"Pit", 400}}, 2),
         {"Left", "Middle", "Right", "Pit", "Garages"}},
        {"pit on N's side, garages left", track({{"Left", 0}, {"Middle", 100}, {"Right", 200}, {"Garages", -300}, {"Pit", -200}}, 0),
         {"Garages", "Pit", "Left", "Middle", "Right"}},
        {"pit on N's side, garages right", track({{"Left", 0}, {"Middle", 100}, {"Right", 200}, {"Garages", -100}, {"Pit", -200}}, 0),
         {"Pit", "Garages", "Left", "Middle", "Right"}},
        {"Right..Left, pit on N's side", track({{"Right", 0}, {"Middle", 100}, {"Left", 200}, {"Garages", -300}, {"Pit", -200}}, 0),
         {"Garages", "Pit", "Left", "Middle", "Right"}},
        {"pair first, pit beyond", track({{"Garages", 100}, {"Pit", 200}, {"Right", 0}, {"Middle", -100}, {"Left", -200}}, 2),
         {"Left", "Middle", "Right", "Garages", "Pit"}},
        {"four lanes: only Left and Right trade", track({{"Right", 0}, {"Mid-Right", 100}, {"Mid-Left", 200}, {"Left", 300},
                                                          {"Garages", 400}, {"Pit", 500}}, 3),
         {"Left", "Mid-Right", "Mid-Left", "Right", "Garages", "Pit"}},
        // Without a "Right" lane there is nothing to put after "Left", so lane 0 stays put.
        {"no Right lane", track({{"Inner", 0}, {"Left", 100}, {"Middle", 200}, {"Garages", 300}, {"Pit", 400}}, 2),
         {"Inner", "Left", "Middle", "Garages", "Pit"}},
    };
    for (const Case& c : cases) {
        TrackModel m = c.model;
        const auto newIndex = NormalizeLaneOrder(m);
        ASSERT_TRUE(newIndex) << c.what;
        EXPECT_EQ(names(m), c.expected) << c.what;
        for (std::size_t old = 0; old < c.model.Lanes.size(); ++old)
            EXPECT_EQ(m.Lanes[static_cast<std::size_t>((*newIndex)[old])].Name, c.model.Lanes[old].Name) << c.what;

        const TrackModel once = m;
        const auto again = NormalizeLaneOrder(m);
        ASSERT_TRUE(again) << c.what;
        EXPECT_EQ(m, once) << c.what << ": a second run changes nothing";
    }
}

TEST(LaneOrder, RenumbersEveryCodeAndNothingElse)
{
    TrackModel m = track({{"Left", 0}, {"Middle", 100}, {"Right", 200}, {"Garages", -300}, {"Pit", -200}}, 0);
    Space& s = m.Lanes[1].Spaces[2];
    s.Nxt = {3004, 1007};
    s.Adj = {-1, 9001, -5, 4011};
    m.StartPositions[1] = 2000;
    m.StartPositions[2] = -1;
    m.StartPositions[0] = 1003;
    m.Corners.push_back(Corner{"C", 1, 2, 3, {}});

    ASSERT_EQ(NormalizeLaneOrder(m), (std::vector<int>{2, 3, 4, 0, 1}));
    const Space& moved = m.Lanes[3].Spaces[2];   // Middle is now lane 3
    EXPECT_EQ(moved.Nxt[0], 4);                  // Garages space 4: lane 3 -> 0
    EXPECT_EQ(moved.Nxt[1], 3007);               // Middle space 7: lane 1 -> 3
    EXPECT_EQ(moved.Adj[0], -1);
    EXPECT_EQ(moved.Adj[1], 9001);               // names no lane: left alone
    EXPECT_EQ(moved.Adj[2], -5);
    EXPECT_EQ(moved.Adj[3], 1011);               // Pit: lane 4 -> 1
    EXPECT_EQ(m.StartPositions[1], 4000);
    EXPECT_EQ(m.StartPositions[2], -1);
    EXPECT_EQ(m.StartPositions[0], 3003);
    EXPECT_EQ(m.Lanes[1].Spaces[0].Adj[1], makeCode(2, 0));   // the pit entry link follows Left
    EXPECT_EQ(m.Corners.size(), 1u);
}

// Nxt(0) leads into the higher lane: where the new order reverses a link's direction the
// two next links trade slots, so that pit boxes and garages, and racing lanes that trade
// places, still find each other; the pit exit keeps its links in ascending order.
TEST(LaneOrder, NextLinksKeepTheirSides)
{
    {
        TrackModel m = track({{"Left", 0}, {"Middle", 100}, {"Right", 200}, {"Garages", 500}, {"Pit", 400}}, 2);
        m.Lanes[4].Spaces[3].Nxt = {-1, makeCode(3, 3)};   // box to garage: into the lower lane
        m.Lanes[3].Spaces[3].Nxt = {makeCode(4, 3), -1};
        m.Lanes[1].Spaces[5].Nxt = {makeCode(2, 6), makeCode(0, 6)};
        ASSERT_TRUE(NormalizeLaneOrder(m));
        EXPECT_EQ(m.Lanes[3].Spaces[3].Nxt, (std::array<int, 2>{makeCode(4, 3), -1}));   // Pit is lane 3 now
        EXPECT_EQ(m.Lanes[4].Spaces[3].Nxt, (std::array<int, 2>{-1, makeCode(3, 3)}));
        EXPECT_EQ(m.Lanes[1].Spaces[5].Nxt, (std::array<int, 2>{makeCode(2, 6), makeCode(0, 6)}));
    }
    {
        TrackModel m = track({{"Right", 0}, {"Middle", 100}, {"Left", 200}, {"Garages", -300}, {"Pit", -200}}, 0);
        m.Lanes[1].Spaces[5].Nxt = {makeCode(2, 6), makeCode(0, 6)};
        m.Lanes[4].Spaces[11].Nxt = {-1, makeCode(2, 1)};             // a single exit link
        m.Lanes[4].Spaces[10].Nxt = {makeCode(2, 2), makeCode(2, 3)}; // not the exit: both reversed
        ASSERT_TRUE(NormalizeLaneOrder(m));                           // Garages, Pit, Left, Middle, Right
        EXPECT_EQ(m.Lanes[3].Spaces[5].Nxt, (std::array<int, 2>{makeCode(4, 6), makeCode(2, 6)}));
        EXPECT_EQ(m.Lanes[1].Spaces[11].Nxt, (std::array<int, 2>{-1, makeCode(2, 1)}));
        EXPECT_EQ(m.Lanes[1].Spaces[10].Nxt, (std::array<int, 2>{makeCode(2, 3), makeCode(2, 2)}));
        const TrackModel once = m;
        ASSERT_TRUE(NormalizeLaneOrder(m));
        EXPECT_EQ(m, once);
    }
}

TEST(LaneOrder, StopsLeaveTheModelUnchanged)
{
    auto unlinked = [] {
        TrackModel m = track({{"Left", 0}, {"Middle", 100}, {"Right", 200}, {"Garages", 300}, {"Pit", 400}}, 2);
        m.Lanes[4].Spaces[0].Adj[1] = -1;   // a new template's pit entry is not linked yet
        return m;
    };
    auto badLink = [] {
        TrackModel m = track({{"Left", 0}, {"Middle", 100}, {"Right", 200}, {"Garages", 300}, {"Pit", 400}}, 2);
        m.Lanes[4].Spaces[0].Adj[1] = 7000;
        return m;
    };
    auto sevenLanes = [] {
        return track({{"Left", 0}, {"A", 100}, {"B", 200}, {"C", 300}, {"Right", 400}, {"Garages", 500}, {"Pit", 600}}, 4);
    };
    auto emptyPit = [] {
        TrackModel m = track({{"Right", 0}, {"Left", 100}, {"Garages", 300}, {"Pit", 400}}, 1);
        m.Lanes[3].Spaces.clear();
        return m;
    };
    auto noGarages = [] { return track({{"Right", 0}, {"Middle", 100}, {"Left", 200}, {"Pit", 400}}, 2); };
    auto pairInTheMiddle = [] {
        return track({{"Left", 0}, {"Garages", 300}, {"Pit", 400}, {"Middle", 100}, {"Right", 200}}, 4);
    };
    auto lostNudge = [] {
        // Far out, a vertical right edge stays vertical after the 0.1 nudge: the side test fails.
        TrackModel m = track({{"Right", 0}, {"Left", 100}, {"Garages", 300}, {"Pit", 400}}, 0);
        Space& n = m.Lanes[0].Spaces[0];
        n.Vtx[0] = {3e6f, 0};
        n.Rotation = 90;
        calcSpaceVertices(n);
        return m;
    };
    struct Case { const char* what; TrackModel model; };
    const Case cases[] = {
        {"unlinked pit entry", unlinked()}, {"entry naming no space", badLink()}, {"seven lanes", sevenLanes()},
        {"empty pit lane", emptyPit()}, {"no Garages lane", noGarages()}, {"pair not at an end", pairInTheMiddle()},
        {"failed side test", lostNudge()},
    };
    for (const Case& c : cases) {
        TrackModel m = c.model;
        EXPECT_EQ(NormalizeLaneOrder(m), std::nullopt) << c.what;
        EXPECT_EQ(m, c.model) << c.what;
    }
}

TEST(LaneOrder, ThreeLaneBuilderTrackIsAlreadyInOrder)
{
    TrackModel m = TrackBuilder::threeLane().build();
    const TrackModel before = m;
    EXPECT_EQ(NormalizeLaneOrder(m), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(m, before);
}

} // namespace
} // namespace tvo
