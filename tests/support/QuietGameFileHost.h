#pragma once

#include "game/files/GameFileHost.h"

#include <string>
#include <vector>

namespace tvo::test {

// A game-file host that does nothing: for tests and benchmarks that need only the race
// state an open leaves. Override what a test needs to see.
class QuietGameFileHost : public GameFileHost {
public:
    void clearUnsaved() override {}
    void LoadRecentGames() override {}
    void RefreshCaption() override {}
    GameFileOpenOptions options() const override { return {}; }
    std::string localEMail() const override { return {}; }
    void showRaceClass() override {}
    void showTrackDisplay(const RaceTrackDisplay&) override {}
    void setCarPictures(const std::vector<CarPictureFiles>&) override {}
    void setGameLogRows(std::vector<GameLogRow>) override {}
    void SelectLocalEMail(const std::vector<std::string>&) override {}
    void enableTrackInfo() override {}
    void setSendMailEnabled(bool) override {}
    void showTrackView(bool) override {}
    void CenterOnCar(int) override {}
    void FillStartGridGrid() override {}
    void showGameInfo() override {}
    void ShowCar(int) override {}
    void RestoreDieLabel(int) override {}
    void startCarBlink() override {}
    void resumeLastStep() override {}
};

} // namespace tvo::test
