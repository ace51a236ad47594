/*
 * Checks how a road's centre line is widened into an outline. Each vertex gets a cross angle in
 * whole degrees, and two points 50 units away on opposite sides along it. The outline runs along
 * the first side in line order and returns along the second in reverse, which makes one closed
 * ring.
 */
#include "designer/tools/RoadPolygon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace tvo {
namespace {

using Line = std::vector<PolyPoint>;

TEST(RoadOutline, WorkedExamples)
{
    struct Case {
        Line centre;
        std::vector<int> angles;
        Line outline;
    };
    // At angle a the first point is the vertex plus (-50 cos a, 50 sin a), and the second is its
    // mirror. In the fourth case the segments cross at 90 and 53, their mean 71.5 rounds to 72,
    // and (400, 0) gives (385, 48) and (415, -48).
    const Case cases[] = {
        {{{100, 100}}, {90}, {{100, 150}, {100, 50}}},
        {{{0, 0}, {1000, 0}}, {90, 90}, {{0, 50}, {1000, 50}, {1000, -50}, {0, -50}}},
        {{{0, 0}, {500, 500}}, {45, 45}, {{-35, 35}, {465, 535}, {535, 465}, {35, -35}}},
        {{{0, 0}, {400, 0}, {800, 300}}, {90, 72, 53},
         {{0, 50}, {385, 48}, {770, 340}, {830, 260}, {415, -48}, {0, -50}}},
        {{{0, 0}, {400, 0}, {800, -400}}, {90, 22, -45},
         {{0, 50}, {354, 19}, {765, -435}, {835, -365}, {446, -19}, {0, -50}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(roadCrossAngles(c.centre), c.angles) << c.centre.size() << " vertices, last at " << c.centre.back().X;
        EXPECT_EQ(roadOutline(c.centre), c.outline) << c.centre.size() << " vertices, last at " << c.centre.back().X;
    }
}

TEST(RoadOutline, InnerCrossAngleIsTheMeanRoundedHalfToEven)
{
    // A level segment (90) then one falling by 7 degrees (83) or by 5 (85).
    EXPECT_EQ(roadCrossAngles({{0, 0}, {1000, 0}, {2000, 123}}), (std::vector<int>{90, 86, 83}));
    // (90 + 85) / 2 = 87.5 goes up to 88, while 86.5 above goes down to 86.
    EXPECT_EQ(roadCrossAngles({{0, 0}, {1000, 0}, {2000, 87}}), (std::vector<int>{90, 88, 85}));
}

TEST(RoadOutline, VerticalSegmentsAndRepeatedPointsCrossLevel)
{
    // Both vertical directions give 0, and so does a segment of no length, which has no direction
    // of its own.
    EXPECT_EQ(roadCrossAngle({0, 0}, {0, 300}), 0);
    EXPECT_EQ(roadCrossAngle({0, 0}, {0, -300}), 0);
    EXPECT_EQ(roadCrossAngle({5, 5}, {5, 5}), 0);
    // Widened left and right of the line.
    EXPECT_EQ(roadOutline({{0, 0}, {0, 300}}), (Line{{-50, 0}, {-50, 300}, {50, 300}, {50, 0}}));
    EXPECT_EQ(roadOutline({{7, 7}, {7, 7}}), (Line{{-43, 7}, {-43, 7}, {57, 7}, {57, 7}}));
}

TEST(RoadOutline, DirectionOfTravelOnlyReversesEachSide)
{
    const Line forward = roadOutline({{0, 0}, {400, 0}, {800, 300}});
    Line backward = roadOutline({{800, 300}, {400, 0}, {0, 0}});
    // P(0..N) of one line is P(N..0) of the other, and likewise for Q.
    std::reverse(backward.begin(), backward.begin() + 3);
    // With three centre vertices the first three outline points are one side and the last three
    // the other, so each half is reversed separately.
    std::reverse(backward.begin() + 3, backward.end());
    EXPECT_EQ(forward, backward);
    EXPECT_TRUE(roadOutline({}).empty());
}

} // namespace
} // namespace tvo
