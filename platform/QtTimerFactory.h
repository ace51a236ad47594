#pragma once

#include "platform/Timer.h"

#include <memory>

namespace tvo {

// Timers on QTimer, ticking from the Qt event loop. Timer handlers never nest: a tick that
// arrives while a handler runs (in a modal dialog's event loop, say) waits until that handler
// has returned; a timer turned off or restarted meanwhile drops its waiting tick.
class QtTimerFactory final : public TimerFactory {
public:
    QtTimerFactory();
    ~QtTimerFactory() override;

    std::unique_ptr<Timer> createTimer(const std::string& name, int milliseconds, TimerMode mode) override;

    struct Dispatch;

private:
    std::shared_ptr<Dispatch> dispatch_;
};

} // namespace tvo
