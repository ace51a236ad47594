#pragma once

#include "game/files/GameLogRow.h"
#include "game/log/GameLogFilter.h"
#include "game/log/PreRaceLog.h"
#include "platform/CellGrid.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tvo {

// What the game log needs of the window around it.
struct GameLogGridHooks {
    std::function<GameLogFilter()> filter;  // the Options boxes as they are now
    std::function<int()> currentRound;      // CurrRound
    std::function<void()> markUnsaved;      // every write: the game has unsaved changes
    std::function<void()> popupMenu;        // right mouse button released on the grid
};

// The readable log of a race, held entirely in the cells of a CellGrid: column 0 the
// picture, column 1 the text with its weight and colour, columns 2 and 3 the entry type
// and icon number as decimal text (hidden). A hidden row (height 0) keeps every field, so
// filtering and folding only change heights and pictures. Each operation is one batch of
// the grid, so a view repaints once per write or walk.
class GameLogGrid final : public Round0LogTarget {
public:
    static constexpr int Columns = 4;
    static constexpr int RowHeight = 16;
    static constexpr int PictureWidth = 20;
    static constexpr int VisibleRows = 7;

    GameLogGrid(CellGrid& grid, GameLogGridHooks hooks);

    CellGrid& grid() { return grid_; }
    const CellGrid& grid() const { return grid_; }

    // Writing.
    void clearToOneRow() override;
    void WriteToGameLog(const GameLogRow& row) override;

    // Layout for a grid of this width in pixels; every row becomes shown.
    void formatGameLogGrid(int width, int scrollBarWidth);

    // Folding and filtering.
    void RefreshGameLogGrid();
    void CollapsePrevRounds();
    void ExpandAllRounds();
    void MarkRoundHeaderOpen(int round);
    // The left button released on the grid: folds or unfolds the round of the header in
    // the current row.
    void roundClick();
    // Narrows the finished rounds to the turns of the driver of this name.
    void ShowLogForSelectedPlayer(const std::string& driverName);

    // The game file's rows, and the rows of an opened game (then filtered and folded).
    std::vector<GameLogRow> rows() const;
    GameLogRow row(int r) const;
    void loadRows(const std::vector<GameLogRow>& rows);

private:
    int entryType(int r) const;
    int iconNumber(int r) const;
    bool isCurrentRoundHeader(std::string_view text) const;
    void writeRow(int r, const GameLogRow& row, bool shown);
    void setIcon(int r, int icon);
    void showRow(int r);
    void hideRow(int r);
    int endOfRun(int r, int last, std::string_view name) const;
    int afterFoldedRounds(int r, int last) const;
    void mouseUp(MouseButton button);

    CellGrid& grid_;
    GameLogGridHooks hooks_;
};

} // namespace tvo
