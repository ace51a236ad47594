#pragma once

#include "game/files/GameLogRow.h"

#include <string>

namespace tvo {

// What the engine asks of the game log, the standings and the results window.
class GameLogPort {
public:
    virtual ~GameLogPort() = default;
    virtual void WriteToGameLog(const GameLogRow& row) = 0;
    // Folds every round before the current one.
    virtual void CollapsePrevRounds() = 0;
    // Gives the header row "Round <round>" the open-round picture; no row, no change.
    virtual void MarkRoundHeaderOpen(int round) = 0;
    virtual void FillCurrStandGrid() = 0;
    virtual void FillStartGridGrid() = 0;
    virtual void ShowResults() = 0;
};

} // namespace tvo
