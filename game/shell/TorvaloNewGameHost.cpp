/*
 * Applies the building of a new race to the main window. Where an opened game needs the same
 * change, the call goes through the window's file host, so both ways of starting a race share one
 * path for the track display, car pictures, race class and caption. The rest goes to the window
 * reset, the log or the window itself.
 */
#include "game/shell/TorvaloNewGameHost.h"

#include "game/log/QtInfoPages.h"
#include "game/shell/Torvalo.h"

#include <QPushButton>

namespace tvo {

void TorvaloNewGameHost::hideRaceViews() { window_.windowReset_.hideRaceViews(); }

void TorvaloNewGameHost::clearCarPictures() { window_.windowReset_.clearCarPictures(); }

void TorvaloNewGameHost::clearCurrentGameFile() { window_.setCurrentGameFile({}); }

void TorvaloNewGameHost::setMailButtonsVisible(bool visible) { window_.setMailButtonsVisible(visible); }

void TorvaloNewGameHost::showRaceClass() { window_.fileHost_.showRaceClass(); }

// The file host also sets the background colour and scroll ranges, so a change there affects new
// races too.
void TorvaloNewGameHost::showTrackDisplay(const RaceTrackDisplay& display) { window_.fileHost_.showTrackDisplay(display); }

void TorvaloNewGameHost::setCarPictures(const std::vector<CarPictureFiles>& pictures)
{
    window_.fileHost_.setCarPictures(pictures);
}

void TorvaloNewGameHost::FormatInfoGrids() { window_.logPort().formatInfoGrids(); }

void TorvaloNewGameHost::showGameInfo() { window_.fileHost_.showGameInfo(); }

void TorvaloNewGameHost::showBigDie()
{
    // The flag is only state in the engine's controls; the call after it brings the window in
    // line.
    window_.engine().controls().DieFrameVisible = true;
    window_.showTurnControls();
}

void TorvaloNewGameHost::showTrackView(bool withScrollBars) { window_.fileHost_.showTrackView(withScrollBars); }

void TorvaloNewGameHost::RefreshCaption() { window_.fileHost_.RefreshCaption(); }

void TorvaloNewGameHost::ShowGameLog() { window_.infoPages().ShowGameLog(); }

void TorvaloNewGameHost::clearToOneRow() { window_.gameLog().clearToOneRow(); }

void TorvaloNewGameHost::WriteToGameLog(const GameLogRow& row) { window_.logPort().WriteToGameLog(row); }

} // namespace tvo
