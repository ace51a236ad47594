/*
 * Checks the geometry behind the designer's space commands: wrapping a rotation, finding the
 * centre of the next space, and resetting a space to its default place. A reset takes two steps:
 * resetPlace gives the target place, or nothing, and moveLaneRest then carries the space and those
 * after it there.
 */
#include "designer/tools/SpaceGeometry.h"

#include "designer/tools/NewTrackTemplates.h"
#include "track/SpaceVertices.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tvo {
namespace {

void expectNear(PointF got, PointF want, const char* what)
{
    EXPECT_NEAR(got.X, want.X, 1e-3) << what;
    EXPECT_NEAR(got.Y, want.Y, 1e-3) << what;
}

TEST(SpaceGeometry, RotationsStayInOneTurn)
{
    // 350 + 15 = 365 wraps to 5, and 5 - 15 = -10 wraps to 350.
    EXPECT_EQ(turnedRotation(350, 15), 5);
    EXPECT_EQ(turnedRotation(5, -15), 350);
    EXPECT_EQ(turnedRotation(0, 0), 0);
}

TEST(SpaceGeometry, PendingCentreLiesHalfEachLengthAhead)
{
    // The pending space counts with scale 1: half of 1.4 x 200 plus half of 200 is 240, and 20 +
    // 240 = 260. At 90 degrees, ahead is +Y.
    expectNear(pendingCentre({10, 20}, 1.4f, 90), {10, 260}, "scale 1.4 at 90 degrees");
    expectNear(pendingCentre({0, 0}, 1, 0), {200, 0}, "scale 1 along +X");
}

TEST(SpaceGeometry, ResetPlacesFirstSpacesByLaneIndex)
{
    TrackModel m;
    NewTrack3Lane(m);
    const auto place = [&](int lane) { return resetPlace(m, lane, 0, 1).value(); };
    expectNear(place(0).centre, {0, 300}, "lane 0: six half widths beyond lane 2");
    expectNear(place(2).centre, {0, 0}, "lane 2: the origin");
    expectNear(place(1).centre, {200, -300}, "lane 1 without a pit box: ahead of lane 0's first space");
    m.Lanes[0].Spaces.resize(4, m.Lanes[0].Spaces[0]);
    m.Lanes[0].Spaces[1].Symbol = 30;
    m.Lanes[0].Spaces[1].Vtx[0] = {500, 40};
    // A second space with symbol 30: the X of 700 expected below, not 500, shows that the later
    // one decides.
    m.Lanes[0].Spaces[2].Symbol = 30;
    m.Lanes[0].Spaces[2].Vtx[0] = {700, 40};
    expectNear(place(1).centre, {700, -60}, "lane 1: beside lane 0's last pit box of team 1");
    m.Lanes[2].Spaces[0].Vtx[0] = {1000, 0};
    m.Lanes[2].Spaces[0].Rotation = 90;
    m.Lanes[3].Spaces[0].Rotation = 90;
    m.Lanes[4].Spaces[0].Rotation = 90;
    EXPECT_EQ(place(3).rotation, 90);
    // At rotation 90 outward is +X and back is -Y, so (1000, 0) becomes (1000 + 100, 0 - 100).
    expectNear(place(3).centre, {1100, -100}, "lane 3: a lane width out and half a space back, turned");
    expectNear(place(4).centre, {1200, 0}, "lane 4: two lane widths out, turned");
    // Lane 0 is placed from lane 2's first space, so without that space there is no place to give.
    m.Lanes[2].Spaces.clear();
    EXPECT_EQ(resetPlace(m, 0, 0, 1), std::nullopt);
    EXPECT_EQ(resetPlace(m, 0, 9, 1), std::nullopt);
}

TEST(SpaceGeometry, ResetBehindTheLastTurnsTheRestOfTheLaneRigidly)
{
    TrackModel m;
    m.Lanes.resize(1);
    Space p;
    p.Vtx[0] = {0, 0};
    p.Rotation = 350;
    p.Scale = 1;
    Space s = p;
    s.Vtx[0] = {300, 0};
    s.Rotation = 10;
    Space t = s;
    t.Vtx[0] = {500, 0};
    t.Rotation = 0;
    m.Lanes[0].Spaces = {p, s, t};
    const SpacePlace now = resetPlace(m, 0, 1, 1).value();
    EXPECT_EQ(now.rotation, 350);
    // The old place is passed along with the new one because their difference is the turn: 10 to
    // 350 is -20, which takes the third space from 0 to 340.
    moveLaneRest(m, 0, 1, {s.Vtx[0], s.Rotation}, now);
    const auto& spaces = m.Lanes[0].Spaces;
    expectNear(spaces[1].Vtx[0], now.centre, "the reset space");
    EXPECT_EQ(spaces[1].Rotation, 350);
    EXPECT_EQ(spaces[2].Rotation, 340);
    const float dx = spaces[2].Vtx[0].X - spaces[1].Vtx[0].X, dy = spaces[2].Vtx[0].Y - spaces[1].Vtx[0].Y;
    EXPECT_NEAR(std::hypot(dx, dy), 200, 1e-3) << "the later space keeps its distance";
    Space fresh = spaces[2];
    // Corners recomputed on a copy must match the stored ones exactly; moving the centre alone
    // would fail here.
    calcSpaceVertices(fresh);
    EXPECT_EQ(fresh.Vtx, spaces[2].Vtx) << "the corners follow";
    EXPECT_EQ(spaces[0], p);
}

} // namespace
} // namespace tvo
