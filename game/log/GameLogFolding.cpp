// Folding, filtering and the one-driver view of the game log: they change only the
// heights, pictures and icon numbers of rows, never a row's text.
#include "game/log/GameLogGrid.h"

#include "game/log/GameLogText.h"
#include "track/ItemReader.h"

namespace tvo {

using gamelog::isRoundHeader;
using gamelog::trimmedLeft;

namespace {

constexpr int Expand = static_cast<int>(GameLogIcon::ExpandRound);
constexpr int Collapse = static_cast<int>(GameLogIcon::CollapseRound);
constexpr int AlwaysShown = static_cast<int>(GameLogEntryType::AlwaysShown);

// The round a header names: the number after "Round ", 0 for the pre-race header.
int headerRound(std::string_view text)
{
    const double value = parseLeadingNumber(text.size() > 6 ? text.substr(6) : std::string_view{}).value_or(0);
    return static_cast<int>(value);
}

// The characters of a trimmed row text from its 17th on, as many as the name has: the
// driver's name in a "Current Driver: " line.
std::string_view nameAt17(std::string_view trimmed, std::size_t length)
{
    return trimmed.size() > 16 ? trimmed.substr(16, length) : std::string_view{};
}

} // namespace

// While the grid rolls (round 0) the pre-race header heads the current round, so that
// no walk folds away the rolls and the waiting line where no click could unfold them.
bool GameLogGrid::isCurrentRoundHeader(std::string_view text) const
{
    const int round = hooks_.currentRound();
    return text == gamelog::roundHeaderText(round) || (round == 0 && text == gamelog::PreRaceHeader);
}

void GameLogGrid::setIcon(int r, int icon)
{
    grid_.setPicture(r, 0, icon);
    grid_.setText(r, 3, std::to_string(icon));
}

void GameLogGrid::showRow(int r)
{
    grid_.setRowHeight(r, RowHeight);
    if (iconNumber(r) > 0)
        grid_.setPicture(r, 0, iconNumber(r));
}

void GameLogGrid::hideRow(int r)
{
    grid_.setRowHeight(r, 0);
    grid_.setPicture(r, 0, 0);
}

// From a folded header: past it and every row that is neither an unfolded nor an
// unmarked header, so folded rounds (one after another) keep their rows hidden.
int GameLogGrid::afterFoldedRounds(int r, int last) const
{
    ++r;
    while (r < last && iconNumber(r) != Collapse && iconNumber(r) != 0)
        ++r;
    return r;
}

// The filter applies again to every row but the last, except inside folded rounds.
void GameLogGrid::RefreshGameLogGrid()
{
    grid_.beginUpdate();
    const GameLogFilter filter = hooks_.filter();
    const int last = grid_.rows() - 1;
    for (int r = 0; r < last;) {
        if (entryType(r) >= AlwaysShown) {
            ++r;
        } else if (iconNumber(r) == Expand) {
            r = afterFoldedRounds(r, last);
        } else {
            filter.shows(entryType(r)) ? showRow(r) : hideRow(r);
            ++r;
        }
    }
    if (filter.CollPrevRoundsChk)
        CollapsePrevRounds();
    grid_.endUpdate();
}

void GameLogGrid::CollapsePrevRounds()
{
    grid_.beginUpdate();
    for (int r = 0; r < grid_.rows(); ++r) {
        const std::string& text = grid_.text(r, 1);
        if (isCurrentRoundHeader(text))
            break;
        if (isRoundHeader(text))
            setIcon(r, Expand);
        else
            hideRow(r);
    }
    grid_.endUpdate();
}

// Shows every row whatever the filter; headers keep their icons.
void GameLogGrid::ExpandAllRounds()
{
    grid_.beginUpdate();
    for (int r = 0; r < grid_.rows(); ++r)
        showRow(r);
    grid_.endUpdate();
}

void GameLogGrid::MarkRoundHeaderOpen(int round)
{
    const std::string header = gamelog::roundHeaderText(round);
    for (int r = 0; r < grid_.rows(); ++r)
        if (grid_.text(r, 1) == header) {
            setIcon(r, Collapse);
            return;
        }
}

void GameLogGrid::roundClick()
{
    const int header = grid_.currentRow();
    const std::string& text = grid_.text(header, 1);
    if (!isRoundHeader(text) || headerRound(text) == hooks_.currentRound())
        return;
    const bool unfold = grid_.rowHeight(header + 1) == 0;
    grid_.beginUpdate();
    setIcon(header, unfold ? Collapse : Expand);
    for (int r = header + 1; r < grid_.rows() && !isRoundHeader(grid_.text(r, 1)); ++r)
        unfold ? showRow(r) : hideRow(r);
    grid_.setTopRow(header);
    grid_.endUpdate();
}

// The row that ends a run of the driver's rows: the next header, or the next driver's
// "Current Driver:" line; the last row at the latest.
int GameLogGrid::endOfRun(int r, int last, std::string_view name) const
{
    for (; r < last; ++r) {
        const std::string& text = grid_.text(r, 1);
        const std::string_view trimmed = trimmedLeft(text);
        if (isRoundHeader(text) || (trimmed.starts_with("Current Driver:") && nameAt17(trimmed, name.size()) != name))
            break;
    }
    return r;
}

void GameLogGrid::ShowLogForSelectedPlayer(const std::string& driverName)
{
    grid_.beginUpdate();
    const int last = grid_.rows() - 1;
    for (int r = 0; r < last; ++r) {
        const std::string& text = grid_.text(r, 1);
        if (isCurrentRoundHeader(text))
            break;
        const std::string_view trimmed = trimmedLeft(text);
        if (nameAt17(trimmed, driverName.size()) == driverName) {
            showRow(r);
            const int end = endOfRun(r + 1, last, driverName);
            for (int k = r + 1; k < end; ++k)
                showRow(k);
            r = end;
            // The run may end on the current round's header: the walk ends there.
            if (r < last && isCurrentRoundHeader(grid_.text(r, 1)))
                break;
        } else if (!isRoundHeader(text)) {
            hideRow(r);
        }
    }
    grid_.endUpdate();
}

} // namespace tvo
