#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string_view>

namespace tvo {

class Timer;
class TimerFactory;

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

std::string_view rollTimerName(RollTimer timer);

// The nine roll timers of the game window. A started timer fires once after its pause, on
// the event loop and never inside a running step, and then calls the handler given.
class RollTimers {
public:
    RollTimers(TimerFactory& factory, std::function<void(RollTimer)> onFire);
    ~RollTimers();

    void start(RollTimer timer);
    void stop(RollTimer timer);
    bool isRunning(RollTimer timer) const;
    // The timer fires as soon as the current handler returns, running or not: it is
    // stopped, given a pause of 1 ms and started again (its handler restores the pause).
    void fireSoon(RollTimer timer);
    // Stops the timer and puts its pause back to the full length, as each handler does first.
    void reset(RollTimer timer);

private:
    Timer& timer(RollTimer id) const;
    std::array<std::unique_ptr<Timer>, RollTimerCount> timers_;
};

} // namespace tvo
