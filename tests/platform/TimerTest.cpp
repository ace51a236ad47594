/*
 * Checks the timer rules on a clock that moves only when told, then on real Qt timers. With
 * ManualTimerFactory, advance() moves time and runs what falls due, while fire() runs one named
 * timer at once, so those results are exact. The Qt tests have to spin the event loop through
 * runEventsUntil() and leave wide margins between intervals and waits. Both groups expect that
 * enabling a running timer restarts its count, that a one-shot is off before its handler runs, and
 * that no tick interrupts another handler.
 */
#include "QtTestApp.h"

#include "platform/ManualTimerFactory.h"
#include "platform/QtTimerFactory.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

namespace tvo {
namespace {

using Names = std::vector<std::string>;

TEST(ManualTimers, TicksComeInTimeOrderAndOneShotsTurnThemselvesOff)
{
    ManualTimerFactory timers;
    Names log;
    auto blink = timers.createTimer("CarBlinkTmr", 500, TimerMode::Periodic);
    auto roll = timers.createTimer("EngineRollTmr", 1200, TimerMode::OneShot);
    blink->setHandler([&] { log.push_back("blink"); });
    roll->setHandler([&] {
        EXPECT_FALSE(roll->isEnabled()) << "off before its handler runs";
        log.push_back("roll");
    });
    EXPECT_TRUE(timers.running().empty()) << "timers are made turned off";
    blink->setEnabled(true);
    roll->setEnabled(true);
    EXPECT_EQ(timers.running(), (Names{"CarBlinkTmr", "EngineRollTmr"}));

    // The blink falls due at 500, 1000 and 1500, the roll at 1200, so the roll comes between the
    // second and third blink.
    timers.advance(1600);
    EXPECT_EQ(log, (Names{"blink", "blink", "roll", "blink"}));
    EXPECT_EQ(timers.running(), (Names{"CarBlinkTmr"}));
    EXPECT_FALSE(timers.isRunning("EngineRollTmr"));
}

TEST(ManualTimers, EnablingAgainRestartsTheCount)
{
    ManualTimerFactory timers;
    int ticks = 0;
    auto refresh = timers.createTimer("RefreshTmr", 100, TimerMode::OneShot);
    refresh->setHandler([&] { ++ticks; });
    refresh->setEnabled(true);
    timers.advance(90);
    // Restarts the count at 90, which moves the tick from 100 to 190. The clock then stands at 180
    // without a tick and reaches 190 with the last step of 10.
    refresh->setEnabled(true);
    timers.advance(90);
    EXPECT_EQ(ticks, 0);
    timers.advance(10);
    EXPECT_EQ(ticks, 1);
}

TEST(ManualTimers, AFireNowSetInAHandlerRunsAfterThatHandler)
{
    ManualTimerFactory timers;
    Names log;
    auto grid = timers.createTimer("GridRollTmr", 4000, TimerMode::OneShot);
    auto start = timers.createTimer("NormalStartTmr", 4000, TimerMode::OneShot);
    grid->setHandler([&] {
        log.push_back("grid begins");
        start->setEnabled(true);
        // Changing the interval of an enabled timer replaces the wait of 4000, so the tick is due
        // 1 ms later, yet it may not run until this handler has returned.
        start->setInterval(1);
        log.push_back("grid ends");
    });
    start->setHandler([&] { log.push_back("start"); });
    grid->setEnabled(true);
    timers.fire("GridRollTmr");
    EXPECT_EQ(log, (Names{"grid begins", "grid ends"}));
    timers.advance(1);
    EXPECT_EQ(log, (Names{"grid begins", "grid ends", "start"}));
}

TEST(ManualTimers, PeriodicTimerStopsWhenItsHandlerSaysSo)
{
    ManualTimerFactory timers;
    int flashes = 0;
    auto flash = timers.createTimer("ScreenFlashTmr", 50, TimerMode::Periodic);
    flash->setHandler([&] {
        if (++flashes == 3)
            flash->setEnabled(false);
    });
    flash->setEnabled(true);
    // Room for 20 ticks of 50 ms, but the handler turns the timer off at 150.
    timers.advance(1000);
    EXPECT_EQ(flashes, 3);
    flash->setInterval(0);
    flash->setEnabled(true);
    EXPECT_FALSE(timers.isRunning("ScreenFlashTmr")) << "interval 0 never ticks";
}

TEST(ManualTimers, MisuseIsReported)
{
    ManualTimerFactory timers;
    auto mail = timers.createTimer("CheckMailTmr", 60000, TimerMode::Periodic);
    EXPECT_THROW(timers.fire("CheckMailTmr"), std::logic_error) << "off";
    EXPECT_THROW(timers.fire("NoSuchTmr"), std::logic_error);
    // A name can be taken by one living timer at a time, because fire() and isRunning() look
    // timers up by name.
    EXPECT_THROW(timers.createTimer("CheckMailTmr", 1, TimerMode::OneShot), std::logic_error);
    // The exception from advance() leaves through this handler and comes out of fire().
    mail->setHandler([&] { timers.advance(1); });
    mail->setEnabled(true);
    EXPECT_THROW(timers.fire("CheckMailTmr"), std::logic_error) << "clock moved in a handler";
    // Destroying the timer takes it out of the factory, which also frees its name.
    mail.reset();
    EXPECT_TRUE(timers.running().empty());
    EXPECT_NO_THROW(timers.createTimer("CheckMailTmr", 1, TimerMode::OneShot)) << "name free again";
}

// Runs the Qt event loop until done() holds or the time is up.
bool runEventsUntil(const std::function<bool()>& done, int milliseconds = 5000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
    // Asks once more, so a condition met by the last round of events counts even when the time has
    // run out. With a condition that never holds, the function is a plain wait that keeps events
    // flowing.
    return done();
}

TEST(QtTimers, OneShotAndPeriodicTicks)
{
    // Qt timers need an application object and its event loop to tick.
    test::qtTestApp();
    QtTimerFactory factory;
    int blinks = 0, rolls = 0;
    auto blink = factory.createTimer("CarBlinkTmr", 5, TimerMode::Periodic);
    auto roll = factory.createTimer("GoodPitTmr", 5, TimerMode::OneShot);
    blink->setHandler([&] {
        if (++blinks == 3)
            blink->setEnabled(false);
    });
    roll->setHandler([&] {
        EXPECT_FALSE(roll->isEnabled());
        ++rolls;
    });
    blink->setEnabled(true);
    roll->setEnabled(true);
    ASSERT_TRUE(runEventsUntil([&] { return blinks == 3 && rolls == 1; }));
    // Ten intervals of extra time, so that a tick after either timer should have stopped would be
    // counted.
    runEventsUntil([] { return false; }, 50);
    EXPECT_EQ(blinks, 3);
    EXPECT_EQ(rolls, 1);
    EXPECT_FALSE(blink->isEnabled());
}

TEST(QtTimers, EnablingAgainRestartsTheCount)
{
    test::qtTestApp();
    QtTimerFactory factory;
    int ticks = 0;
    auto refresh = factory.createTimer("RefreshTmr", 500, TimerMode::OneShot);
    refresh->setHandler([&] { ++ticks; });
    QElapsedTimer clock;
    clock.start();
    // Restarts the 500 ms timer about every 50 ms for twice its interval. It ticks only if a
    // restart fails to reset the count, and the tenfold gap leaves room for a slow machine.
    while (clock.elapsed() < 1000) {
        refresh->setEnabled(true);
        runEventsUntil([] { return false; }, 50);
    }
    EXPECT_EQ(ticks, 0);
    EXPECT_TRUE(runEventsUntil([&] { return ticks == 1; }));
}

// A handler that waits in a nested event loop (as under a modal message box) must not have
// another timer's tick run inside it.
TEST(QtTimers, ATickDueDuringAHandlerRunsAfterIt)
{
    test::qtTestApp();
    QtTimerFactory factory;
    Names log;
    auto mail = factory.createTimer("CheckMailTmr", 1, TimerMode::OneShot);
    auto skip = factory.createTimer("BadPitTmr", 4000, TimerMode::OneShot);
    skip->setHandler([&] { log.push_back("skip"); });
    mail->setHandler([&] {
        log.push_back("mail begins");
        skip->setEnabled(true);
        skip->setInterval(1);
        QEventLoop modal;
        // Keeps the nested loop running for 100 ms, while the other timer falls due after about 1
        // ms. Its tick therefore arrives inside the loop and has to be held back until "mail ends"
        // is logged.
        QTimer::singleShot(100, &modal, &QEventLoop::quit);
        modal.exec();
        log.push_back("mail ends");
    });
    mail->setEnabled(true);
    ASSERT_TRUE(runEventsUntil([&] { return log.size() == 3; }));
    EXPECT_EQ(log, (Names{"mail begins", "mail ends", "skip"}));
}

TEST(QtTimers, AHandlerMayDeleteItsTimerAndIntervalZeroNeverTicks)
{
    test::qtTestApp();
    QtTimerFactory factory;
    int ticks = 0;
    auto once = factory.createTimer("Splash", 1, TimerMode::Periodic);
    once->setHandler([&] {
        ++ticks;
        // Destroys the timer whose handler is still running, so it comes last and nothing after it
        // touches the captured variables.
        once.reset();
    });
    once->setEnabled(true);
    // A plain QTimer with interval 0 fires on each pass of the event loop. This one shares the
    // counter, so a single tick of it would break the expected total of 1.
    auto never = factory.createTimer("Never", 0, TimerMode::Periodic);
    never->setHandler([&] { ++ticks; });
    never->setEnabled(true);
    ASSERT_TRUE(runEventsUntil([&] { return !once; }));
    runEventsUntil([] { return false; }, 50);
    EXPECT_EQ(ticks, 1);
    // Enabled and ticking are separate: interval 0 stops the ticks without turning the timer off.
    EXPECT_TRUE(never->isEnabled());
}

} // namespace
} // namespace tvo
