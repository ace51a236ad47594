/*
 * Keeps the race log as text in grid cells and reads it back as rows, with no second copy beside
 * the grid. New rows come in through WriteToGameLog and those of an opened game through loadRows;
 * both store them with writeRow, and row() turns the cells back into the same fields. The filter
 * hook is asked at every write and must be set, while markUnsaved and popupMenu may be empty. Each
 * beginUpdate needs its endUpdate, also when a batch calls another one.
 */
#include "game/log/GameLogGrid.h"

#include "game/log/GameLogText.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace tvo {

namespace {

constexpr int TypeCol = 2;
constexpr int IconCol = 3;
constexpr float BoldSize = 10.0f;

// A column 2 or 3 number; a cell without one reads 0.
int cellNumber(const std::string& text)
{
    // from_chars skips neither blanks nor a plus sign and stops at the first character that is no
    // digit: "12abc" gives 12, while " 5", an empty cell or a number too large for int gives 0.
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} ? value : 0;
}

std::int16_t asInt16(int value)
{
    // Clamping before the cast makes 70000 end as 32767 instead of wrapping to 4464.
    return static_cast<std::int16_t>(
        std::clamp(value, int{std::numeric_limits<std::int16_t>::min()}, int{std::numeric_limits<std::int16_t>::max()}));
}

} // namespace

GameLogGrid::GameLogGrid(CellGrid& grid, GameLogGridHooks hooks) : grid_(grid), hooks_(std::move(hooks))
{
    if (grid_.cols() < Columns)
        grid_.setCols(Columns);
    // The handler captures this, so the object must stay at its address for as long as the grid
    // can report mouse events.
    grid_.setMouseUpHandler([this](MouseButton button) { mouseUp(button); });
}

void GameLogGrid::clearToOneRow()
{
    grid_.beginUpdate();
    grid_.clear();
    grid_.setRows(1);
    grid_.endUpdate();
}

void GameLogGrid::WriteToGameLog(const GameLogRow& row)
{
    grid_.beginUpdate();
    const int last = grid_.rows() - 1;
    // A round 0 header goes over the last row, which after clearToOneRow is the single empty one.
    // A waiting row is likewise overwritten by whatever is written next.
    const bool replace = last >= 0 && (row.Text.starts_with("Round 0") ||
                                       isWaitingRow(static_cast<GameLogEntryType>(entryType(last)), grid_.text(last, 1)));
    const int target = replace ? last : grid_.addRow();
    writeRow(target, row, hooks_.filter().shows(static_cast<int>(row.EntryType)));
    // Scrolls to the end of the log: with 10 rows the top row becomes 3, so rows 3 to 9 follow.
    // Hidden rows count too.
    if (grid_.rows() > VisibleRows)
        grid_.setTopRow(grid_.rows() - VisibleRows);
    grid_.endUpdate();
    if (hooks_.markUnsaved)
        hooks_.markUnsaved();
}

// Every field of the row is written; a write that is not bold keeps the font size.
void GameLogGrid::writeRow(int r, const GameLogRow& row, bool shown)
{
    const int icon = static_cast<int>(row.IconNumber);
    grid_.setRowHeight(r, shown ? RowHeight : 0);
    grid_.setPictureAlignment(r, 0, CellAlignment::CenterCenter);
    // A hidden row loses its picture here, but column 3 below still gets the icon number it can be
    // restored from.
    grid_.setPicture(r, 0, shown && icon >= 1 ? icon : 0);
    grid_.setBold(r, 1, row.CellFontBold);
    if (row.CellFontBold)
        grid_.setFontSize(r, 1, BoldSize);
    grid_.setForeColor(r, 1, row.CellForeColor);
    grid_.setAlignment(r, 1, CellAlignment::LeftCenter);
    grid_.setText(r, TypeCol, row.EntryTypeText.value_or(std::to_string(static_cast<int>(row.EntryType))));
    grid_.setText(r, IconCol, row.IconText.value_or(std::to_string(icon)));
    grid_.setText(r, 1, row.Text);
}

void GameLogGrid::formatGameLogGrid(int width, int scrollBarWidth)
{
    grid_.beginUpdate();
    grid_.setGridFont({"Arial", 8.25f, false});
    grid_.setBackColorBkg(ApplicationWorkspaceColor);
    grid_.setColWidth(0, PictureWidth);
    grid_.setColWidth(1, std::max(width - PictureWidth - scrollBarWidth, 0));
    grid_.setColWidth(TypeCol, 0);
    grid_.setColWidth(IconCol, 0);
    for (int r = 0; r < grid_.rows(); ++r)
        grid_.setRowHeight(r, RowHeight);
    grid_.endUpdate();
}

int GameLogGrid::entryType(int r) const { return cellNumber(grid_.text(r, TypeCol)); }

int GameLogGrid::iconNumber(int r) const { return cellNumber(grid_.text(r, IconCol)); }

// A type or icon text of an opened game that is not the number the log reads from it is
// kept, so that a save writes it back unchanged.
GameLogRow GameLogGrid::row(int r) const
{
    const Cell& text = grid_.cell(r, 1);
    GameLogRow row{static_cast<GameLogEntryType>(asInt16(entryType(r))),
                   static_cast<GameLogIcon>(asInt16(iconNumber(r))), text.text, text.font.bold, text.foreColor};
    // A text such as "007" or an empty one differs from the decimal form of its number, so it
    // travels along in the row and writeRow puts it back instead of the number.
    if (grid_.text(r, TypeCol) != std::to_string(entryType(r)))
        row.EntryTypeText = grid_.text(r, TypeCol);
    if (grid_.text(r, IconCol) != std::to_string(iconNumber(r)))
        row.IconText = grid_.text(r, IconCol);
    return row;
}

std::vector<GameLogRow> GameLogGrid::rows() const
{
    std::vector<GameLogRow> all;
    all.reserve(static_cast<std::size_t>(grid_.rows()));
    for (int r = 0; r < grid_.rows(); ++r)
        all.push_back(row(r));
    return all;
}

// The rows of an opened game, each with its picture; a last row without text is dropped.
// Then the filter and the folding of the Options apply.
void GameLogGrid::loadRows(const std::vector<GameLogRow>& rows)
{
    grid_.beginUpdate();
    // Shrinking to zero first drops the old rows; writeRow would otherwise leave their font size
    // on rows that are not bold.
    grid_.setRows(0);
    grid_.setRows(static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i)
        writeRow(static_cast<int>(i), rows[i], true);
    if (!rows.empty() && rows.back().Text.empty())
        grid_.setRows(grid_.rows() - 1);
    RefreshGameLogGrid();
    grid_.endUpdate();
}

void GameLogGrid::mouseUp(MouseButton button)
{
    if (button == MouseButton::Left)
        roundClick();
    else if (button == MouseButton::Right && hooks_.popupMenu)
        hooks_.popupMenu();
}

} // namespace tvo
