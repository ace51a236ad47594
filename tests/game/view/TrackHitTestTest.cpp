#include "game/view/TrackHitTest.h"

#include "support/TrackBuilder.h"
#include "track/LocationCode.h"
#include "track/SpaceVertices.h"

#include <gtest/gtest.h>

namespace tvo {
namespace {

using test::TrackBuilder;

// Screen twips = world + 1000 on both axes.
constexpr ViewTransform View{1000, 1000, 1.0f};

TEST(HitSpace, LastHitInLaneThenIndexOrderWinsAndLongSpacesAreFoundAtTheirEnds)
{
    TrackBuilder b;
    b.laneAt("Low", 3, 0).laneAt("High", 3, 20, 100); // High overlaps Low, shifted half a space
    b.laneAt("Tower", 1, 1000, 0);
    b.at(2, 0).Rotation = 90; // lies along the screen's vertical, 400 units long
    b.at(2, 0).Scale = 2.0f;
    TrackModel track = b.build();
    // Two spaces of one lane that overlap: the higher index wins.
    track.Lanes[0].Spaces[2].Vtx[0] = {250, 0};
    calcSpaceVertices(track.Lanes[0].Spaces[2]);

    struct Case { float worldX, worldY; int expected; };
    const Case cases[] = {
        {-50, 0, makeCode(0, 0)},     // Low alone
        {150, 10, makeCode(1, 0)},    // Low 1 under High 0: the higher lane
        {230, 0, makeCode(1, 1)},     // Low 1 and Low 2 under High 1: the higher lane still
        {250, -40, makeCode(0, 2)},   // Low 1 under Low 2, above High's edge at y -30
        {-50, 60, NoSpace},           // below Low, beside High
        {0, 1180, makeCode(2, 0)},    // 180 from the centre along the tall space
        {0, 820, makeCode(2, 0)},
        {0, 1210, NoSpace},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hitSpace(track, View, c.worldX + 1000, c.worldY + 1000), c.expected)
            << c.worldX << ", " << c.worldY;
    EXPECT_EQ(hitSpace(TrackModel{}, View, 1000, 1000), NoSpace) << "a track without lanes";
}

TEST(CornerSignAt, InsideTheFlagBoxStrictlyAndTheFirstCornerWins)
{
    TrackBuilder b;
    b.lane("Left", 4);
    b.corner("First", 1, 2, 2, {0, 0});   // box (20, -250) .. (180, -90)
    b.corner("Second", 1, 2, 2, {100, 0}); // box (120, -250) .. (280, -90)
    const TrackModel track = b.build();
    struct Case { float worldX, worldY; int expected; };
    const Case cases[] = {
        {100, -100, 0}, {150, -100, 0}, {250, -100, 1},
        {20, -100, -1}, {180.5f, -90, -1}, {100, -250, -1}, {100, -89, -1}, {300, -100, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cornerSignAt(track, View, c.worldX + 1000, c.worldY + 1000), c.expected)
            << c.worldX << ", " << c.worldY;
    const ViewTransform zoomed{0, 0, 3.0f};
    EXPECT_EQ(cornerSignAt(track, zoomed, 100 * 3, -100 * 3), 0) << "the box follows the zoom";
    EXPECT_EQ(cornerSignAt(track, zoomed, 100, -100), -1);
}

TEST(RunReach, SpacesUpToThePressWithinTheRemainingMove)
{
    struct Case { int li, hs, remaining, n, expected; };
    const Case cases[] = {
        {2, 7, 7, 20, 5},   // within reach
        {2, 9, 7, 20, 7},   // the last space of the reach
        {2, 10, 7, 20, 0},  // one beyond
        {2, 2, 7, 20, 0},   // the space itself
        {2, 1, 7, 20, 0},   // behind
        {17, 1, 5, 20, 4},  // past the wrap to space 0
        {17, 19, 5, 20, 2}, // before the wrap
        {17, 3, 5, 20, 0},  // beyond the reach after the wrap
        {17, 16, 5, 20, 0}, // behind, with a reach that wraps
        {2, 5, 0, 20, 0},   // nothing left to move
        {2, 5, 7, 0, 0},    // no spaces
    };
    for (const Case& c : cases)
        EXPECT_EQ(runReach(c.li, c.hs, c.remaining, c.n), c.expected)
            << c.li << " -> " << c.hs << " with " << c.remaining << " of " << c.n;
}

} // namespace
} // namespace tvo
