#include "game/shell/TorvaloLogPort.h"

#include "game/shell/Torvalo.h"

namespace tvo {

void TorvaloLogPort::WriteToGameLog(const GameLogRow& row)
{
    rows_.push_back(row);
    window_.setUnsaved(true);
}

void TorvaloLogPort::CollapsePrevRounds() {}

void TorvaloLogPort::MarkRoundHeaderOpen(int) {}

void TorvaloLogPort::FillCurrStandGrid() {}

void TorvaloLogPort::FillStartGridGrid() {}

void TorvaloLogPort::ShowResults() {}

void TorvaloLogPort::refreshInfoGrids() {}

void TorvaloLogPort::setRows(std::vector<GameLogRow> rows) { rows_ = std::move(rows); }

} // namespace tvo
