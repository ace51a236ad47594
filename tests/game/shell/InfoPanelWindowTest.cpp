/*
 * Opens a fixture game in the real main window and checks what the player sees of it: the caption,
 * the log, the standings, the start grid and the results dialog. Each test makes its own ShellKit
 * and starts the window with a quoted path. The tests then read the cell grids behind the widgets,
 * which are found by object name, and compare them with the race state or the log port of the same
 * window.
 */
#include "ShellTestKit.h"

#include "game/files/GameFileParser.h"
#include "game/log/QtInfoPages.h"
#include "game/log/Torvalo_Results.h"
#include "platform/QtCellGrid.h"
#include "track/ItemReader.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace tvo::test {
namespace {

// Finds a descendant by object name and type. A failed lookup is recorded under the name but does
// not end the test, and null is returned.
template <typename T = QWidget>
T* child(QWidget& w, const char* name)
{
    T* found = w.findChild<T*>(QString::fromLatin1(name));
    EXPECT_TRUE(found) << name;
    return found;
}

// Searches column 1 from the top and gives the first row whose whole text matches, or -1.
int rowOf(const CellGrid& grid, const std::string& text)
{
    for (int r = 0; r < grid.rows(); ++r)
        if (grid.text(r, 1) == text)
            return r;
    return -1;
}

TEST(InfoPanelWindow, AnOpenedGameShowsItsLogStandingsGridAndCaption)
{
    ShellKit kit;
    Torvalo& w = kit.window();
    const std::string game = kit.fixtureGame(MoveWaitGame);
    w.startUp("\"" + game + "\"");
    const RaceState& race = w.race();
    const std::string leader = race.Cars[static_cast<std::size_t>(race.carAt(0))].DriverName;
    EXPECT_EQ(w.windowTitle().toStdString(), "Torvalo - round3-move-wait.tvo - " +
                                                 race.Track.Header.TrackName + " - Round 3 - " + leader + " leading");

    const CellGrid& log = w.gameLog().grid();
    const int round3 = rowOf(log, "Round 3");
    // Above 0 rules out both a failed search, which gives -1, and a log that begins with round 3.
    // The folding checks need rows of an earlier round at the top.
    ASSERT_GT(round3, 0);
    EXPECT_TRUE(log.cell(round3, 1).font.bold);
    EXPECT_EQ(log.cell(0, 0).picture, 42) << "earlier rounds folded";
    EXPECT_FALSE(log.rowShown(1));
    EXPECT_TRUE(log.rowShown(round3 + 1));
    EXPECT_TRUE(log.text(log.rows() - 1, 1).find("Waiting for ") != std::string::npos)
        << "the resumed step writes its waiting line";

    const CellGrid& standings = child<QtCellGrid>(w, "CurrStandGrid")->grid();
    // 42 rows: two for each of 20 places and two more at the top, so place 1 is found in row 2.
    ASSERT_EQ(standings.rows(), 2 * 20 + 2);
    EXPECT_EQ(standings.text(2, 1), "1");
    EXPECT_FALSE(standings.text(2, 2).empty());
    const CellGrid& start = child<QtCellGrid>(w, "StartGridGrid")->grid();
    EXPECT_FALSE(start.text(1, 2).empty());
    EXPECT_FALSE(start.text(2, 4).empty());

    QTest::mouseClick(child<QPushButton>(w, "CurrStandBtn"), Qt::LeftButton);
    EXPECT_TRUE(child(w, "CurrStandGrid")->isVisible());
    EXPECT_FALSE(child(w, "StartGridGrid")->isVisible());
    EXPECT_EQ(w.infoPages().active(), InfoPage::CurrStand);
}

TEST(InfoPanelWindow, SavedRowsAreTheLogsAndTheOptionsColumnsFollowOk)
{
    ShellKit kit;
    Torvalo& w = kit.window();
    w.startUp("\"" + kit.fixtureGame(MoveWaitGame) + "\"");
    // A copy taken before saving, so it can be held against the rows parsed back from the file.
    const std::vector<GameLogRow> rows = w.logPort().rows();
    ASSERT_TRUE(w.saveGameTo((kit.games() / "again.tvo").string()));
    const std::vector<GameLogRow> saved =
        parseGameFile(readFileBytes(kit.games() / "again.tvo").value_or(""), Game{}, Snapshot{}).rows;
    EXPECT_EQ(saved.size() + 1, rows.size()) << "all but the waiting line";
    EXPECT_EQ(saved.front(), rows.front());

    // One reference serves both refreshes, so the grid has to be updated in place for the widths
    // to show here.
    CellGrid& standings = child<QtCellGrid>(w, "CurrStandGrid")->grid();
    // Box 4 governs column 7. refreshInfoGrids applies the option: a width of 0 hides the column,
    // and 50 brings it back.
    w.options().CurrStandOptionChk[4] = false;
    w.logPort().refreshInfoGrids();
    EXPECT_EQ(standings.colWidth(7), 0);
    w.options().CurrStandOptionChk[4] = true;
    w.logPort().refreshInfoGrids();
    EXPECT_EQ(standings.colWidth(7), 50);
}

TEST(InfoPanelWindow, ResultsShowThePodiumOverTheWindow)
{
    ShellKit kit;
    Torvalo& w = kit.window();
    w.startUp("\"" + kit.fixtureGame(MoveWaitGame) + "\"");
    RaceState& race = w.race();
    race.Results = RaceState::emptyResults();
    race.Results[0] = 4;
    race.Results[1] = 2;
    // The slots hold car indexes. Slots 2 to 18 stay as emptyResults made them, so car 0 in slot
    // 19 is the next result after the first two and is expected on the third place label.
    race.Results[19] = 0;
    w.ShowResults();
    auto* results = w.findChild<Torvalo_Results*>("Torvalo_Results");
    ASSERT_TRUE(results);
    EXPECT_TRUE(results->isVisible());
    EXPECT_EQ(child<QLabel>(*results, "FirstPlaceLbl(2)")->text().toStdString(), race.Cars[4].DriverName);
    EXPECT_EQ(child<QLabel>(*results, "ThirdPlaceLbl(3)")->text().toStdString(), race.Cars[0].DriverName);
    QTest::mouseClick(child<QPushButton>(*results, "OKBtn"), Qt::LeftButton);
    // The closed dialog is deleted through a posted event, and no event loop runs here to handle
    // it. After this line the results pointer must not be used.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w.findChild<Torvalo_Results*>("Torvalo_Results"));
}

} // namespace
} // namespace tvo::test
