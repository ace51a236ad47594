/*
 * Creates one one-shot timer per roll pause and passes each firing to a single handler together
 * with the timer's id. The enum value doubles as the array index, so the enumerators must run
 * without gaps from 0 and agree with RollTimerCount. A pause cut to 1 ms stays that short on later
 * starts until reset puts RollPauseMs back.
 */
#include "game/engine/RollTimers.h"

#include "platform/Timer.h"

#include <string>

namespace tvo {

std::string_view rollTimerName(RollTimer timer)
{
    switch (timer) {
    case RollTimer::GridRollTmr: return "GridRollTmr";
    case RollTimer::NormalStartTmr: return "NormalStartTmr";
    case RollTimer::BadStartTmr: return "BadStartTmr";
    case RollTimer::GoodStartTmr: return "GoodStartTmr";
    case RollTimer::CollisionRollTmr: return "CollisionRollTmr";
    case RollTimer::EngineRollTmr: return "EngineRollTmr";
    case RollTimer::RoadHoldRollTmr: return "RoadHoldRollTmr";
    case RollTimer::GoodPitTmr: return "GoodPitTmr";
    case RollTimer::BadPitTmr: return "BadPitTmr";
    }
    return "";
}

RollTimers::RollTimers(TimerFactory& factory, std::function<void(RollTimer)> onFire)
{
    for (int i = 0; i < RollTimerCount; ++i) {
        const auto id = static_cast<RollTimer>(i);
        timers_[static_cast<std::size_t>(i)] =
            factory.createTimer(std::string(rollTimerName(id)), RollPauseMs, TimerMode::OneShot);
        // Each handler keeps its own copy of onFire and of the id, because the parameter and the
        // loop variable are gone by the time a timer fires.
        timers_[static_cast<std::size_t>(i)]->setHandler([onFire, id] { onFire(id); });
    }
}

RollTimers::~RollTimers() = default;

Timer& RollTimers::timer(RollTimer id) const { return *timers_[static_cast<std::size_t>(id)]; }

void RollTimers::start(RollTimer id) { timer(id).setEnabled(true); }

void RollTimers::stop(RollTimer id) { timer(id).setEnabled(false); }

bool RollTimers::isRunning(RollTimer id) const { return timer(id).isEnabled(); }

void RollTimers::fireSoon(RollTimer id)
{
    timer(id).setEnabled(false);
    timer(id).setInterval(1);
    timer(id).setEnabled(true);
}

void RollTimers::reset(RollTimer id)
{
    timer(id).setEnabled(false);
    timer(id).setInterval(RollPauseMs);
}

} // namespace tvo
