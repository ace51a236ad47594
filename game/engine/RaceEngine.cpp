#include "game/engine/RaceEngine.h"

namespace tvo {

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

} // namespace tvo
