/*
 * Tests the outline built for a space and the limits within which it is drawn. row makes a lane
 * with one space standing off the line, and polygonOf returns the outline's points. Where
 * neighbouring corners lie apart, the midpoint between them is added, so an outline has 4 points
 * when plain, 6 when joined at one end and 8 when joined at both. The last test goes through
 * DrawSpace and a scene, since it asks whether a polygon reaches the surface at all.
 */
#include "game/view/SpacePainter.h"
#include "game/view/SpacePolygon.h"
#include "track/SpaceSymbol.h"
#include "track/TrackModel.h"

#include "ViewKit.h"

#include <gtest/gtest.h>

#include <vector>

namespace tvo::test {
namespace {

using Points = std::vector<PolyPoint>;

// A space of length 200 and width 100 centred at (x, dy), travel along +X.
Space spaceAt(float x, float dy)
{
    // Vtx[0] is the centre. The corners follow as rear and front at -50, then front and rear at
    // +50, so 2 and 3 form the front edge.
    Space s;
    s.Vtx = {PointF{x, dy}, PointF{x - 100, dy - 50}, PointF{x + 100, dy - 50}, PointF{x + 100, dy + 50},
             PointF{x - 100, dy + 50}};
    return s;
}

// One lane of three spaces at x 0, 200, 400; space `shifted` lies `dy` units off the row.
TrackModel row(int shifted, float dy, int gapPart = 0)
{
    TrackModel track;
    track.Lanes.push_back({"Row", {spaceAt(0, 0), spaceAt(200, 0), spaceAt(400, 0)}});
    Space& s = track.Lanes[0].Spaces[std::size_t(shifted)];
    // Rebuilt at the same x, so the ends still meet there and dy alone separates the corners.
    s = spaceAt(s.Vtx[0].X, dy);
    s.GapPart = gapPart;
    return track;
}

Points polygonOf(const TrackModel& track, int space, int detail = 1, SpacePolygonLanes lanes = {})
{
    const SpacePolygon p = buildSpacePolygon(track, 0, space, detail, lanes);
    // Copied out because p is local and its points end with it.
    return {p.span().begin(), p.span().end()};
}

// The middle space shifted 10 down: every corner lies 10 from its neighbour's.
const Points AllJoins{{100, -45}, {100, -40}, {300, -40}, {300, -45}, {300, 55}, {300, 60}, {100, 60}, {100, 55}};
// The space's own corners: centre (200, 10), hence x 100 to 300 and y -40 to 60. In AllJoins the
// neighbour's corner at -50 and the own one at -40 give the added point at -45.
const Points Plain{{100, -40}, {300, -40}, {300, 60}, {100, 60}};

TEST(SpacePolygon, JoinsEachCornerHalfwayToItsNeighbourUnlessTheGapPartKeepsTheEdge)
{
    struct Case {
        const char* name;
        int gapPart;
        Points expected;
    };
    // A kept edge has no midpoints: the front one lacks the two at x 300, the rear one the two at
    // x 100, which leaves 6 points.
    const Case cases[] = {
        {"all joins", GapPartCode::None, AllJoins},
        {"gap start keeps its front edge", GapPartCode::GapStart,
         {{100, -45}, {100, -40}, {300, -40}, {300, 60}, {100, 60}, {100, 55}}},
        {"last partial keeps its front edge", GapPartCode::LastPartial,
         {{100, -45}, {100, -40}, {300, -40}, {300, 60}, {100, 60}, {100, 55}}},
        {"gap end keeps its rear edge", GapPartCode::GapEnd,
         {{100, -40}, {300, -40}, {300, -45}, {300, 55}, {300, 60}, {100, 60}}},
        {"first partial keeps its rear edge", GapPartCode::FirstPartial,
         {{100, -40}, {300, -40}, {300, -45}, {300, 55}, {300, 60}, {100, 60}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(polygonOf(row(1, 10, c.gapPart), 1), c.expected) << c.name;
}

TEST(SpacePolygon, PlainWhereTheDetailOrTheLaneAsksForIt)
{
    const TrackModel track = row(1, 10);
    EXPECT_EQ(polygonOf(track, 1, 0), Plain) << "very low";
    // The pair names the pit lane first and the garage lane second; polygonOf builds for lane 0,
    // so the 0 marks the role being tested.
    EXPECT_EQ(polygonOf(track, 1, 1, {-1, 0}), Plain) << "garage lane";
    EXPECT_EQ(polygonOf(track, 1, 4, {0, -1}), AllJoins) << "inside the pit lane";
    // The end spaces of the pit lane are plain on both sides, although the edge towards the middle
    // space also lies 10 off.
    const TrackModel ends = row(0, 10);
    EXPECT_EQ(polygonOf(ends, 0, 4, {0, -1}).size(), 4u) << "first pit space";
    EXPECT_EQ(polygonOf(row(2, 10), 2, 4, {0, -1}).size(), 4u) << "last pit space";
    EXPECT_EQ(polygonOf(row(1, 2), 1).size(), 4u) << "corners 2 apart stay unjoined";
    EXPECT_EQ(polygonOf(row(1, 2.5f), 1).size(), 8u) << "corners 2.5 apart are joined";
    EXPECT_TRUE(polygonOf(row(1, 10), 3).empty()) << "no such space";
}

TEST(SpacePolygon, LanesWrapAndMidpointsRoundHalfToEven)
{
    // Space 0 joins the last space (x 400) behind it, the last joins space 0 ahead of it.
    EXPECT_EQ(polygonOf(row(0, 10), 0)[0], (PolyPoint{200, -45}));
    // The last space's front corner at x 500 and space 0's rear corner at -100 meet at 200, far
    // from both.
    EXPECT_EQ(polygonOf(row(2, 10), 2)[3], (PolyPoint{200, -45}));
    // Midpoints at -45.5 and 54.5.
    const Points p = polygonOf(row(1, 9), 1);
    EXPECT_EQ(p[0], (PolyPoint{100, -46}));
    // 54.5 goes to the even 54; rounding halves away from zero would give 55.
    EXPECT_EQ(p[7], (PolyPoint{100, 54}));
}

TEST(SpacePolygon, SpacesAreDrawnUpToOneSpaceBeyondTheViewInclusive)
{
    // 9000 × 6000 twips at zoom 2.5, origin 0: 500 twips of margin on the sides, 250 above and below.
    struct Case {
        float x, y;
        bool drawn;
    };
    // The centre decides. 3800 × 2.5 = 9500 is exactly 9000 + 500, the margin being one space
    // length of 200 at this zoom, while 3800.4 gives 9501. Vertically 2500 × 2.5 = 6250 is 6000
    // plus one width of 100 at this zoom.
    const Case cases[] = {{3800, 0, true},   {3800.4f, 0, false}, {-200, 0, true},  {-200.4f, 0, false},
                          {0, 2500, true},   {0, 2500.4f, false}, {0, -100, true},  {0, -100.4f, false}};
    for (const Case& c : cases) {
        ViewKit kit;
        kit.trackView->viewport().ViewOriginY = 0;
        Space& s = kit.race.Track.Lanes[0].Spaces[0];
        s = spaceAt(c.x, c.y);
        DrawSpace(kit.trackView->scene(), 0, 0, 0xC0C0C0, 13, 0);
        DrawSpaceSymbol(kit.trackView->scene(), 0, 0);
        EXPECT_EQ(kit.polygons().size(), c.drawn ? 1u : 0u) << c.x << ", " << c.y;
    }
}

} // namespace
} // namespace tvo::test
