/*
 * Carries out in the main window what saving and opening a game file ask for. The methods hold no
 * state of their own: they reach through the window reference to the engine, the view, the log
 * port or a form. Options and the local e-mail address flow the other way, read from the window at
 * the moment of the call.
 */
#include "game/shell/TorvaloFileHost.h"

#include "game/engine/StepResume.h"
#include "game/shell/Torvalo.h"
#include "game/view/QtDriverCard.h"
#include "game/view/QtViewScrollBars.h"

#include <QAction>
#include <QWidget>

namespace tvo {

void TorvaloFileHost::clearUnsaved() { window_.setUnsaved(false); }

void TorvaloFileHost::LoadRecentGames() { window_.LoadRecentGames(); }

void TorvaloFileHost::RefreshCaption() { window_.logPort().RefreshCaption(); }

GameFileOpenOptions TorvaloFileHost::options() const
{
    const GameOptions& o = window_.options();
    // The three values are matched by position, so their order has to follow the fields of
    // GameFileOpenOptions.
    return {o.AutoMailChk, o.ScrollBarChk, o.BlinkCarChk};
}

std::string TorvaloFileHost::localEMail() const { return window_.settings().localEMail(); }

void TorvaloFileHost::showRaceClass() { window_.driverCardFrm_->setGearToolTips(window_.race().RaceClass); }

void TorvaloFileHost::showTrackDisplay(const RaceTrackDisplay& display)
{
    window_.trackDisplay_ = display;
    window_.trackInfo_.apply(display);
    window_.applyViewBackColor();
    // Either scroll range may be absent, and then that direction keeps the range it had. The bars
    // are refreshed last, after both ranges are in place.
    if (display.DrawAreaHScroll)
        window_.viewport().setScrollRange(ScrollAxis::Horizontal, *display.DrawAreaHScroll);
    if (display.DrawAreaVScroll)
        window_.viewport().setScrollRange(ScrollAxis::Vertical, *display.DrawAreaVScroll);
    window_.scrollBars_->showRanges();
}

void TorvaloFileHost::setCarPictures(const std::vector<CarPictureFiles>& pictures)
{
    window_.driverCardFrm_->setCarPictures(pictures);
}

void TorvaloFileHost::setGameLogRows(std::vector<GameLogRow> rows) { window_.logPort().setRows(rows); }

void TorvaloFileHost::SelectLocalEMail(const std::vector<std::string>& addresses)
{
    window_.SelectLocalEMail(addresses);
}

void TorvaloFileHost::enableTrackInfo()
{
    if (window_.mnuTrackInfo_)
        window_.mnuTrackInfo_->setEnabled(true);
}

// An opened game shows the mail buttons as a built one does: in e-mail games only.
void TorvaloFileHost::setSendMailEnabled(bool enabled)
{
    // The game type is read from the window's race, so the opened race has to be there before this
    // call; the argument has no say in whether the buttons are visible.
    window_.setMailButtonsVisible(window_.race().Game.Type == GameType::EMail);
    window_.setSendMailEnabled(enabled);
}

void TorvaloFileHost::showTrackView(bool withScrollBars) { window_.showRaceView(withScrollBars); }

void TorvaloFileHost::CenterOnCar(int car) { window_.viewPort_.CenterOnCar(car); }

void TorvaloFileHost::FillStartGridGrid() { window_.logPort().FillStartGridGrid(); }

void TorvaloFileHost::showGameInfo() { window_.gameInfoFrm_->show(); }

void TorvaloFileHost::ShowCar(int car)
{
    window_.engine().ShowCar(car);
    window_.driverCardFrm_->show();
}

void TorvaloFileHost::RestoreDieLabel(int remainingMove)
{
    window_.engine().setRemainingMove(remainingMove);
    // This sets only the flag in the engine's control state; showTurnControls is not called here,
    // but resumeLastStep does call it.
    window_.engine().controls().DieLabelVisible = true;
}

void TorvaloFileHost::startCarBlink() { window_.viewPort_.StartCarBlink(); }

void TorvaloFileHost::resumeLastStep()
{
    // The step is resumed first, so that the turn controls are shown in the state it leaves
    // behind.
    ResumeLastStep(window_.engine());
    window_.showTurnControls();
}

} // namespace tvo
