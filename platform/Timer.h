#pragma once

#include <functional>
#include <memory>
#include <string>

namespace tvo {

// A timer on the user-interface thread. Setting Enabled true starts the count afresh, also
// when the timer runs already; changing the interval of a running timer does the same. An
// interval of 0 or less never ticks. A one-shot timer turns itself off just before its handler
// runs, so the handler may turn it on again; a periodic one runs until turned off, also by its
// own handler. A tick never runs inside another timer's handler: a timer that comes due while
// one runs (even a 1 ms "fire now") ticks after it returns.
class Timer {
public:
    virtual ~Timer() = default;
    virtual void setEnabled(bool enabled) = 0;
    virtual bool isEnabled() const = 0;
    virtual void setInterval(int milliseconds) = 0;
    virtual int interval() const = 0;
    virtual void setHandler(std::function<void()> onTick) = 0;
};

enum class TimerMode { Periodic, OneShot };

// Makes the timers that the engine and the windows own. A timer is made turned off; its name
// says what it is in tests and diagnostics. Timers must not outlive their factory.
class TimerFactory {
public:
    virtual ~TimerFactory() = default;
    virtual std::unique_ptr<Timer> createTimer(const std::string& name, int milliseconds, TimerMode mode) = 0;
};

} // namespace tvo
