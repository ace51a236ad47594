/*
 * Checks what the painters of cars, hazards, gap fills, corner signs and outline segments send to
 * a drawing surface. Each test sets up the race and viewport of a ViewKit, calls a painter, and
 * compares the recorded calls: their kind, points, colours, font and text. Geometry tests set the
 * vertical origin to 0 and the zoom to 15, so that world units can be compared with pixels
 * directly. Calls pile up on the surface until forget() is called, so indexes into them count from
 * the last clearing.
 */
#include "game/view/CarPainter.h"
#include "game/view/TrackItemPainters.h"
#include "track/LocationCode.h"

#include "ViewKit.h"

#include <gtest/gtest.h>

namespace tvo::test {
namespace {

using Kind = SurfaceCall::Kind;

// A class with one body-coloured box and one literal-coloured nose.
void twoPartShape(RaceState& race)
{
    // The corners run round the box from (x0, y0) by way of (x1, y0); the turning test relies on
    // this, as it picks the nose's front corner as point 1.
    const auto box = [](int colour, float x0, float y0, float x1, float y1) {
        return ShapePoly{colour, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}};
    };
    // Polygons are recorded in this order, so index 0 is the body and index 1 the nose. Only the
    // body takes the colour passed to DrawCar.
    race.RaceClass.CarShape = {box(BodyColorCode, -0.5f, -0.5f, 0.5f, 0.5f), box(0x00AA00, 0.5f, -0.2f, 1.0f, 0.2f)};
}

TEST(CarPainter, WhenACarIsDrawnAndInWhichColours)
{
    struct Case {
        const char* name;
        int round;
        bool hideCars;
        int status;
        int fillStyle;
        BgrColor body;
        // Per polygon: outline and fill; empty when nothing is drawn.
        std::vector<std::pair<BgrColor, BgrColor>> expected;
    };
    const Case cases[] = {
        {"standing car", 2, false, 0, 0, 0x0000FF, {{0, 0x0000FF}, {0, 0x00AA00}}},
        {"in the pits", 2, false, CarStatus::InPits, 0, 0x0000FF, {{0, 0x0000FF}, {0, 0x00AA00}}},
        {"stalled", 2, false, CarStatus::Stalled, 0, 0x0000FF, {{0, 0x0000FF}, {0, 0x00AA00}}},
        {"ghost", 2, false, 0, 1, 0x0000FF, {{0x0000FF, 0x0000FF}, {0x00AA00, 0x00AA00}}},
        {"grey ghost removal keeps the literal part", 2, false, 0, 1, 0xC0C0C0,
         {{0xC0C0C0, 0xC0C0C0}, {0x00AA00, 0x00AA00}}},
        {"round 0", 0, false, 0, 0, 0x0000FF, {}},
        {"round 0 ghost", 0, false, 0, 1, 0x0000FF, {}},
        {"cars hidden", 2, true, 0, 1, 0x0000FF, {}},
        {"finished", 2, false, CarStatus::Finished, 0, 0x0000FF, {}},
        {"retired", 2, false, CarStatus::Crashed, 0, 0x0000FF, {}},
    };
    for (const Case& c : cases) {
        // A new kit for each case keeps polygons and the hidden-cars setting of one case out of
        // the next.
        ViewKit kit;
        twoPartShape(kit.race);
        kit.race.CurrRound = c.round;
        kit.trackView->setHideCars(c.hideCars);
        kit.trackView->DrawCar(c.status, makeCode(1, 3), c.body, 0xFF00FF, 13, 0, c.fillStyle);
        const auto p = kit.polygons();
        // Has to stop the test on a mismatch, because the loop below indexes expected by the
        // number of polygons drawn.
        ASSERT_EQ(p.size(), c.expected.size()) << c.name;
        for (std::size_t i = 0; i < p.size(); ++i) {
            // A normal car has black outlines, while fill style 1 outlines each part in its own
            // fill colour: the nose goes from {0, 0x00AA00} to {0x00AA00, 0x00AA00}.
            EXPECT_EQ(p[i].state.foreColor, c.expected[i].first) << c.name << " " << i;
            EXPECT_EQ(p[i].state.fillColor, c.expected[i].second) << c.name << " " << i;
            EXPECT_EQ(p[i].state.fillStyle, c.fillStyle) << c.name;
        }
    }
}

TEST(CarPainter, CarsTurnWithTheSpaceButNotWithItsScale)
{
    ViewKit kit;
    twoPartShape(kit.race);
    kit.trackView->viewport().ViewOriginY = 0;
    kit.trackView->viewport().setZoom(15.0f); // one pixel to the world unit
    Space& s = kit.race.Track.Lanes[1].Spaces[1];
    // Anything other than 1 would do; if the scale were applied, the nose would reach 150 pixels
    // from the centre instead of 100.
    s.Scale = 1.5f;
    const PointF c = s.Vtx[0];
    kit.trackView->DrawCar(0, makeCode(1, 1), 0xFF, 0xFF, 13, 0, 0);
    kit.trackView->DrawCar(CarStatus::SpunOut, makeCode(1, 1), 0xFF, 0xFF, 13, 0, 0);
    const auto p = kit.polygons();
    ASSERT_EQ(p.size(), 4u);
    const int cx = int(c.X), cy = int(c.Y);
    // The nose reaches one half length ahead, whatever the scale; spun out it points back.
    EXPECT_EQ(p[1].points[1], (PixelPoint{cx + 100, cy - 10}));
    // Polygons 2 and 3 belong to the second, spun-out car. The corner at (1.0, -0.2) lies at
    // (+100, -10) from the centre, and a half turn negates both offsets to (-100, +10).
    EXPECT_EQ(p[3].points[1], (PixelPoint{cx - 100, cy + 10}));
}

TEST(CarPainter, HazardsInTheCausingCarsColoursAndSkippedWhenTheyNameNothing)
{
    ViewKit kit;
    kit.race.CurrRound = 0; // hazards are drawn in every round
    kit.car(1).Color = {0x112233, 0x445566};
    // Each entry holds a space, a shape number and the index of the causing car. Only the first
    // can be drawn; the others have shape 6 or -1, car 3, space 40 of the lane, or no space at
    // all.
    kit.race.Hazards = {{makeCode(0, 4), 0, 1}, {makeCode(0, 4), 6, 1},   {makeCode(0, 4), -1, 1},
                        {makeCode(0, 4), 0, 3}, {makeCode(0, 40), 0, 1}, {NoSpace, 0, 1}};
    // Uses the wing colour code, so the hazard added next must come out in the car's second
    // colour, 0x445566, where the first one takes 0x112233.
    kit.race.RaceClass.HazardShape[4] = {WingColorCode, {{-0.3f, -0.3f}, {0.3f, -0.3f}, {0, 0.3f}}};
    kit.race.Hazards.push_back({makeCode(0, 5), 4, 1});
    // Runs from one below the first index to one past the last, so both out-of-range indexes must
    // also draw nothing.
    for (int i = -1; i <= static_cast<int>(kit.race.Hazards.size()); ++i)
        DrawHazard(kit.trackView->scene(), i);
    const auto p = kit.polygons();
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].state.fillColor, 0x112233u);
    EXPECT_EQ(p[0].state.foreColor, 0u);
    EXPECT_EQ(p[1].state.fillColor, 0x445566u);
    EXPECT_EQ(p[1].state.fillStyle, FillStyles::Solid);
}

