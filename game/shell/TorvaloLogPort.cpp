/*
 * Passes the engine's log and standings calls on to the window: log rows and round folding go to
 * the game log, the grids and the caption to the info panel, and results to the window itself. It
 * stores no rows of its own, so the game log stays the single source for what rows returns.
 */
#include "game/shell/TorvaloLogPort.h"

#include "game/shell/Torvalo.h"

namespace tvo {

void TorvaloLogPort::WriteToGameLog(const GameLogRow& row) { window_.gameLog().WriteToGameLog(row); }

void TorvaloLogPort::CollapsePrevRounds() { window_.gameLog().CollapsePrevRounds(); }

void TorvaloLogPort::MarkRoundHeaderOpen(int round) { window_.gameLog().MarkRoundHeaderOpen(round); }

void TorvaloLogPort::FillCurrStandGrid() { window_.infoPanel().FillCurrStandGrid(); }

void TorvaloLogPort::FillStartGridGrid() { window_.infoPanel().FillStartGridGrid(); }

void TorvaloLogPort::ShowResults() { window_.ShowResults(); }

void TorvaloLogPort::refreshInfoGrids()
{
    window_.gameLog().RefreshGameLogGrid();
    window_.infoPanel().RefreshCurrStandGrid();
}

void TorvaloLogPort::formatInfoGrids() { window_.infoPanel().FormatInfoGrids(); }

void TorvaloLogPort::RefreshCaption() { window_.infoPanel().RefreshCaption(); }

std::vector<GameLogRow> TorvaloLogPort::rows() const { return window_.gameLog().rows(); }

void TorvaloLogPort::setRows(const std::vector<GameLogRow>& rows)
{
    // This lays out all three grids, not just the log, so it affects the standings and the
    // starting grid as well.
    formatInfoGrids();
    window_.gameLog().loadRows(rows);
}

} // namespace tvo
