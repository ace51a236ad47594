#pragma once

#include "game/engine/GameLogPort.h"

#include <vector>

namespace tvo {

class Torvalo;

// The engine's game log, standings and results calls, forwarded to the window's info panel.
// Until the log grid keeps the rows, this keeps them for the game file.
class TorvaloLogPort final : public GameLogPort {
public:
    explicit TorvaloLogPort(Torvalo& window) : window_(window) {}

    void WriteToGameLog(const GameLogRow& row) override;
    void CollapsePrevRounds() override;
    void MarkRoundHeaderOpen(int round) override;
    void FillCurrStandGrid() override;
    void FillStartGridGrid() override;
    void ShowResults() override;

    // The log filter and folding and the standings' columns follow the options.
    void refreshInfoGrids();

    // The rows of the open game, in order, as a save writes them.
    const std::vector<GameLogRow>& rows() const { return rows_; }
    void setRows(std::vector<GameLogRow> rows);

private:
    Torvalo& window_;
    std::vector<GameLogRow> rows_;
};

} // namespace tvo
