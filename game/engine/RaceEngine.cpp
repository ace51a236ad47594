/*
 * Drops input that comes at the wrong moment and hands the rest to the part that does the work.
 * Roll, gear and card requests are refused while the die rolls; those guarded by isPlotting also
 * need an idle step machine at MOVE WAIT and a starting space in Moves. setRemainingMove tells the
 * plotter of real changes only.
 */
#include "game/engine/RaceEngine.h"

#include "game/engine/MoveOptions.h"

namespace tvo {

// The parts receive an engine still under construction and are built in the order of their
// declaration, so a part's constructor may store the reference but must not use parts declared
// after it.
RaceEngine::RaceEngine(RaceState& race, EngineServices services)
    : race_(race)
    , services_(services)
    , steps_(*this)
    , log_(*this)
    , rounds_(*this)
    , turns_(*this)
    , dice_(*this)
    , gears_(*this)
    , carSteps_(*this)
    , plotter_(*this)
    , blocking_(*this)
    , executor_(*this)
    , collisions_(*this)
    , rollTimers_(services.timers, [this](RollTimer timer) { OnRollTimer(timer); })
{
}

void RaceEngine::setRemainingMove(int value)
{
    if (controls_.RemainingMove == value)
        return;
    controls_.RemainingMove = value;
    plotter_.RemainingMoveChanged();
}

bool RaceEngine::isPlotting() const
{
    return !isRolling() && !steps_.isRunning() && steps_.currentStep() == "MOVE WAIT" && !race_.Moves.empty();
}

void RaceEngine::RollDie()
{
    if (!isRolling())
        dice_.RollDie();
}

void RaceEngine::SkipRollDelay()
{
    if (!isRolling())
        dice_.SkipRollDelay();
}

void RaceEngine::SelectGear(int gear)
{
    if (!isRolling())
        gears_.SelectGear(gear);
}

void RaceEngine::ShowCar(int car)
{
    if (!isRolling())
        gears_.ShowCar(car);
}

void RaceEngine::AddMoveSpace(int location)
{
    if (!isPlotting() || location < 0)
        return;
    // Matching against the enabled buttons keeps out a space that exists but is no legal next
    // step.
    for (int button = 0; button < MoveButtonCount; ++button)
        if (controls_.MoveBtnEnabled[static_cast<std::size_t>(button)] &&
            moveTarget(race_.Track, race_.Moves.back(), button) == location) {
            plotter_.AddMoveSpace(location);
            return;
        }
}

void RaceEngine::UseBrakePoint(int index)
{
    if (isPlotting() && race_.Rules.isOn(RuleKey::Braking))
        plotter_.UseBrakePoint(index);
}

void RaceEngine::BrakePicClick(int index)
{
    if (!isRolling() && !steps_.isRunning())
        plotter_.BrakePicClick(index);
}

void RaceEngine::StepBack()
{
    if (isPlotting())
        plotter_.StepBack();
}

void RaceEngine::ResetMove()
{
    if (isPlotting())
        plotter_.ResetMove();
}

void RaceEngine::AcceptMove()
{
    if (isPlotting() && controls_.AcceptMoveEnabled)
        executor_.AcceptMove();
}

} // namespace tvo
