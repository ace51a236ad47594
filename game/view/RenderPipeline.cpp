/*
 * Paints the track view in whole passes from the scene it is given, asking the engine for the turn
 * step, the controls and the helpers that draw move aids and die icons. The order of the calls in
 * RefreshView is the stacking order, since later layers cover earlier ones. The passes keep no
 * state between repaints, so each one starts from a cleared surface.
 */
#include "game/view/RenderPipeline.h"

#include "game/engine/EngineOptions.h"
#include "game/engine/GameLogPort.h"
#include "game/engine/RaceEngine.h"
#include "game/engine/TrackViewPort.h"
#include "game/view/CarPainter.h"
#include "game/view/primitives/DrawPrimitives.h"
#include "game/view/SpacePainter.h"
#include "game/view/TrackItemPainters.h"
#include "track/SpaceSymbol.h"

namespace tvo {

namespace {

// These texts are compared with the engine's current step by content, so they must match its step
// names exactly.
constexpr const char* MoveWait = "MOVE WAIT";
constexpr const char* GearWait = "ROLL GEAR WAIT";
constexpr int OutlineLane = 2;

int spaceCount(const Lane& lane) { return static_cast<int>(lane.Spaces.size()); }

} // namespace

void RenderPipeline::RefreshView(const TrackScene& scene, int skipNextSpaces)
{
    // This stays ahead of the visibility test because the standings must be refreshed even when
    // nothing is painted.
    engine_.services().log.FillCurrStandGrid();
    if (!scene.surface.isVisible())
        return;
    scene.surface.clear();
    drawBackground(scene);
    drawGapFills(scene);
    drawSpaces(scene);
    drawHazards(scene);
    drawCars(scene);
    if (engine_.currentStep() == MoveWait)
        drawPlottedMove(scene, skipNextSpaces);
    drawCornerSigns(scene);
    drawLaneDieIcons();
}

void RenderPipeline::DrawTrackOutline(const TrackScene& scene)
{
    if (!scene.surface.isVisible())
        return;
    scene.surface.clear();
    const auto& lanes = scene.race.Track.Lanes;
    // Lane index 2 exists only with three lanes or more; with fewer the view stays cleared.
    if (static_cast<int>(lanes.size()) <= OutlineLane)
        return;
    for (const int lane : {OutlineLane, static_cast<int>(lanes.size()) - 1})
        for (int j = 0; j < spaceCount(lanes[std::size_t(lane)]); ++j)
            DrawOutlineSegment(scene, lane, j);
}

void RenderPipeline::drawBackground(const TrackScene& scene)
{
    // A polygon with Detail 2 is left out at track detail 1 and drawn at 2 or above.
    for (const BackgroundPolygon& polygon : scene.race.Track.BackgroundPolygons)
        if (polygon.Detail <= scene.trackDetail)
            DrawPolygon(scene.surface, scene.view, polygon.Vtxs, BgrColor(polygon.Color[0]), DrawModes::CopyPen,
                        DrawStyles::Solid, BgrColor(polygon.Color[1]), FillStyles::Solid);
}

void RenderPipeline::drawGapFills(const TrackScene& scene)
{
    const auto& lanes = scene.race.Track.Lanes;
    // Only the space that starts a gap triggers a fill, so the other parts of the gap do not paint
    // it again. Running before drawSpaces keeps the fills beneath the space polygons.
    for (std::size_t lane = 0; lane < lanes.size(); ++lane)
        for (int space = 0; space < spaceCount(lanes[lane]); ++space)
            if (lanes[lane].Spaces[std::size_t(space)].GapPart == GapPartCode::GapStart)
                DrawGapFill(scene, int(lane), space);
}

void RenderPipeline::drawSpaces(const TrackScene& scene)
{
    const auto& lanes = scene.race.Track.Lanes;
    for (std::size_t lane = 0; lane < lanes.size(); ++lane)
        for (int space = 0; space < spaceCount(lanes[lane]); ++space) {
            // The polygon goes first, as its solid fill would cover the space's own symbol.
            DrawSpace(scene, int(lane), space, TrackColors::SpaceGrey, DrawModes::CopyPen, FillStyles::Solid);
            DrawSpaceSymbol(scene, int(lane), space);
        }
}

void RenderPipeline::drawHazards(const TrackScene& scene)
{
    for (int i = 0; i < static_cast<int>(scene.race.Hazards.size()); ++i)
        DrawHazard(scene, i);
}

void RenderPipeline::drawCars(const TrackScene& scene)
{
    const RaceState& race = scene.race;
    // carAt turns a place in the order into a car number, which car then looks up; a number
    // without a car gives null and is passed over.
    for (int i = 0; i < race.carCount(); ++i)
        if (const Car* car = race.car(race.carAt(i)))
            DrawCar(scene, car->Status, car->Location, BgrColor(car->Color[0]), BgrColor(car->Color[1]),
                    DrawModes::CopyPen, DrawStyles::Solid, FillStyles::Solid);
}

void RenderPipeline::drawPlottedMove(const TrackScene& scene, int skipNextSpaces)
{
    const RaceState& race = scene.race;
    const Car* car = race.car(race.CurrCar);
    if (!car)
        return;
    // Counting starts at 1, since entry 0 is not a plotted step. With Moves {A, B, C} see-through
    // cars appear on B and C, and the move aids below start from C. With a single entry no ghost
    // is drawn and the aids start from the car's own location.
    for (std::size_t k = 1; k < race.Moves.size(); ++k)
        DrawCar(scene, car->Status, race.Moves[k], BgrColor(car->Color[0]), BgrColor(car->Color[1]),
                DrawModes::CopyPen, DrawStyles::Solid, FillStyles::Transparent);
    // The ghosts are already painted here, so -1 or a used-up move suppresses the aids alone.
    if (skipNextSpaces == -1 || engine_.controls().RemainingMove <= 0)
        return;
    const int from = race.Moves.size() > 1 ? race.Moves.back() : car->Location;
    engine_.plotter().ShowMoveOptions(from, MoveAid::ShowColor, MoveAid::ShowFill);
}

void RenderPipeline::drawCornerSigns(const TrackScene& scene)
{
    for (int i = 0; i < static_cast<int>(scene.race.Track.Corners.size()); ++i)
        DrawCornerSign(scene, i);
}

void RenderPipeline::drawLaneDieIcons()
{
    // The race is read from the engine, not from a scene. The icons need a current car that is
    // also the one shown, the option switched on, and one of the two waiting steps.
    const RaceState& race = engine_.race();
    const Car* car = race.car(race.CurrCar);
    const std::string& step = engine_.currentStep();
    if (car && engine_.services().options.ShowDieIconsChk && engine_.controls().ShownCar == race.CurrCar &&
        (step == GearWait || step == MoveWait))
        engine_.services().view.DrawLaneDieIcons(car->Location);
}

} // namespace tvo
