/*
 * Gives the new-race builder one object for two roles: changing the window, and receiving the
 * first rows of the log. Both act on the same window through a single reference.
 */
#pragma once

#include "game/setup/NewGameBuilder.h"

namespace tvo {

class Torvalo;

// What building a new race changes in the main window, forwarded to its parts.
class TorvaloNewGameHost final : public NewGameHost, public Round0LogTarget {
public:
    explicit TorvaloNewGameHost(Torvalo& window) : window_(window) {}

    void hideRaceViews() override;
    void clearCarPictures() override;
    void clearCurrentGameFile() override;
    void setMailButtonsVisible(bool visible) override;
    void showRaceClass() override;
    void showTrackDisplay(const RaceTrackDisplay& display) override;
    void setCarPictures(const std::vector<CarPictureFiles>& pictures) override;
    // The log target is this object itself, so it is valid just as long as the host is and must
    // not be deleted separately.
    Round0LogTarget& round0Log() override { return *this; }
    void FormatInfoGrids() override;
    void showGameInfo() override;
    void showBigDie() override;
    void showTrackView(bool withScrollBars) override;
    void RefreshCaption() override;
    void ShowGameLog() override;

    void clearToOneRow() override;
    void WriteToGameLog(const GameLogRow& row) override;

private:
    // Not owned; the window has to outlive this object.
    Torvalo& window_;
};

} // namespace tvo