TEST(TrackItemPainters, GapFillReachesTheNextSpaceButNotPastTheLastOne)
{
    ViewKit kit;
    kit.trackView->viewport().ViewOriginY = 0;
    kit.trackView->viewport().setZoom(15.0f);
    const TrackScene scene = kit.trackView->scene();
    DrawGapFill(scene, 0, 3);
    DrawGapFill(scene, 0, 19); // the last space of its lane
    DrawGapFill(scene, 9, 0);
    const auto p = kit.polygons();
    // Only the first call leaves a polygon: space 19 has no following space to reach, and lane 9
    // yields nothing.
    ASSERT_EQ(p.size(), 1u);
    const auto& lane = kit.race.Track.Lanes[0].Spaces;
    const auto px = [](PointF v) { return PixelPoint{int(v.X), int(v.Y)}; };
    // The quadrilateral joins the edge of space 3 formed by vertices 2 and 3 to the edge of space
    // 4 formed by vertices 1 and 4, in an order that goes round the outline without crossing.
    EXPECT_EQ(p[0].points, (std::vector<PixelPoint>{px(lane[3].Vtx[2]), px(lane[4].Vtx[1]), px(lane[4].Vtx[4]),
                                                     px(lane[3].Vtx[3])}));
    EXPECT_EQ(p[0].state.fillColor, 0x4B4B4Bu);
}

