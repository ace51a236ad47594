/*
 * Checks the Qt side of the game log on real widgets: the switch between info pages, the two grid
 * menus and the results dialog. Each test calls qtTestApp first, because Qt needs an application
 * object before a QWidget is created. It then acts through clicks, triggered actions or direct
 * calls and reads back visibility, text and style. In the menu test, lambdas over local variables
 * supply the round and the selected driver and record the options tab asked for.
 */
#include "game/log/GameLogGrid.h"
#include "game/log/QtInfoMenus.h"
#include "game/log/QtInfoPages.h"
#include "game/log/Torvalo_Results.h"
#include "platform/QtTestApp.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace tvo {
namespace {

TEST(QtInfoPages, OnePageAtATimeWithItsButtonYellow)
{
    test::qtTestApp();
    QWidget window;
    std::array<QPushButton*, 3> buttons{};
    std::array<QWidget*, 3> pages{};
    // Index 0 stands for the game log, 1 for the current standings and 2 for the starting grid.
    // The window is the parent of these widgets and deletes them.
    for (std::size_t i = 0; i < 3; ++i) {
        buttons[i] = new QPushButton(&window);
        pages[i] = new QWidget(&window);
    }
    QtInfoPages info(buttons, pages, &window);
    // A child widget counts as visible only while its window is shown, so this must come before
    // the page checks.
    window.show();
    EXPECT_EQ(info.active(), InfoPage::StartGrid);
    EXPECT_EQ(buttons[0]->toolTip(), "Click to show the Game Log");
    EXPECT_EQ(buttons[1]->toolTip(), "Click to show the Current Standings");
    EXPECT_EQ(buttons[2]->toolTip(), "Click to show the Starting Grid");

    QTest::mouseClick(buttons[1], Qt::LeftButton);
    EXPECT_EQ(info.active(), InfoPage::CurrStand);
    EXPECT_TRUE(pages[1]->isVisible());
    EXPECT_FALSE(pages[0]->isVisible());
    EXPECT_FALSE(pages[2]->isVisible());
    EXPECT_TRUE(buttons[1]->styleSheet().contains("#ffff00"));
    EXPECT_TRUE(buttons[2]->styleSheet().isEmpty());

    info.ShowGameLog();
    EXPECT_TRUE(pages[0]->isVisible());
    EXPECT_TRUE(buttons[1]->styleSheet().isEmpty());
    info.setCurrStandCaption("Race Results");
    EXPECT_EQ(buttons[1]->text(), "Race Results");
}

TEST(QtInfoMenus, GameLogMenuHasItsItemsAndSeparatorsAndNarrowsToTheShownDriver)
{
    test::qtTestApp();
    QWidget window;
    CellGrid grid;
    int round = 2;
    GameLogGrid log(grid, {[] { return GameLogFilter{}; }, [&] { return round; }, [] {}, [] {}});
    grid.setCols(4);
    // The seven rows share one type and icon, so rounds and drivers can be told apart only by
    // their text. Rows 3 and 4 are Bert's; with round at 2, the rows before "Round 2" belong to a
    // finished round.
    for (const char* text : {"Round 1", "     Current Driver: Anna", "     Anna moves", "     Current Driver: Bert",
                             "     Bert moves", "Round 2", "     Current Driver: Anna"})
        log.WriteToGameLog({GameLogEntryType::HeaderInformation, GameLogIcon::None, text, false, 0});
    // The menu asks for this value at each trigger, so setting it later is enough to change what
    // the same action does.
    std::optional<std::string> shown;
    std::vector<int> tabs;
    QtInfoMenus menus(log, {[&] { return shown; }, [&](int tab) { tabs.push_back(tab); }}, &window);

    QStringList items;
    for (QAction* action : menus.gameLogMenu()->actions())
        items << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(items, (QStringList{"Expand All Rounds", "Collapse All Rounds", "-", "Show Log For Selected Player", "-",
                                  "Display Options"}));
    QAction* selected = menus.gameLogMenu()->findChild<QAction*>("MnuGameLogGridSpecificPlayer");
    ASSERT_TRUE(selected);
    selected->trigger();
    EXPECT_TRUE(grid.rowShown(4)) << "no car on the driver card: nothing";
    shown = "Bert";
    selected->trigger();
    EXPECT_FALSE(grid.rowShown(2)) << "Anna's row in a finished round";
    EXPECT_TRUE(grid.rowShown(4));

    menus.gameLogMenu()->findChild<QAction*>("MnuGameLogGridOptions")->trigger();
    menus.currStandMenu()->findChild<QAction*>("MnuCurrStandGridOptions")->trigger();
    // The game log menu asks for options tab 3 and the standings menu for tab 4, in the order they
    // were triggered.
    EXPECT_EQ(tabs, (std::vector<int>{3, 4}));
    EXPECT_EQ(menus.currStandMenu()->title(), "Current Standings Grid");
}

// The number in brackets is part of the object name and is matched literally. An unknown name
// gives null, and callers use the result directly, so the name has to exist in the dialog.
QLabel* label(const Torvalo_Results& results, const char* name)
{
    return results.findChild<QLabel*>(QString::fromLatin1(name));
}

TEST(Torvalo_Results, ShowsThePlacesTheRaceHasCarsFor)
{
    test::qtTestApp();
    QWidget owner;
    owner.setGeometry(100, 100, 800, 700);
    Torvalo_Results results(&owner);
    EXPECT_EQ(results.size(), QSize(531, 482));
    EXPECT_TRUE(results.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(label(results, "GoldTrophyImage(0)")->geometry(), QRect(188, 128, 150, 199));
    EXPECT_EQ(label(results, "FirstPlaceLbl(2)")->font().pixelSize(), 29);

    results.fill({{"Anna", "Bert", ""}, true, false});
    // This returns while the dialog is still open, which lets the checks below run. They need it
    // open, because labels of a hidden dialog do not count as visible.
    results.showModal();
    EXPECT_EQ(label(results, "FirstPlaceLbl(2)")->text(), "Anna");
    EXPECT_EQ(label(results, "FirstPlaceLbl(3)")->text(), "Anna");
    EXPECT_EQ(label(results, "SecondPlaceLbl(2)")->text(), "Bert");
    EXPECT_TRUE(label(results, "SilverTrophyImage")->isVisible());
    EXPECT_FALSE(label(results, "BronzeTrophyImage")->isVisible());
    EXPECT_FALSE(label(results, "ThirdPlaceLbl(0)")->isVisible());
    EXPECT_TRUE(results.isModal() || results.windowModality() == Qt::ApplicationModal);

    results.reject();  // Escape and the window manager cannot close it
    EXPECT_TRUE(results.isVisible());
    QTest::mouseClick(results.findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
    EXPECT_FALSE(results.isVisible());
}

} // namespace
} // namespace tvo
