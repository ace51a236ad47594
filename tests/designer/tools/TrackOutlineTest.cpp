#include "designer/tools/TrackOutline.h"

#include <gtest/gtest.h>

#include <vector>

namespace tvo {
namespace {

using Ring = std::vector<PolyPoint>;

const std::vector<int> Bend{0, 0, 0, 30, 60, 90, 90, 90}; // turns at spaces 2 to 5
const std::vector<int> Straight(8, 0);

// A lane of unlinked spaces with these rotations, space i centred at (200 i, 1000 lane).
Lane laneOf(int lane, const std::vector<int>& rotations)
{
    Lane out{"Lane", {}};
    for (std::size_t i = 0; i < rotations.size(); ++i) {
        Space s;
        s.Vtx[0] = {200.0f * static_cast<float>(i), 1000.0f * static_cast<float>(lane)};
        s.Rotation = rotations[i];
        s.Nxt = {-1, -1};
        s.Adj = {-1, -1, -1, -1};
        out.Spaces.push_back(s);
    }
    return out;
}

TrackModel trackOf(const std::vector<std::vector<int>>& lanes)
{
    TrackModel model;
    for (std::size_t lane = 0; lane < lanes.size(); ++lane)
        model.Lanes.push_back(laneOf(static_cast<int>(lane), lanes[lane]));
    return model;
}

Ring pointsOf(const TrackModel& model, int lane, const std::vector<int>& spaces, int side)
{
    Ring out;
    for (const int space : spaces)
        out.push_back(outlinePoint(*model.spaceAt(lane, space), side));
    return out;
}

TEST(TrackOutline, PointLiesAHalfLengthSquareToTheDirectionOfTravel)
{
    Space s;
    s.Vtx[0] = {500, 200};
    EXPECT_EQ(outlinePoint(s, -1), (PolyPoint{500, 100}));
    EXPECT_EQ(outlinePoint(s, +1), (PolyPoint{500, 300}));
    s.Rotation = 90;
    EXPECT_EQ(outlinePoint(s, -1), (PolyPoint{600, 200}));
    EXPECT_EQ(outlinePoint(s, +1), (PolyPoint{400, 200}));
}

TEST(TrackOutline, OnlyTurnSpacesGiveVertices)
{
    // The bend as the last lane (concrete), as lane 0 (grass); all-straight lanes give nothing.
    const TrackModel last = trackOf({Straight, Straight, Straight, Straight, Bend});
    EXPECT_EQ(trackOutlineVertices(last).concrete, pointsOf(last, 4, {2, 3, 4, 5}, -1));
    EXPECT_TRUE(trackOutlineVertices(last).grass.empty());
    const TrackModel zero = trackOf({Bend, Straight, Straight, Straight, Straight});
    EXPECT_TRUE(trackOutlineVertices(zero).concrete.empty());
    EXPECT_EQ(trackOutlineVertices(zero).grass, pointsOf(zero, 0, {2, 3, 4, 5}, +1));
}

TEST(TrackOutline, ShortLanesLeaveOutTheirEnds)
{
    // The last lane skips space 0 and its last two spaces; lane 0 only its first and last.
    struct Case {
        std::vector<int> rotations;
        std::size_t concrete;
        std::size_t grass;
    };
    const Case cases[] = {
        {{0, 30, 60}, 0, 1},
        {{0, 30, 60, 90}, 1, 2},
        {{0, 30}, 0, 0},
        {{}, 0, 0},
    };
    for (const Case& c : cases) {
        const TrackOutlineVertices v = trackOutlineVertices(trackOf({c.rotations, Straight, Straight, c.rotations}));
        EXPECT_EQ(v.concrete.size(), c.concrete) << c.rotations.size() << " spaces";
        EXPECT_EQ(v.grass.size(), c.grass) << c.rotations.size() << " spaces";
    }
    EXPECT_TRUE(trackOutlineVertices(TrackModel{}).concrete.empty());
}

TEST(TrackOutline, LaneTwoRunsBetweenItsLinksToLaneZero)
{
    struct Link {
        int space;
        bool adjacentToEnd; // Adj(2) = the last space of lane 0, else Nxt(1) = its first
    };
    struct Case {
        std::vector<Link> links;
        std::vector<int> spaces;
    };
    const Case cases[] = {
        {{{0, true}, {7, false}}, {2, 3, 4, 5}}, // j = 1, k = 5
        {{{1, true}, {3, true}, {7, false}}, {4, 5}}, // the last match wins: j = 4
        {{{0, true}, {6, false}}, {2, 3, 4}},     // k = 4
        {{{1, false}, {5, true}}, {}},            // k = -1 before j = 6
        {{}, {}},                                  // j = k = 0
    };
    for (const Case& c : cases) {
        TrackModel model = trackOf({Straight, Straight, Bend});
        for (const Link& link : c.links) {
            Space& s = *model.spaceAt(2, link.space);
            (link.adjacentToEnd ? s.Adj[2] : s.Nxt[1]) = link.adjacentToEnd ? 7 : 0;
        }
        // The last lane is lane 2 here too: its own concrete pass is not under test.
        EXPECT_EQ(trackOutlineVertices(model).grass, pointsOf(model, 2, c.spaces, +1)) << c.links.size() << " links";
    }
}

TEST(TrackOutline, WithoutLaneZeroSpacesNoLinkMatchesItsEnd)
{
    // Every Adj is -1, the last index of an empty lane 0: none may match, so j stays 0.
    TrackModel model = trackOf({{}, Straight, Bend});
    model.spaceAt(2, 7)->Nxt[0] = 0;
    EXPECT_EQ(trackOutlineVertices(model).grass, pointsOf(model, 2, {2, 3, 4, 5}, +1));
}

} // namespace
} // namespace tvo
