/*
 * Tests what a repaint puts on a recording surface, in which order and under which conditions. The
 * surface keeps the calls with their drawing state; layerOf turns a polygon's fill into a layer
 * name, and layers shrinks the calls to a short sequence, so the tests can compare names instead
 * of coordinates. This works as long as the fills stay distinct, so new colours in a track or a
 * car must not collide with those in layerOf. Race and engine are set up first, then RefreshView
 * is called.
 */
#include "game/engine/MovePlotter.h"
#include "game/view/RenderPipeline.h"
#include "support/TrackBuilder.h"
#include "track/LocationCode.h"
#include "track/SpaceSymbol.h"

#include "ViewKit.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tvo::test {
namespace {

// What each polygon of a repaint is, told by its fill: a name per layer.
std::string layerOf(const SurfaceCall& p)
{
    // Style before colour: a transparent polygon is a ghost whatever colour it carries.
    if (p.state.fillStyle == FillStyles::Transparent)
        return "ghost";
    switch (p.state.fillColor) {
    case 0x4B4B4B: return "gap";
    case 0xC0C0C0: return "space";
    case 0x00FFFF: return "sign";
    case 0x123456: return "background";
    case 0x008000: return "final";
    default: break;
    }
    // Asked after the colours, so a hatched polygon in one of the fills above keeps that layer's
    // name.
    if (p.state.fillStyle == FillStyles::Cross)
        return "next";
    return "item";
}

// The layers in the order they were first drawn, each named once per run of polygons.
std::vector<std::string> layers(const ViewKit& kit)
{
    std::vector<std::string> result;
    for (const SurfaceCall& call : kit.surface.calls()) {
        // Lines and other calls give an empty name, which is skipped and does not break a run. A
        // layer can return later: the sign's grey post yields a second "space".
        std::string layer = call.kind == SurfaceCall::Kind::Polygon ? layerOf(call)
                            : call.kind == SurfaceCall::Kind::Clear ? "clear"
                            : call.kind == SurfaceCall::Kind::Text  ? call.text
                                                                    : "";
        if (!layer.empty() && (result.empty() || result.back() != layer))
            result.push_back(layer);
    }
    return result;
}

// A track with one background polygon, one gap and a hazard, small enough to read.
void decorate(ViewKit& kit)
{
    kit.race.Track.BackgroundPolygons = {{TrackDetail::Medium, {0, 0x123456}, {{0, 0}, {400, 0}, {400, 300}}}};
    kit.race.Track.Lanes[2].Spaces[6].GapPart = GapPartCode::GapStart;
    kit.race.Hazards = {{makeCode(0, 3), 0, 1}};
    kit.race.Track.Corners[0].Stops = 2;
    kit.race.Track.Lanes[1].Spaces[0].Symbol = SpaceSymbol::Regular; // no finish squares among the spaces
    // Garages are filled with their team's colour; in a colour of their own they would not be
    // counted as spaces.
    kit.race.Game.PitColor.fill(0xC0C0C0);
}

TEST(RenderPipeline, RepaintDrawsItsLayersBackToFront)
{
    ViewKit kit;
    decorate(kit);
    kit.race.Game.Positions = {2, 0, 1};
    kit.trackView->RefreshView(0);
    // The hazard and the cars are the items; the sign's post is grey like the spaces.
    EXPECT_EQ(layers(kit),
              (std::vector<std::string>{"clear", "background", "gap", "space", "item", "sign", "space", " 2"}));
    EXPECT_EQ(kit.log.standingsFills, 1);
    const auto p = kit.polygons();
    const auto spaces = std::count_if(p.begin(), p.end(), [](const SurfaceCall& c) { return layerOf(c) == "space"; });
    // Three lanes of 20 and two of 12 make 84, and the post 85.
    EXPECT_EQ(spaces, 3 * 20 + 2 * 12 + 1) << "every space and the post";
    // The hazard, then body, wing and wheels of the cars from the leader back.
    std::vector<BgrColor> items;
    for (const SurfaceCall& c : p)
        if (layerOf(c) == "item")
            items.push_back(c.state.fillColor);
    // Car n has body 0xFF + n and wing 0xFF0000 + n: car 2 leads with 0x101 and 0xFF0002, then
    // come cars 0 and 1. The hazard's 0x100 equals the body of car 1, so its place at the front
    // tells it apart.
    EXPECT_EQ(items, (std::vector<BgrColor>{0x100, 0x101, 0xFF0002, 0, 0, 0xFF, 0xFF0000, 0, 0, 0x100, 0xFF0001, 0, 0}));
}

TEST(RenderPipeline, HiddenViewRefillsTheStandingsAndDrawsNothing)
{
    ViewKit kit;
    kit.surface.setVisible(false);
    kit.trackView->RefreshView(0);
    // The outline must respect the hidden view as well, and it must not fill the standings a
    // second time.
    kit.trackView->DrawTrackOutline();
    EXPECT_EQ(kit.log.standingsFills, 1);
    EXPECT_TRUE(kit.surface.calls().empty());
}

TEST(RenderPipeline, BackgroundPolygonsUpToTheTrackDetail)
{
    ViewKit kit;
    // The polygon's level is 3: Medium leaves it out, High and VeryHigh draw it.
    kit.race.Track.BackgroundPolygons = {{3, {0, 0x123456}, {{0, 0}, {400, 0}, {400, 300}}}};
    for (const auto& [detail, drawn] : {std::pair{TrackDetail::Medium, false}, {TrackDetail::High, true},
                                        {TrackDetail::VeryHigh, true}}) {
        kit.surface.forget();
        kit.gameOptions.TrackDetailCombo = detail;
        kit.surface.forget();
        kit.trackView->RefreshView(0);
        const auto p = kit.polygons();
        // The background lies below the spaces, so when drawn it is the first polygon. When it is
        // left out, p[0] belongs to another layer.
        EXPECT_EQ(!p.empty() && layerOf(p[0]) == "background", drawn) << detail;
    }
}

TEST(RenderPipeline, PlottedMoveShowsItsGhostsAndTheAidsUnlessTold)
{
    ViewKit kit;
    kit.race.CurrCar = 1;
    kit.setStep("MOVE WAIT");
    kit.engine->setRemainingMove(3);
    const int start = kit.car(1).Location;
    // Codes within a lane run on space by space, so adding 1 gives the next space as long as the
    // lane does not end.
    kit.race.Moves = {start, start + 1, start + 2};
    const auto ghostsAndAids = [&](int skip) {
        kit.surface.forget();
        kit.trackView->RefreshView(skip);
        const auto l = layers(kit);
        // Cuts off what precedes the first ghost. Without a ghost the result is empty and the
        // comparison fails.
        return std::vector<std::string>(std::find(l.begin(), l.end(), "ghost"), l.end());
    };
    EXPECT_EQ(ghostsAndAids(0), (std::vector<std::string>{"ghost", "next", "final", "sign", "space", " 2"}));
    // A skip of -1 drops the aids but keeps the ghosts.
    EXPECT_EQ(ghostsAndAids(-1), (std::vector<std::string>{"ghost", "sign", "space", " 2"}));
    // With nothing left to move there is no next or final space to show, but the plotted move
    // keeps its ghosts.
    kit.engine->setRemainingMove(0);
    EXPECT_EQ(ghostsAndAids(0), (std::vector<std::string>{"ghost", "sign", "space", " 2"}));

    // With only the start plotted the aids start from the car's own space: straight on is
    // the next space of its lane, the final space three ahead.
    kit.engine->setRemainingMove(3);
    kit.race.Moves = {start};
    kit.surface.forget();
    kit.trackView->RefreshView(0);
    EXPECT_EQ(kit.engine->controls().MoveFinalSpace, start + 3);
}

TEST(RenderPipeline, LaneDieIconsOnlyForTheShownCurrentCarInTheTwoWaits)
{
    struct Case {
        const char* step;
        int shownCar;
        bool option;
        bool drawn;
    };
    // The first two rows are the waits that draw. Each later row spoils one condition: another car
    // is shown, the option is off, or the step is not one of the two.
    const Case cases[] = {{"ROLL GEAR WAIT", 0, true, true}, {"MOVE WAIT", 0, true, true},
                          {"ROLL GEAR WAIT", 1, true, false}, {"ROLL GEAR WAIT", 0, false, false},
                          {"ROLL STRT WAIT", 0, true, false}, {"DRVR 0", 0, true, false}};
    for (const Case& c : cases) {
        ViewKit kit;
        kit.car(1).DriverName = kit.car(0).DriverName; // two drivers of one name are still two cars
        kit.setStep(c.step);
        kit.engine->controls().ShownCar = c.shownCar;
        kit.options.ShowDieIconsChk = c.option;
        kit.trackView->RefreshView(0);
        EXPECT_EQ(kit.port.dieIcons.size(), c.drawn ? 1u : 0u) << c.step << " " << c.shownCar;
        if (c.drawn)
            EXPECT_EQ(layers(kit).back(), "die icons") << "drawn last";
    }
}

TEST(RenderPipeline, BadItemsAreSkippedAndTheRepaintGoesOn)
{
    ViewKit kit;
    // One repaint meets all the bad data at once: 7 and -1 name no car, lane 8 and space 900 do
    // not exist, the gap starts on the last space of its lane, and the current car is 5 while a
    // move is on.
    kit.race.Game.Positions = {2, 7, -1, 0};
    kit.car(2).Location = makeCode(8, 1);
    kit.race.Hazards = {{makeCode(0, 3), 9, 1}, {makeCode(0, 3), 0, 1}};
    kit.race.Track.StartPositions[3] = makeCode(1, 900);
    kit.race.Track.Lanes[0].Spaces[19].GapPart = GapPartCode::GapStart;
    kit.setStep("MOVE WAIT");
    kit.engine->setRemainingMove(2);
    kit.race.CurrCar = 5;
    kit.trackView->RefreshView(0);
    // The sign's text comes after the items, so finding it at the end shows that the repaint ran
    // through.
    EXPECT_EQ(layers(kit).back(), " 2");
}

TEST(RenderPipeline, OutlineIsTheCentreLinesOfLaneTwoAndTheLastLane)
{
    ViewKit kit;
    kit.trackView->viewport().setZoom(2.0f);
    kit.trackView->DrawTrackOutline();
    // One clear, then one line per space: 20 for lane two and 12 for the last lane.
    EXPECT_EQ(kit.kinds(), "C" + std::string(20 + 12, 'L'));
    // World to twips: the centre's Y times the zoom, plus the vertical origin of 3000.
    const double pitY = kit.race.Track.Lanes[4].Spaces[0].Vtx[0].Y * 2.0 + 3000;
    EXPECT_DOUBLE_EQ(kit.surface.calls().back().args[1], pitY);

    ViewKit twoLanes;
    twoLanes.race.Track = TrackBuilder().lane("A", 4).lane("B", 4).build();
    twoLanes.trackView->DrawTrackOutline();
    // A track of two lanes gives the clear alone, although its second lane exists.
    EXPECT_EQ(twoLanes.kinds(), "C");
}

} // namespace
} // namespace tvo::test
