/*
 * Checks that a timer made through the mirroring factory runs the mirror callback after its own
 * handler and still reports its state and interval as usual.
 */
#include "game/shell/MirroringTimerFactory.h"
#include "platform/ManualTimerFactory.h"

#include <gtest/gtest.h>

namespace tvo {
namespace {

TEST(MirroringTimerFactory, EveryTickIsFollowedByTheMirror)
{
    ManualTimerFactory timers;
    std::vector<std::string> calls;
    MirroringTimerFactory mirrored(timers, [&] { calls.push_back("mirror"); });
    std::unique_ptr<Timer> timer = mirrored.createTimer("RollTmr", 25, TimerMode::OneShot);
    timer->setHandler([&] { calls.push_back("tick"); });
    timer->setEnabled(true);
    EXPECT_TRUE(timer->isEnabled());
    timers.fire("RollTmr");
    EXPECT_EQ(calls, (std::vector<std::string>{"tick", "mirror"}));
    // Firing a one-shot timer disables it, and the wrapper must show that.
    EXPECT_FALSE(timer->isEnabled());
    timer->setInterval(40);
    EXPECT_EQ(timer->interval(), 40);
}

} // namespace
} // namespace tvo
