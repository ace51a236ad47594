/*
 * Lets the code that saves and opens game files act on the main window through the GameFileHost
 * interface, without knowing the window class. The forward declaration is enough here because the
 * class holds just a reference; the bodies that use the window are in the source file.
 */
#pragma once

#include "game/files/GameFileHost.h"

namespace tvo {

class Torvalo;

// What saving and opening a game file change in the main window.
class TorvaloFileHost final : public GameFileHost {
public:
    explicit TorvaloFileHost(Torvalo& window) : window_(window) {}

    void clearUnsaved() override;
    void LoadRecentGames() override;
    void RefreshCaption() override;
    GameFileOpenOptions options() const override;
    std::string localEMail() const override;
    void showRaceClass() override;
    void showTrackDisplay(const RaceTrackDisplay& display) override;
    void setCarPictures(const std::vector<CarPictureFiles>& pictures) override;
    void setGameLogRows(std::vector<GameLogRow> rows) override;
    void SelectLocalEMail(const std::vector<std::string>& addresses) override;
    void enableTrackInfo() override;
    void setSendMailEnabled(bool enabled) override;
    void showTrackView(bool withScrollBars) override;
    void CenterOnCar(int car) override;
    void FillStartGridGrid() override;
    void showGameInfo() override;
    void ShowCar(int car) override;
    void RestoreDieLabel(int remainingMove) override;
    void startCarBlink() override;
    void resumeLastStep() override;

private:
    // Not owned: the window has to outlive this object, and the reference cannot be pointed at
    // another window later.
    Torvalo& window_;
};

} // namespace tvo
