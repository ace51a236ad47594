#pragma once

#include <array>
#include <string_view>

namespace tvo {

// The one-shot pauses after a roll result, so that the players can read it.
enum class RollTimer {
    GridRollTmr,
    NormalStartTmr,
    BadStartTmr,
    GoodStartTmr,
    CollisionRollTmr,
    EngineRollTmr,
    RoadHoldRollTmr,
    GoodPitTmr,
    BadPitTmr,
};

inline constexpr int RollTimerCount = 9;
inline constexpr int RollPauseMs = 4000;

constexpr std::array<RollTimer, RollTimerCount> AllRollTimers{
    RollTimer::GridRollTmr, RollTimer::NormalStartTmr, RollTimer::BadStartTmr,
    RollTimer::GoodStartTmr, RollTimer::CollisionRollTmr, RollTimer::EngineRollTmr,
    RollTimer::RoadHoldRollTmr, RollTimer::GoodPitTmr, RollTimer::BadPitTmr,
};

std::string_view rollTimerName(RollTimer timer);

// The nine roll timers. A started timer fires once after its interval, on the event loop
// and never inside a running step; the engine's handler runs then (RaceEngine::OnRollTimer).
class RollTimerPort {
public:
    virtual ~RollTimerPort() = default;
    // (Re)starts the timer with the given interval.
    virtual void start(RollTimer timer, int intervalMs = RollPauseMs) = 0;
    virtual void stop(RollTimer timer) = 0;
    virtual bool isRunning(RollTimer timer) const = 0;
};

} // namespace tvo
