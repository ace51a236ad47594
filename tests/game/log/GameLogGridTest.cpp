/*
 * Writes rows into a game log over a bare cell grid and checks which rows show, with which
 * picture, font and scroll position. A typical test fills the log through the Log fixture, changes
 * the filter or the round, then refreshes, clicks or folds and compares the grid with an expected
 * shape. Column 0 carries the visible picture and column 1 the text, while columns 2 and 3 keep
 * the entry type and icon as numbers, so a hidden row can get its picture back. The folding tests
 * share one five-round log, and the last tests use the game file's line format.
 */
#include "game/log/GameLogGrid.h"

#include "game/files/GameFileFormat.h"
#include "game/files/GameFileParser.h"
#include "game/files/GameFileWriter.h"
#include "support/RaceBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tvo {
namespace {

using T = GameLogEntryType;
using I = GameLogIcon;

GameLogRow logRow(T type, I icon, std::string text, bool bold = false, BgrColor color = GameLogColor::Black)
{
    return {type, icon, std::move(text), bold, color};
}

// The always-shown type and the waiting text together make this a placeholder: the next row
// written takes its place. One that is still pending at the end is left out of the game file.
const GameLogRow WaitingRow = logRow(T::AlwaysShown, I::Waiting, "          Waiting for Driver 1 to roll");

// A game log over a bare grid, with the Options boxes and the round under the test's hand.
struct Log {
    // Members are initialised in the order they are declared, so the grid and the values the
    // callbacks read exist before log is built around them.
    CellGrid grid;
    GameLogFilter filter;
    int round = 0;
    int unsaved = 0;
    int menus = 0;
    // The callbacks read the members at the time of each call, so a test can change filter or
    // round between two calls and the log works with the new value. The last two only count change
    // notices and menu requests.
    GameLogGrid log{grid, {[this] { return filter; }, [this] { return round; }, [this] { ++unsaved; },
                           [this] { ++menus; }}};

