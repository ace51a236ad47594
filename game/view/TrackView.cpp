/*
 * Joins the engine, the viewport, the painters and the timers into one view. Requests to paint or
 * scroll come in here, and the painters get a scene put together at that moment from the viewport,
 * the race and the view settings. Scrolling goes through the viewport, which comes back through
 * its port to ask for the repaint. The timers call back into the same object for the delayed
 * repaint, the blink and the flash.
 */
#include "game/view/TrackView.h"

#include "game/engine/EngineOptions.h"
#include "game/engine/RaceEngine.h"
#include "game/files/GameOptions.h"
#include "game/view/CarPainter.h"
#include "game/view/MoveAidPainter.h"
#include "game/view/SpaceCentre.h"
#include "game/view/SpaceCentre.h"
#include "game/view/SpacePainter.h"
#include "track/LocationCode.h"

namespace tvo {

// The member order matters: ownViewport_ is declared before viewport_, because the reference binds
// to the object inside the optional.
TrackView::TrackView(RaceEngine& engine, Surface& surface, TimerFactory& timers, const GameOptions& options)
    : engine_(engine), surface_(surface), options_(options), ownViewport_(std::in_place, *this),
      viewport_(*ownViewport_), pipeline_(engine), timers_(timers, *this)
{
}

// ownViewport_ stays empty here; the viewport passed in must outlive this view.
TrackView::TrackView(RaceEngine& engine, Surface& surface, TimerFactory& timers, const GameOptions& options,
                     Viewport& viewport)
    : engine_(engine), surface_(surface), options_(options), viewport_(viewport), pipeline_(engine),
      timers_(timers, *this)
{
}

TrackScene TrackView::scene() const
{
    // Built anew for each request, so a zoom or pan made just before is already in the transform.
    return {surface_, viewport_.transform(), engine_.race(), trackDetail(), hideCars_};
}

int TrackView::trackDetail() const { return options_.TrackDetailCombo; }

BgrColor TrackView::viewBackColor() const
{
    return trackDetail() == TrackDetail::VeryLow ? TrackColors::White
                                                : static_cast<BgrColor>(engine_.race().Track.TrackBackColor);
}

void TrackView::applyBackColor() { surface_.setBackColor(viewBackColor()); }

void TrackView::paint()
{
    DrawTrackOutline();
    timers_.restartRefresh();
}

void TrackView::RefreshView(int skipNextSpaces) { pipeline_.RefreshView(scene(), skipNextSpaces); }

void TrackView::DrawTrackOutline() { pipeline_.DrawTrackOutline(scene()); }

void TrackView::DrawCar(int status, int location, BgrColor bodyColor, BgrColor wingColor, int drawMode,
                        int drawStyle, int fillStyle)
{
    // The qualifier is needed: inside the class the plain name finds the member function, not the
    // painter.
    tvo::DrawCar(scene(), status, location, bodyColor, wingColor, drawMode, drawStyle, fillStyle);
}

void TrackView::PaintMoveOptions(int location, BgrColor color, int fillStyle)
{
    paintMoveOptions(scene(), engine_.controls(), engine_.services().options, location, color, fillStyle);
}

void TrackView::CenterOnCar(int car)
{
    viewport_.centerOnSpace(carCentre(engine_.race(), car));
}

void TrackView::AutoScrollToSpace(int location)
{
    viewport_.AutoScrollToSpace(spaceCentre(engine_.race().Track, location));
}

void TrackView::deferredRepaint()
{
    // Centring asks for the full repaint itself, through the viewport's port, so RefreshView is
    // needed only in the other branch.
    if (engine_.services().options.AutoCenterChk)
        CenterOnCar(engine_.race().CurrCar);
    else
        RefreshView(0);
}

bool TrackView::currentCarBlinks() const
{
    const Car* car = engine_.race().car(engine_.race().CurrCar);
    return car && CarStatus::inRace(car->Status) && surface_.isVisible();
}

void TrackView::paintCurrentCarSpace(BgrColor colour)
{
    const Car* car = engine_.race().car(engine_.race().CurrCar);
    if (!car)
        return;
    // One scene serves the three painters. The order matters: the filled space covers what was
    // there, then come its symbol and the car on top.
    const TrackScene s = scene();
    DrawSpace(s, laneOf(car->Location), spaceOf(car->Location), colour, DrawModes::CopyPen, FillStyles::Solid);
    DrawSpaceSymbol(s, laneOf(car->Location), spaceOf(car->Location));
    tvo::DrawCar(s, car->Status, car->Location, BgrColor(car->Color[0]), BgrColor(car->Color[1]),
                 DrawModes::CopyPen, DrawStyles::Solid, FillStyles::Solid);
}

void TrackView::scrollValueSet(ScrollAxis axis, int value)
{
    // The hook is empty until the window sets one, and calling an empty std::function would throw.
    if (scrollValueHook_)
        scrollValueHook_(axis, value);
}

} // namespace tvo
