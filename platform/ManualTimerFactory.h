#pragma once

#include "platform/Timer.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace tvo {

// Timers for tests, on a clock that moves only when the test says so. advance() runs every tick
// that comes due on the way, in time order, each after the previous handler has returned; fire()
// runs one timer's tick at once. Misuse (firing a timer that is off, two live timers of one name,
// moving the clock from a handler) throws std::logic_error.
class ManualTimerFactory final : public TimerFactory {
public:
    ManualTimerFactory() : clock_(std::make_shared<Clock>()) {}

    std::unique_ptr<Timer> createTimer(const std::string& name, int milliseconds, TimerMode mode) override
    {
        if (find(name))
            throw std::logic_error("two timers named " + name);
        auto timer = std::make_unique<ManualTimer>(clock_, name, milliseconds, mode);
        clock_->timers.push_back(timer.get());
        return timer;
    }

    // Moves the clock on by milliseconds, ticking every timer that comes due.
    void advance(std::int64_t milliseconds)
    {
        refuseInsideAHandler();
        const std::int64_t until = clock_->now + milliseconds;
        while (ManualTimer* next = nextDue(until)) {
            clock_->now = next->due;
            tick(*next);
        }
        clock_->now = until;
    }

    // Ticks the named timer now, as if its time had come.
    void fire(const std::string& name)
    {
        refuseInsideAHandler();
        Timer& t = timer(name);
        if (!static_cast<ManualTimer&>(t).running())
            throw std::logic_error("timer " + name + " fired while it is off");
        tick(static_cast<ManualTimer&>(t));
    }

    bool isRunning(const std::string& name) { return static_cast<ManualTimer&>(timer(name)).running(); }

    // Names of the timers that are enabled with an interval above 0, in the order they were made.
    std::vector<std::string> running() const
    {
        std::vector<std::string> names;
        for (const ManualTimer* t : clock_->timers)
            if (t->running())
                names.push_back(t->name);
        return names;
    }

    // The live timer of that name, to read its state.
    Timer& timer(const std::string& name)
    {
        if (ManualTimer* t = find(name))
            return *t;
        throw std::logic_error("no timer named " + name);
    }

    std::int64_t now() const { return clock_->now; }

private:
    struct ManualTimer;

    struct Clock {
        std::int64_t now = 0;
        std::vector<ManualTimer*> timers;
        bool ticking = false;
    };

    struct ManualTimer final : Timer {
        ManualTimer(std::shared_ptr<Clock> c, std::string n, int ms, TimerMode m)
            : clock(std::move(c)), name(std::move(n)), mode(m), interval_(ms)
        {
        }
        ~ManualTimer() override { std::erase(clock->timers, this); }

        void setEnabled(bool enabled) override
        {
            enabled_ = enabled;
            restart();
        }
        bool isEnabled() const override { return enabled_; }
        void setInterval(int milliseconds) override
        {
            interval_ = milliseconds;
            restart();
        }
        int interval() const override { return interval_; }
        void setHandler(std::function<void()> onTick) override { handler = std::move(onTick); }

        bool running() const { return enabled_ && interval_ > 0; }
        void restart() { due = clock->now + interval_; }

        std::shared_ptr<Clock> clock;
        std::string name;
        TimerMode mode;
        std::function<void()> handler;
        std::int64_t due = 0;
        int interval_;
        bool enabled_ = false;
    };

    ManualTimer* find(const std::string& name) const
    {
        for (ManualTimer* t : clock_->timers)
            if (t->name == name)
                return t;
        return nullptr;
    }

    // The earliest running timer due by then; of two due together, the one made first.
    ManualTimer* nextDue(std::int64_t until) const
    {
        ManualTimer* next = nullptr;
        for (ManualTimer* t : clock_->timers)
            if (t->running() && t->due <= until && (!next || t->due < next->due))
                next = t;
        return next;
    }

    void refuseInsideAHandler() const
    {
        if (clock_->ticking)
            throw std::logic_error("the clock moved inside a timer handler");
    }

    void tick(ManualTimer& t)
    {
        if (t.mode == TimerMode::OneShot)
            t.enabled_ = false;
        else
            t.restart();
        clock_->ticking = true;
        struct Ticking {
            bool& flag;
            ~Ticking() { flag = false; }
        } scope{clock_->ticking};
        if (auto handler = t.handler)
            handler();
    }

    std::shared_ptr<Clock> clock_;
};

} // namespace tvo
