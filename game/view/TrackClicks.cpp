/*
 * Turns a mouse press on the track into a dialog, a car display or new spaces of the move. A left
 * press runs through a chain in which the first match ends it: a corner sign, then a space, which
 * by the engine's step either shows its car or extends the move. Runs go to the engine one space
 * at a time, and the race is read again after each, because a step can be refused or can change
 * the car.
 */
#include "game/view/TrackClicks.h"

#include "game/engine/MoveOptions.h"
#include "game/engine/RaceEngine.h"
#include "game/view/TrackHitTest.h"
#include "game/view/Viewport.h"
#include "track/LocationCode.h"

#include <algorithm>

namespace tvo {

void TrackClicks::mouseDown(MouseButton button, float x, float y)
{
    if (button == MouseButton::Left)
        leftPress(x, y);
    else if (button == MouseButton::Right && engine_.isPlotting() && engine_.controls().RemainingMove == 0)
        engine_.AcceptMove();
}

void TrackClicks::leftPress(float x, float y)
{
    // Comes before the hit tests and their early returns, so that a press on a sign or beside the
    // track still sets the drag points.
    viewport_.pressLeft(x, y);
    const TrackModel& track = engine_.race().Track;
    const ViewTransform view = viewport_.transform();
    if (const int corner = cornerSignAt(track, view, x, y); corner >= 0) {
        window_.ShowCornerProp(corner);
        return;
    }
    const int location = hitSpace(track, view, x, y);
    if (location == NoSpace)
        return;
    // In the step MOVE WAIT the press does nothing once plotting is over or no spaces remain.
    if (engine_.currentStep() != "MOVE WAIT")
        showCarOn(location);
    else if (engine_.isPlotting() && engine_.controls().RemainingMove > 0)
        plotTo(location);
}

void TrackClicks::showCarOn(int location)
{
    const std::vector<Car>& cars = engine_.race().Cars;
    const auto car = std::find_if(cars.begin(), cars.end(), [&](const Car& c) {
        return CarStatus::inRace(c.Status) && c.Location == location;
    });
    if (car != cars.end())
        engine_.ShowCar(static_cast<int>(car - cars.begin()));
}

void TrackClicks::plotTo(int location)
{
    const RaceState& race = engine_.race();
    const TurnControls& controls = engine_.controls();
    // A space that an enabled move button leads to is added as that one move; the run along the
    // lane is the fallback. Moves must not be empty here.
    for (int button = 0; button < MoveButtonCount; ++button)
        if (controls.MoveBtnEnabled[static_cast<std::size_t>(button)] &&
            moveTarget(race.Track, race.Moves.back(), button) == location) {
            engine_.AddMoveSpace(location);
            return;
        }
    runTo(location);
}

void TrackClicks::runTo(int location)
{
    const RaceState& race = engine_.race();
    const int last = race.Moves.back();
    const int lane = laneOf(last);
    if (laneOf(location) != lane || lane == race.PitLane || lane == race.GarageLane)
        return;
    const Lane* track = race.Track.laneAt(lane);
    if (!track)
        return;
    const int count = runReach(spaceOf(last), spaceOf(location), engine_.controls().RemainingMove,
                               static_cast<int>(track->Spaces.size()));
    // Moves.back() is read again in each round, as the step before has just added to it.
    for (int i = 0; i < count; ++i)
        if (!runStep(race.Track.nextAhead(race.Moves.back())))
            return;
}

bool TrackClicks::runStep(int location)
{
    // Asked again before each step, since the step before may have used up the move or ended the
    // plotting.
    if (anyCarOn(location) || engine_.controls().RemainingMove == 0 || !engine_.isPlotting())
        return false;
    const RaceState& race = engine_.race();
    const std::size_t before = race.Moves.size();
    engine_.AddMoveSpace(location);
    // The engine refuses a space that straight on does not lead to (a lane gap, a pit box);
    // the run then ends there rather than drive through it.
    if (race.Moves.size() != before + 1 || race.Moves.back() != location)
        return false;
    const Car* car = race.car(race.CurrCar);
    return car && car->Status != CarStatus::SpunOut && CarStatus::inRace(car->Status);
}

bool TrackClicks::anyCarOn(int location) const
{
    const std::vector<Car>& cars = engine_.race().Cars;
    return std::any_of(cars.begin(), cars.end(), [&](const Car& c) { return c.Location == location; });
}

} // namespace tvo