TEST(TrackItemPainters, CornerSignIsAYellowBoxOnAGreyPostWithItsStopsInBlack)
{
    ViewKit kit;
    Corner& corner = kit.race.Track.Corners[0];
    corner.Vtx[1] = {1000, -300};
    corner.Vtx[2] = {1100, -200};
    corner.Stops = 2;
    for (const float zoom : {2.5f, 4.0f}) {
        // Without this the second pass would still see the first pass's calls, and both the "PPT"
        // check and the index 2 of the text would be off.
        kit.surface.forget();
        kit.trackView->viewport().setZoom(zoom);
        DrawCornerSign(kit.trackView->scene(), 0);
        ASSERT_EQ(kit.kinds(), "PPT");
        const auto p = kit.polygons();
        EXPECT_EQ(p[0].state.fillColor, 0x00FFFFu);
        EXPECT_EQ(p[1].state.fillColor, 0xC0C0C0u);
        const SurfaceCall& text = kit.surface.calls()[2];
        EXPECT_EQ(text.text, " 2");
        EXPECT_EQ(text.state.foreColor, 0u);
        // The font grows with the zoom: 17.5 points at 2.5 and 28 at 4.
        EXPECT_DOUBLE_EQ(text.state.font.pointSize, 7.0 * zoom);
        EXPECT_FALSE(text.state.font.bold);
        EXPECT_DOUBLE_EQ(text.args[0], 1010.0 * zoom);
        // The text starts 10 units right of vertex 1 and level with it. The view's origin is added
        // after zooming, so at 2.5 the height is -750 + 3000 = 2250.
        EXPECT_DOUBLE_EQ(text.args[1], -300.0 * zoom + 3000);
    }
    // The post: 20 left of the sign, 10 wide, down to 100 below the sign.
    kit.surface.forget();
    kit.trackView->viewport().setZoom(15.0f);
    kit.trackView->viewport().ViewOriginY = 0;
    DrawCornerSign(kit.trackView->scene(), 0);
    EXPECT_EQ(kit.polygons()[1].points, (std::vector<PixelPoint>{{980, -300}, {990, -300}, {990, -100}, {980, -100}}));
    // A corner number with no corner behind it draws nothing, so the count stays at the two
    // polygons of the sign above.
    DrawCornerSign(kit.trackView->scene(), 5);
    EXPECT_EQ(kit.polygons().size(), 2u);
}

TEST(TrackItemPainters, OutlineSegmentsReachFurtherAboveTheViewThanBelowIt)
{
    // 6000 twips high at zoom 2.5: 250 twips of margin above, 125 below.
    struct Case {
        float y;
        bool drawn;
    };
    // Scaled by 2.5, -100 lands exactly on -250 and is drawn, while -100.4 gives -251 and is not.
    // Below, 2450 gives 6125 = 6000 + 125, and 2450.4 gives 6126, just outside.
    for (const Case c : {Case{-100, true}, Case{-100.4f, false}, Case{2450, true}, Case{2450.4f, false}}) {
        ViewKit kit;
        kit.trackView->viewport().ViewOriginY = 0;
        kit.race.Track.Lanes[0].Spaces[0].Vtx[0] = {0, c.y};
        DrawOutlineSegment(kit.trackView->scene(), 0, 0);
        EXPECT_EQ(kit.kinds(), c.drawn ? "L" : "") << c.y;
    }
    ViewKit kit;
    kit.trackView->viewport().ViewOriginX = -2000;
    DrawOutlineSegment(kit.trackView->scene(), 0, 19);
    const SurfaceCall& line = kit.surface.calls().at(0);
    EXPECT_EQ(line.state.drawMode, DrawModes::XorPen);
    EXPECT_EQ(line.colour, 0xFFFFFFu);
    EXPECT_DOUBLE_EQ(line.args[2], kit.race.Track.Lanes[0].Spaces[0].Vtx[0].X * 2.5 - 2000) << "the last joins space 0";
}

} // namespace
} // namespace tvo::test
