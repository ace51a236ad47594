#pragma once

#include "platform/Timer.h"

#include <memory>

namespace tvo {

class TrackView;

// The three effect timers of the track view. RefreshTmr runs the full repaint (or the
// centring on the current car) 100 ms after the last window repaint. CarBlinkTmr paints the
// current car's space yellow and grey in turn, its phase (500: yellow next, 501: grey next)
// being its interval. ScreenFlashTmr flashes the view red once (start 1) or three times
// (start 2) through the steps 50 to 55, each step's number being its interval; a new start
// replaces a running sequence.
class ViewTimers {
public:
    static constexpr int RefreshDelay = 100;
    static constexpr int BlinkYellowNext = 500;
    static constexpr int BlinkGreyNext = 501;

    ViewTimers(TimerFactory& factory, TrackView& view);

    // Stops and starts the deferred repaint again, so that it runs 100 ms from now.
    void restartRefresh();
    void startBlink();
    void stopBlink();
    bool blinking() const { return blink_->isEnabled(); }
    void startFlash(int start);

    int blinkPhase() const { return blinkPhase_; }
    int flashStep() const { return flashStep_; }

private:
    void refreshTick();
    void blinkTick();
    void flashTick();
    // Runs the flash step `step` after `step` milliseconds.
    void scheduleFlash(int step);

    TrackView& view_;
    std::unique_ptr<Timer> refresh_;
    std::unique_ptr<Timer> blink_;
    std::unique_ptr<Timer> flash_;
    int blinkPhase_ = BlinkYellowNext;
    int flashStep_ = 0;
};

} // namespace tvo
