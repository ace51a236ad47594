/*
 * Drives the delayed repaint, the blinking of the current car's space and the red flash from three
 * timers that call back into the view. The blink and the flash are small state machines whose
 * state number is also the wait in milliseconds before the next tick. The repaint and flash timers
 * fire once per start, so each flash step has to arm the next.
 */
#include "game/view/ViewTimers.h"

#include "game/view/TrackView.h"

namespace tvo {

namespace {

// Each flash step: whether the view turns red (else back to its own colour) and the step
// that follows; 0 ends the sequence with a full repaint.
struct FlashStep {
    int step;
    bool red;
    int next;
};

// Start 1 shows red for 50 ms. Start 2 takes the steps 2, 51, 52, 53, 54, 55 and shows red for 51,
// 53 and 55 ms, with 52 and 54 ms between.
constexpr FlashStep FlashSequence[] = {
    {1, true, 50},   {2, true, 51},   {50, false, 0},  {51, false, 52},
    {52, true, 53},  {53, false, 54}, {54, true, 55},  {55, false, 0},
};

} // namespace

ViewTimers::ViewTimers(TimerFactory& factory, TrackView& view)
    : view_(view),
      refresh_(factory.createTimer("RefreshTmr", RefreshDelay, TimerMode::OneShot)),
      blink_(factory.createTimer("CarBlinkTmr", BlinkYellowNext, TimerMode::Periodic)),
      flash_(factory.createTimer("ScreenFlashTmr", 0, TimerMode::OneShot))
{
    // The handlers hold this pointer, so the object must stay in place while its timers exist.
    refresh_->setHandler([this] { refreshTick(); });
    blink_->setHandler([this] { blinkTick(); });
    flash_->setHandler([this] { flashTick(); });
}

void ViewTimers::restartRefresh()
{
    // Window paints at 0, 40 and 80 ms thus lead to one full repaint, at 180 ms.
    refresh_->setEnabled(false);
    refresh_->setEnabled(true);
}

void ViewTimers::startBlink() { blink_->setEnabled(true); }

void ViewTimers::stopBlink() { blink_->setEnabled(false); }

void ViewTimers::startFlash(int start)
{
    // Drops a pending step. A sequence cut off while red still ends in the view's own colour,
    // because the last step of the new one restores it.
    flash_->setEnabled(false);
    scheduleFlash(start);
}

void ViewTimers::refreshTick() { view_.deferredRepaint(); }

void ViewTimers::blinkTick()
{
    // The timer keeps ticking while the blink idles, and the phase stays, so the blink goes on
    // with the colour that was due.
    if (!view_.currentCarBlinks())
        return;
    const bool yellow = blinkPhase_ == BlinkYellowNext;
    blinkPhase_ = yellow ? BlinkGreyNext : BlinkYellowNext;
    blink_->setInterval(blinkPhase_);
    view_.paintCurrentCarSpace(yellow ? TrackColors::Yellow : TrackColors::SpaceGrey);
}

void ViewTimers::flashTick()
{
    for (const FlashStep& s : FlashSequence) {
        if (s.step != flashStep_)
            continue;
        if (s.red)
            view_.setFlashColour();
        else
            view_.restoreBackColor();
        if (s.next == 0) {
            flashStep_ = 0;
            view_.RefreshView(0);
        } else {
            scheduleFlash(s.next);
        }
        return;
    }
}

void ViewTimers::scheduleFlash(int step)
{
    flashStep_ = step;
    flash_->setInterval(step);
    flash_->setEnabled(true);
}

} // namespace tvo
