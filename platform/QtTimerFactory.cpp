/*
 * Runs timer handlers one at a time across all timers of a factory. A timeout that arrives while a
 * handler runs, as in a nested event loop, queues its timer in the shared Dispatch, and the
 * outermost deliver() runs it afterwards in order of arrival.
 */
#include "platform/QtTimerFactory.h"

#include <QTimer>

#include <algorithm>
#include <deque>

namespace tvo {

class QtTimer;

// Shared by a factory and its timers: whether a handler runs, and the ticks waiting for it.
struct QtTimerFactory::Dispatch {
    bool inHandler = false;
    // Not owned; a timer takes itself out when destroyed, restarted or stopped.
    std::deque<QtTimer*> waiting;
};

namespace {

class HandlerScope {
public:
    explicit HandlerScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~HandlerScope() { flag_ = false; }
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;

private:
    bool& flag_;
};

} // namespace

class QtTimer final : public Timer {
public:
    QtTimer(std::shared_ptr<QtTimerFactory::Dispatch> dispatch, int milliseconds, TimerMode mode)
        : dispatch_(std::move(dispatch)), interval_(milliseconds)
    {
        timer_.setSingleShot(mode == TimerMode::OneShot);
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] { onTimeout(); });
    }

    ~QtTimer() override { dropWaitingTick(); }

    void setEnabled(bool enabled) override
    {
        enabled_ = enabled;
        restart();
    }
    bool isEnabled() const override { return enabled_; }

    void setInterval(int milliseconds) override
    {
        interval_ = milliseconds;
        if (enabled_)
            restart();
    }
    int interval() const override { return interval_; }

    void setHandler(std::function<void()> onTick) override { handler_ = std::move(onTick); }

    // Runs this timer's handler, then every tick that came due meanwhile.
    static void deliver(QtTimer* first, const std::shared_ptr<QtTimerFactory::Dispatch>& dispatch)
    {
        HandlerScope scope(dispatch->inHandler);
        first->runHandler();
        while (!dispatch->waiting.empty()) {
            QtTimer* next = dispatch->waiting.front();
            // Taken out before it runs, so a tick during its own handler can queue it again.
            dispatch->waiting.pop_front();
            next->runHandler();
        }
    }

private:
    void onTimeout()
    {
        // Cleared before the handler runs, which may therefore enable the timer again.
        if (timer_.isSingleShot())
            enabled_ = false;
        if (dispatch_->inHandler) {
            // At most one entry per timer: three timeouts during one long handler give one late
            // tick.
            if (std::find(dispatch_->waiting.begin(), dispatch_->waiting.end(), this) == dispatch_->waiting.end())
                dispatch_->waiting.push_back(this);
            return;
        }
        // The copy keeps the queue alive for the loop even if the handler deletes this timer and
        // the factory.
        deliver(this, std::shared_ptr(dispatch_));
    }

    // The handler may delete this timer: nothing of it is used afterwards.
    void runHandler()
    {
        // Runs a copy, since the handler may replace handler_ or delete the timer.
        if (auto handler = handler_)
            handler();
    }

    void restart()
    {
        // A tick already queued must not reach a timer since disabled or given a new interval.
        dropWaitingTick();
        // With an interval of 0 or less the timer stays stopped, though isEnabled() still returns
        // true.
        if (enabled_ && interval_ > 0)
            timer_.start(interval_);
        else
            timer_.stop();
    }

    void dropWaitingTick() { std::erase(dispatch_->waiting, this); }

    std::shared_ptr<QtTimerFactory::Dispatch> dispatch_;
    QTimer timer_;
    std::function<void()> handler_;
    int interval_ = 0;
    bool enabled_ = false;
};

QtTimerFactory::QtTimerFactory() : dispatch_(std::make_shared<Dispatch>()) {}

QtTimerFactory::~QtTimerFactory() = default;

std::unique_ptr<Timer> QtTimerFactory::createTimer(const std::string&, int milliseconds, TimerMode mode)
{
    return std::make_unique<QtTimer>(dispatch_, milliseconds, mode);
}

} // namespace tvo
