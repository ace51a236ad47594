#pragma once

#include "platform/Timer.h"

#include <functional>
#include <memory>
#include <string>

namespace tvo {

// Timers whose every tick is followed by one call of `afterTick`: the window hands these to
// the engine so that its controls mirror the turn state after each engine timer tick.
class MirroringTimerFactory final : public TimerFactory {
public:
    MirroringTimerFactory(TimerFactory& timers, std::function<void()> afterTick)
        : timers_(timers), afterTick_(std::move(afterTick))
    {
    }

    std::unique_ptr<Timer> createTimer(const std::string& name, int milliseconds, TimerMode mode) override;

private:
    TimerFactory& timers_;
    std::function<void()> afterTick_;
};

} // namespace tvo
