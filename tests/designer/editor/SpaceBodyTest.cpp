#include "designer/editor/SpaceBody.h"

#include "track/SpaceVertices.h"

#include <gtest/gtest.h>

#include <vector>

namespace tvo {
namespace {

Space spaceAt(float x, float y, int gapPart = 0)
{
    Space s;
    s.Vtx[0] = {x, y};
    s.Scale = 1.0f;
    s.GapPart = gapPart;
    calcSpaceVertices(s);
    return s;
}

// A straight lane of spaces along +x from x = 0, `gap` apart from one another.
Lane straightLane(float gap, int spaces = 3, std::vector<int> gapParts = {})
{
    Lane lane{"Right", {}};
    for (int i = 0; i < spaces; ++i) {
        const float x = (200.0f + gap) * static_cast<float>(i);
        lane.Spaces.push_back(spaceAt(x, 0, i < static_cast<int>(gapParts.size()) ? gapParts[static_cast<std::size_t>(i)] : 0));
    }
    return lane;
}

TEST(SpaceBody, JointsJoinCornersMoreThanTwoApartUnlessAGapOrPartialEndStopsThem)
{
    struct Case {
        const char* name;
        Lane lane;
        int space;
        std::vector<PolyPoint> points;
    };
    const Case cases[] = {
        // Space 1 of three touching spaces: its rear meets space 0, its front space 2; the
        // lane closes from space 2 back to space 0, far away, so only the end spaces reach out.
        {"touching", straightLane(0), 1, {{100, -50}, {300, -50}, {300, 50}, {100, 50}}},
        {"2.0 apart", straightLane(2.0f), 1, {{102, -50}, {302, -50}, {302, 50}, {102, 50}}},
        // Halfway between 302.5 and 305 is the joint space 2 computes from its side too.
        {"2.5 apart", straightLane(2.5f), 1, {{101, -50}, {102, -50}, {302, -50}, {304, -50}, {304, 50}, {302, 50}, {102, 50}, {101, 50}}},
        {"gap start", straightLane(50, 3, {0, 1}), 1, {{125, -50}, {150, -50}, {350, -50}, {350, 50}, {150, 50}, {125, 50}}},
        {"gap end", straightLane(50, 3, {0, 2}), 1, {{150, -50}, {350, -50}, {375, -50}, {375, 50}, {350, 50}, {150, 50}}},
        {"first partial", straightLane(50, 3, {0, 3}), 1, {{150, -50}, {350, -50}, {375, -50}, {375, 50}, {350, 50}, {150, 50}}},
        {"last partial", straightLane(50, 3, {0, 4}), 1, {{125, -50}, {150, -50}, {350, -50}, {350, 50}, {150, 50}, {125, 50}}},
        {"one space", straightLane(0, 1), 0, {{0, -50}, {-100, -50}, {100, -50}, {0, -50}, {0, 50}, {100, 50}, {-100, 50}, {0, 50}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(spaceBodyPolygon(c.lane, c.space), c.points) << c.name;
}

TEST(SpaceBody, GapStartAndLastPartialLoseTheirFrontJoints)
{
    Lane lane = straightLane(50, 3, {0, 1});
    EXPECT_EQ(spaceBodyPolygon(lane, 1).size(), 6u);
    lane.Spaces[1].GapPart = 4;
    const auto points = spaceBodyPolygon(lane, 1);
    EXPECT_EQ(points.front(), (PolyPoint{125, -50})) << "the rear joint stays";
    EXPECT_EQ(points[2], (PolyPoint{350, -50})) << "no front joint";
}

TEST(SpaceBody, PitAndGaragesArePlainQuadsAndOutOfRangeGivesNothing)
{
    for (const char* name : {"Pit", "Garages"}) {
        Lane lane = straightLane(50);
        lane.Name = name;
        EXPECT_EQ(spaceBodyPolygon(lane, 1), (std::vector<PolyPoint>{{150, -50}, {350, -50}, {350, 50}, {150, 50}}));
    }
    EXPECT_TRUE(spaceBodyPolygon(straightLane(0), 3).empty());
    EXPECT_TRUE(spaceBodyPolygon(straightLane(0), -1).empty());
}

TEST(SpaceBody, FillColoursFollowTheSymbol)
{
    EXPECT_EQ(spaceFillColour(0), 0xC0C0C0u);
    EXPECT_EQ(spaceFillColour(30), 0xC0C0C0u);
    EXPECT_EQ(spaceFillColour(40), 0xFFFFFFu);
    EXPECT_EQ(spaceFillColour(43), 0x0000FFu);
    EXPECT_EQ(spaceFillColour(49), 0x640000u);
    EXPECT_EQ(spaceFillColour(60), 0x4B4B4Bu);
    EXPECT_EQ(teamGlyphColour(1), 0x000000u);
    EXPECT_EQ(teamGlyphColour(4), 0x0000FFu);
}

TEST(SpaceBody, OnlySpacesFarLeftOrAboveAreCulled)
{
    const ViewTransform view{0, 0, 2.0f};
    // Three half lengths at zoom 2 to the left of the view, and as far to the right.
    EXPECT_TRUE(isBodyCulled({-300, 100}, view, 9000, 6000));
    EXPECT_FALSE(isBodyCulled({4800, 100}, view, 9000, 6000));
    EXPECT_FALSE(isBodyCulled({-199, 100}, view, 9000, 6000)) << "within two half lengths";
    EXPECT_TRUE(isBodyCulled({100, -101}, view, 9000, 6000));
    EXPECT_FALSE(isBodyCulled({100, 6000}, view, 9000, 6000));
}

} // namespace
} // namespace tvo
