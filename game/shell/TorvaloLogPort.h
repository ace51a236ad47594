#pragma once

#include "game/engine/GameLogPort.h"

#include <vector>

namespace tvo {

class Torvalo;

// The engine's game log, standings and results calls, forwarded to the window's info panel.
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
    // The three grids laid out for the race (FormatInfoGrids).
    void formatInfoGrids();
    void RefreshCaption();

    // The rows of the open game, in order, as a save writes them.
    std::vector<GameLogRow> rows() const;
    // An opened game's rows: the grids laid out, the rows, then the filter and folding.
    void setRows(const std::vector<GameLogRow>& rows);

private:
    Torvalo& window_;
};

} // namespace tvo