    void write(std::vector<GameLogRow> rows)
    {
        for (const GameLogRow& r : rows)
            log.WriteToGameLog(r);
    }
    int find(const std::string& text) const
    {
        for (int r = 0; r < grid.rows(); ++r)
            if (grid.text(r, 1) == text)
                return r;
        return -1;
    }
    void click(int row, MouseButton button = MouseButton::Left)
    {
        grid.mouseDown(button, row, 1);
        grid.mouseUp(button);
    }
    // Each row as "+" shown or "-" hidden, followed by its picture number.
    std::string shape() const
    {
        // The picture is printed for hidden rows too, so "-0" says that a row is hidden and its
        // picture cleared, while "+0" is a visible row that has no picture.
        std::string s;
        for (int r = 0; r < grid.rows(); ++r)
            s += (grid.rowShown(r) ? "+" : "-") + std::to_string(grid.cell(r, 0).picture) + " ";
        return s;
    }
};

TEST(GameLogWrite, PlacesRowsAndReplacesOnlyTheRound0RowAndTheWaitingLine)
{
    Log l;
    // Leaves one empty row for the round 0 header to take over, which is why the count is still 1
    // after the first write.
    l.log.clearToOneRow();
    l.write({logRow(T::RoundHeader, I::None, "Round 0 (Pre-Race)", true)});
    EXPECT_EQ(l.grid.rows(), 1);
    l.write({logRow(T::HeaderInformation, I::Information, "     Created with Torvalo version: 1.0.0"), WaitingRow});
    ASSERT_EQ(l.grid.rows(), 3);
    // Taken after the opening rows, so the difference below covers three writes: the result, the
    // new waiting line and the comment. Two of them overwrite a row and still count.
    const int before = l.unsaved;

    l.write({logRow(T::AlwaysShown, I::RollResult, "          Driver 1 rolled a 12")});
    EXPECT_EQ(l.grid.rows(), 3) << "a result replaces the waiting line";
    l.write({WaitingRow, logRow(T::DriverComments, I::DriverComment, "     Driver 1: go!", false, GameLogColor::Blue)});
    EXPECT_EQ(l.grid.rows(), 4) << "so does a driver comment";
    EXPECT_EQ(l.unsaved, before + 3) << "every write counts as a change, a replacement too";
    EXPECT_EQ(l.log.row(3), logRow(T::DriverComments, I::DriverComment, "     Driver 1: go!", false, GameLogColor::Blue));

    // Each of these rows has only half of the placeholder's mark: waiting text, but a type other
    // than always-shown. Neither is overwritten, so the count goes from 4 to 6, and "x" then makes
    // it 7.
    l.write({logRow(T::DriverComments, I::DriverComment, "     Waiting Wanda: hello", false, GameLogColor::Blue),
             logRow(T::CurrentDriver, I::Driver, "Waiting for nobody")});
    EXPECT_EQ(l.grid.rows(), 6) << "only an always-shown waiting line gives way";
    l.write({logRow(T::HeaderInformation, I::Information, "x")});
    EXPECT_EQ(l.grid.rows(), 7);
}

// Without clearToOneRow there is no row for the round 0 header to take over, so it has to be added
// like any other row.
TEST(GameLogWrite, IntoAnEmptyGridAppends)
{
    Log l;
    l.grid.setCols(4);
    l.write({logRow(T::RoundHeader, I::None, "Round 0 (Pre-Race)", true), WaitingRow});
    EXPECT_EQ(l.grid.rows(), 2);
}

TEST(GameLogWrite, FilteredRowsKeepTypeAndIconAndShowTheirPictureOnceTheirBoxIsOn)
{
    Log l;
    l.filter.GameLogOptionChk[static_cast<int>(T::TireWear)] = 0;
    l.filter.GameLogOptionChk[static_cast<int>(T::MovementRoll)] = 2;  // grey counts as checked
    l.filter.GameLogOptionChk[static_cast<int>(T::RoundHeader)] = 0;
    // With folding off, the boxes alone decide which of these rows are visible.
    l.filter.CollPrevRoundsChk = false;
    l.round = 1;
    // The hidden tire row shows picture 0 but keeps its icon number in column 3. That is how
    // row(0) still returns the full row and how the refresh below can bring back picture 18. Type
    // 57 has no box, so nothing can hide it.
    l.write({logRow(T::TireWear, I::TireWear, "     tire", false, GameLogColor::Red),
             logRow(T::MovementRoll, I::Gear3Die, "     roll"), logRow(T::AlwaysShown, I::RollResult, "     always"),
             logRow(static_cast<T>(57), I::Information, "     damaged type"), logRow(T::RoundHeader, I::None, "Round 1")});
    EXPECT_EQ(l.shape(), "-0 +4 +1 +8 -0 ");
    EXPECT_EQ(l.log.row(0), logRow(T::TireWear, I::TireWear, "     tire", false, GameLogColor::Red));

    l.filter.GameLogOptionChk[static_cast<int>(T::TireWear)] = 1;
    l.log.RefreshGameLogGrid();
    EXPECT_EQ(l.shape(), "+18 +4 +1 +8 -0 ") << "the last row is never refiltered";
}

TEST(GameLogWrite, BoldRowsAreSize10AndANonBoldReplacementKeepsTheSize)
{
    Log l;
    l.log.clearToOneRow();
    l.write({logRow(T::RoundHeader, I::None, "Round 0 (Pre-Race)", true)});
    EXPECT_EQ(l.grid.cell(0, 1).font, (CellFont{"Arial", 10.0f, true}));
    // The text starts with "Round 0", so this row overwrites row 0 instead of being added below
    // it. The weight follows the new row while size 10 remains from the bold one, and column 2
    // changes from the round header's type 1 to 0.
    l.write({logRow(T::HeaderInformation, I::None, "Round 0 again")});
    EXPECT_EQ(l.grid.cell(0, 1).font, (CellFont{"Arial", 10.0f, false}));
    EXPECT_EQ(l.grid.cell(0, 2).text, "0");
}

// Seven rows fit without scrolling; the eighth moves the top row to 8 - 7 = 1.
TEST(GameLogWrite, KeepsTheLastSevenRowsInView)
{
    Log l;
    for (int i = 0; i < 7; ++i)
        l.write({logRow(T::HeaderInformation, I::Information, "row " + std::to_string(i))});
    EXPECT_EQ(l.grid.topRow(), 0);
    l.write({logRow(T::HeaderInformation, I::Information, "row 7")});
    EXPECT_EQ(l.grid.topRow(), 1);
}

TEST(GameLogFormat, LaysOutTheColumnsAndShowsEveryRow)
{
    Log l;
    // Box 0 belongs to HeaderInformation, so the first row starts out hidden with picture 0. The
    // layout call makes the row visible but does not set its picture, which gives "+0" in the
    // shape.
    l.filter.GameLogOptionChk[0] = 0;
    l.write({logRow(T::HeaderInformation, I::Information, "hidden"), WaitingRow});
    l.log.formatGameLogGrid(600, 17);
    EXPECT_EQ(l.grid.backColorBkg(), ApplicationWorkspaceColor);
    std::vector<int> widths;
    for (int c = 0; c < 4; ++c)
        widths.push_back(l.grid.colWidth(c));
    // The text column takes what is left of the width: 600 - 20 - 17 = 563. Width 0 keeps the type
    // and icon columns out of sight while the log can still read them.
    EXPECT_EQ(widths, (std::vector<int>{20, 563, 0, 0}));
    EXPECT_EQ(l.shape(), "+0 +11 ") << "shown again, still without its picture";
    EXPECT_EQ(l.grid.gridFont(), (CellFont{"Arial", 8.25f, false}));
}

// Pre-race block and five rounds; round 5 is current and ends with a waiting line. In
// every round Anna drives, then Bert; each turn has a movement roll and a tire row.
Log fiveRounds(bool collapse = true)
{
    Log l;
    l.filter.CollPrevRoundsChk = collapse;
    l.log.clearToOneRow();
    l.write({logRow(T::RoundHeader, I::None, "Round 0 (Pre-Race)", true),
             logRow(T::HeaderInformation, I::Information, "     Participating Teams and Drivers:")});
    for (int round = 1; round <= 5; ++round) {
        // The round has to move on before the calls below, because they treat rounds before the
        // current one as finished.
        l.round = round;
        l.write({logRow(T::RoundHeader, I::None, "Round " + std::to_string(round), true)});
        if (collapse)
            l.log.CollapsePrevRounds();
        else
            l.log.MarkRoundHeaderOpen(round - 1);
        for (const char* driver : {"Anna", "Bert"})
            l.write({logRow(T::CurrentDriver, I::Driver, std::string("     Current Driver: ") + driver),
                     logRow(T::MovementRoll, I::Gear2Die, "          rolled"),
                     logRow(T::TireWear, I::TireWear, "          tire", false, GameLogColor::Red)});
    }
    // This is row 37: two pre-race rows and five rounds of seven rows come before it.
    l.write({WaitingRow});
    return l;
}

// Rows per round: header + 2 × 3; the pre-race block is rows 0 and 1.
int headerOf(int round) { return 2 + (round - 1) * 7; }

TEST(GameLogFolding, RefreshKeepsFoldedRoundsAndFiltersTheCurrentRoundButItsLastRow)
{
    Log l = fiveRounds();
    // Picture 42 marks a folded header and 43 an open one. The pre-race block folds to one header
    // and one hidden row, and rounds 1 to 4 to a header and six hidden rows each.
    const std::string folded = "+42 -0 +42 -0 -0 -0 -0 -0 -0 +42 -0 -0 -0 -0 -0 -0 +42 -0 -0 -0 -0 -0 -0 "
                               "+42 -0 -0 -0 -0 -0 -0 ";
    EXPECT_EQ(l.shape(), folded + "+0 +14 +3 +18 +14 +3 +18 +11 ");

    // Only the two tire rows of round 5 change. The refresh must not open finished rounds,
    // although the boxes of their other rows are on.
    l.filter.GameLogOptionChk[static_cast<int>(T::TireWear)] = 0;
    l.log.RefreshGameLogGrid();
    EXPECT_EQ(l.shape(), folded + "+0 +14 +3 -0 +14 +3 -0 +11 ");
}

TEST(GameLogFolding, AClickOnAFinishedRoundsHeaderUnfoldsAndFoldsIt)
{
    Log l = fiveRounds();
    l.filter.GameLogOptionChk[static_cast<int>(T::TireWear)] = 0;
    // Round 3 starts at row 2 + 2 × 7 = 16, and its six other rows are 17 to 22.
    const int round3 = headerOf(3);
    l.click(round3);
    // A header's fold state is stored as its icon number in column 3, and the visible picture has
    // to follow it.
    EXPECT_EQ(l.grid.text(round3, 3), "43");
    std::string shown;
    for (int r = round3; r < headerOf(4); ++r)
        shown += (l.grid.rowShown(r) ? "+" : "-") + std::to_string(l.grid.cell(r, 0).picture) + " ";
    EXPECT_EQ(shown, "+43 +14 +3 +18 +14 +3 +18 ") << "the filter is not consulted";
    EXPECT_EQ(l.grid.topRow(), round3);

    l.click(round3);
    EXPECT_EQ(l.grid.text(round3, 3), "42");
    EXPECT_FALSE(l.grid.rowShown(round3 + 1));
    EXPECT_EQ(l.grid.cell(round3, 0).picture, 42);

    const std::string before = l.shape();
    for (int row : {headerOf(5), headerOf(5) + 1})
        l.click(row);
    l.click(round3, MouseButton::Right);
    EXPECT_EQ(l.shape(), before) << "the current round's header, another row and the right button fold nothing";
    EXPECT_EQ(l.menus, 1);
}

TEST(GameLogFolding, ExpandAllShowsEveryRowAndHeadersKeepThePlusSign)
{
    Log l = fiveRounds();
    l.filter.GameLogOptionChk[static_cast<int>(T::TireWear)] = 0;
    l.log.ExpandAllRounds();
    for (int r = 0; r < l.grid.rows(); ++r)
        EXPECT_TRUE(l.grid.rowShown(r)) << r;
    EXPECT_EQ(l.grid.cell(headerOf(2), 0).picture, 42);
    EXPECT_EQ(l.grid.cell(headerOf(2) + 3, 0).picture, 18);
    // The click goes by whether the round's rows are visible, not by the header's picture. That
    // picture is still 42 after expanding, so a choice based on it would unfold the round a second
    // time.
    l.click(headerOf(2));
    EXPECT_FALSE(l.grid.rowShown(headerOf(2) + 1)) << "its rows are shown, so the click folds";
}

TEST(GameLogFolding, SelectedPlayerLeavesHeadersAndHisRunsInFinishedRounds)
{
    Log l = fiveRounds();
    l.log.ExpandAllRounds();
    // Finished headers carry 42 and the current round's header has no picture, so the first "+0 "
    // marks the place where round 5 begins.
    const std::string round5Before = l.shape().substr(l.shape().find("+0 "));
    l.log.ShowLogForSelectedPlayer("Anna");
    // Anna's run lasts from her own driver line up to the next driver line. Bert's roll and tire
    // rows after it are hidden, and so is the pre-race information row.
    const std::string finishedRound = "+42 +14 +3 +18 +14 -0 -0 ";  // Bert's line stays as it was
    std::string expected = "+42 -0 ";
    for (int round = 1; round <= 4; ++round)
        expected += finishedRound;
    EXPECT_EQ(l.shape(), expected + round5Before);
}

// Bert's last row in round 4 is 23 + 6 = 29, directly above round 5's header at row 30. His run
// has to stop at that header, or it would reach into the current round.
TEST(GameLogFolding, SelectedPlayerWhoseRunEndsTheRoundLeavesTheCurrentRound)
{
    Log l = fiveRounds();
    const std::string round5Before = l.shape().substr(l.shape().find("+0 "));
    l.log.ShowLogForSelectedPlayer("Bert");
    EXPECT_EQ(l.shape().substr(l.shape().find("+0 ")), round5Before);
    EXPECT_TRUE(l.grid.rowShown(headerOf(4) + 6));
    EXPECT_FALSE(l.grid.rowShown(headerOf(4) + 1)) << "Anna's line before Bert's run is hidden";
}

TEST(GameLogFolding, WithoutAutoCollapseFinishedHeadersAreMarkedOpenAndThePreRaceHeaderFoldsByClick)
{
    Log l = fiveRounds(false);
    // The builder also asks for round 0 to be marked open, but the pre-race header stays without a
    // sign; rounds 1 to 4 get 43.
    EXPECT_EQ(l.grid.text(0, 3), "0");
    EXPECT_EQ(l.grid.text(headerOf(4), 3), "43");
    EXPECT_EQ(l.grid.text(headerOf(5), 3), "0");
    // Even without a sign the header folds, because its row is visible. The nine characters
    // compared end inside the next header's "+43".
    l.click(0);
    EXPECT_EQ(l.shape().substr(0, 9), "+42 -0 +4");
}

// The round is still 0, so the pre-race block is the current round, and the refresh, the selection
// of a player and the click must all leave its rows as written.
TEST(GameLogFolding, DuringTheGridRollsThePreRaceHeaderHeadsTheCurrentRound)
{
    Log l;
    l.log.clearToOneRow();
    l.write({logRow(T::RoundHeader, I::None, "Round 0 (Pre-Race)", true),
             logRow(T::HeaderInformation, I::Information, "     Players roll for starting grid positions"),
             logRow(T::AlwaysShown, I::RollResult, "     Anna rolled 7"), WaitingRow});
    l.log.RefreshGameLogGrid();
    l.log.ShowLogForSelectedPlayer("Anna");
    l.click(0);
    EXPECT_EQ(l.shape(), "+0 +8 +1 +11 ");
}

TEST(GameLogFolding, CellsWithoutANumberReadAsZero)
{
    Log l = fiveRounds();
    // Spoils the first driver line of round 5. An empty type reads as 0, which is
    // HeaderInformation, so box 0 now decides whether the row shows; the letter reads as icon 0,
    // so expanding gives it no picture.
    l.grid.setText(headerOf(5) + 1, 2, "");
    l.grid.setText(headerOf(5) + 1, 3, "x");
    EXPECT_EQ(l.log.row(headerOf(5) + 1).EntryType, T::HeaderInformation);
    EXPECT_EQ(l.log.row(headerOf(5) + 1).IconNumber, I::None);
    l.filter.GameLogOptionChk[0] = 0;
    l.log.RefreshGameLogGrid();
    EXPECT_FALSE(l.grid.rowShown(headerOf(5) + 1));
    l.log.ExpandAllRounds();
    EXPECT_EQ(l.grid.cell(headerOf(5) + 1, 0).picture, 0);
}

TEST(GameLogFile, RowsSurviveTheGameFileAndComeBackFilteredAndFolded)
{
    Log l = fiveRounds();
    // The retirement row overwrites the waiting line left by fiveRounds, and a new waiting line
    // follows it. The quotes in the text check that the file format can carry them.
    l.write({logRow(T::Retirement, I::Retired, "     Bert \"Bolt\" retired", true, GameLogColor::Red), WaitingRow});
    const std::vector<GameLogRow> saved = l.log.rows();
    const std::vector<GameLogRow> kept(saved.begin(), saved.end() - 1);
    const RaceState race = test::RaceBuilder(2).build();
    std::vector<GameLogRow> back = parseGameFile(writeGameFile(race, saved), Game{}, Snapshot{}).rows;
    EXPECT_EQ(back, kept) << "all but the pending waiting line, bold and colour exactly";

    Log opened;
    // Round and filter must be set before loadRows, since it folds and filters while it fills the
    // grid.
    opened.round = 5;
    opened.filter.GameLogOptionChk[static_cast<int>(T::MovementRoll)] = 0;
    back.push_back(logRow(T::HeaderInformation, I::None, ""));
    opened.log.loadRows(back);
    EXPECT_EQ(opened.log.rows(), kept) << "a last row without text is dropped";
    EXPECT_EQ(opened.grid.cell(0, 1).font.size, 10.0f);
    EXPECT_EQ(opened.grid.cell(headerOf(5) + 1, 0).picture, 14);
    EXPECT_EQ(opened.shape().substr(0, 11), "+42 -0 +42 ") << "folded again by this machine's Options";
    EXPECT_FALSE(opened.grid.rowShown(headerOf(5) + 2)) << "filtered by this machine's boxes";
}

TEST(GameLogFile, OddTypeAndIconTextsOfAnOpenedGameAreWrittenBackAsRead)
{
    Log l;
    l.round = 1;
    l.filter.CollPrevRoundsChk = false;
    // The fields are type, icon, bold, colour and quoted text. The numbers 57 and 99 have to pass
    // through the enum types unchanged for the line to be written back the same.
    const std::string line = "57,99,0,255,\"     odd\"";
    l.log.loadRows({parseRowLine(line), logRow(T::RoundHeader, I::None, "Round 1", true)});
    EXPECT_EQ(formatRowLine(l.log.row(0)), line);
    EXPECT_TRUE(l.grid.rowShown(0)) << "a type no box stands for is shown";
    // Bold is written as -1 when set and as 0 when not, as this line and the one above show.
    EXPECT_EQ(formatRowLine(l.log.row(1)), "1,0,-1,0,\"Round 1\"");
}

} // namespace
} // namespace tvo
