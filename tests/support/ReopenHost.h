#pragma once

#include "game/engine/RaceEngine.h"
#include "game/engine/StepResume.h"
#include "support/QuietGameFileHost.h"

namespace tvo::test {

// The window side of opening a game: only what brings the engine up to the game matters.
class ReopenHost final : public QuietGameFileHost {
public:
    explicit ReopenHost(RaceEngine& engine) : engine_(engine) {}
    void ShowCar(int car) override { engine_.ShowCar(car); }
    void RestoreDieLabel(int remaining) override
    {
        engine_.setRemainingMove(remaining);
        engine_.controls().DieLabelVisible = true;
    }
    void resumeLastStep() override { ResumeLastStep(engine_); }
    void setGameLogRows(std::vector<GameLogRow> fileRows) override { rows = std::move(fileRows); }

    // The file's game-log rows, which the window would show.
    std::vector<GameLogRow> rows;

private:
    RaceEngine& engine_;
};

} // namespace tvo::test
