#pragma once

#include "game/files/GameLogRow.h"

#include <array>

namespace tvo {

// The Options dialog's boxes that the game log reads: one box per filterable entry type
// (0 unchecked, 1 checked, 2 grey) and "Auto-Collapse Prev. Rounds".
struct GameLogFilter {
    std::array<int, GameLogFilterCount> GameLogOptionChk = allChecked();
    bool CollPrevRoundsChk = true;

    // A row of this type is shown: its box is checked or grey. Always-shown rows, and
    // types no box stands for (a damaged file), are never filtered.
    bool shows(int entryType) const
    {
        if (entryType < 0 || entryType >= GameLogFilterCount)
            return true;
        return GameLogOptionChk[static_cast<std::size_t>(entryType)] != 0;
    }

    static std::array<int, GameLogFilterCount> allChecked()
    {
        std::array<int, GameLogFilterCount> boxes{};
        boxes.fill(1);
        return boxes;
    }
};

} // namespace tvo
