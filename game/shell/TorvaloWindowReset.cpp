#include "game/shell/TorvaloWindowReset.h"

#include "game/shell/Torvalo.h"
#include "game/view/QtDriverCard.h"

#include <QWidget>

namespace tvo {

void TorvaloWindowReset::hideRaceViews()
{
    TurnControls& controls = window_.engine().controls();
    controls.RaceViewVisible = false;
    controls.DieFrameVisible = false;
    controls.DieLabelVisible = false;
    controls.MoveFrameVisible = false;
    window_.showTurnControls();
    window_.gameInfoFrm_->hide();
    window_.viewPort_.stopCarBlink();
    // A game being built or opened counts as unsaved until it is saved or fully opened.
    window_.setUnsaved(true);
    window_.enableGameCommands();
    window_.update();
}

void TorvaloWindowReset::clearCarPictures() { window_.driverCardFrm_->clearCarPictures(); }

} // namespace tvo
