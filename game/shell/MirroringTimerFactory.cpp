/*
 * Wraps the timers of another factory so that a callback shared by all of them runs after each
 * tick's own handler. Everything except setHandler is passed straight to the wrapped timer.
 */
#include "game/shell/MirroringTimerFactory.h"

namespace tvo {

namespace {

class MirroringTimer final : public Timer {
public:
    MirroringTimer(std::unique_ptr<Timer> timer, const std::function<void()>& afterTick)
        : timer_(std::move(timer)), afterTick_(afterTick)
    {
    }
    void setEnabled(bool enabled) override { timer_->setEnabled(enabled); }
    bool isEnabled() const override { return timer_->isEnabled(); }
    void setInterval(int milliseconds) override { timer_->setInterval(milliseconds); }
    int interval() const override { return timer_->interval(); }
    void setHandler(std::function<void()> onTick) override
    {
        // Either function may be empty and is then skipped. The lambda refers to the factory's
        // callback directly, not through this wrapper.
        timer_->setHandler([onTick = std::move(onTick), &afterTick = afterTick_] {
            if (onTick)
                onTick();
            if (afterTick)
                afterTick();
        });
    }

private:
    std::unique_ptr<Timer> timer_;
    // Refers to the factory's own member, so the factory must outlive the timers it creates.
    const std::function<void()>& afterTick_;
};

} // namespace

std::unique_ptr<Timer> MirroringTimerFactory::createTimer(const std::string& name, int milliseconds, TimerMode mode)
{
    return std::make_unique<MirroringTimer>(timers_.createTimer(name, milliseconds, mode), afterTick_);
}

} // namespace tvo
