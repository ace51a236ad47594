/*
 * Plays a new game from the toolbar button to the wait for the grid roll, through the New Game and
 * Pit Order dialogs. Each dialog runs its own event loop, so its answer is queued before the step
 * that opens it; the checks at the end run once both have closed.
 */
#include "ShellTestKit.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace tvo {
namespace {

using test::onNextModal;

TEST(NewGameCommand, TheToolbarButtonSetsUpAndStartsARaceThatRollsForTheGrid)
{
    test::ShellKit kit;
    Torvalo& window = kit.window();
    auto* button = window.findChild<QAction*>(QStringLiteral("NewGame"));
    ASSERT_TRUE(button);
    EXPECT_TRUE(window.findChild<QAction*>(QStringLiteral("MnuNewGame")));
    onNextModal([](QWidget& newGame) {
        EXPECT_EQ(newGame.windowTitle(), "New Game");
        for (int slot = 0; slot < 2; ++slot) {
            auto* list = newGame.findChild<QComboBox*>(QStringLiteral("TeamCombo(%1)").arg(slot));
            list->setCurrentIndex(slot + 1);
            // Setting the index from code does not emit activated, which Qt keeps for the user's
            // choice, so it is sent by hand. Slot 0 takes entry 1 and slot 1 entry 2.
            emit list->activated(slot + 1);
        }
        onNextModal([](QWidget& pits) {
            EXPECT_EQ(pits.windowTitle(), "Pit Order");
            pits.findChild<QPushButton*>(QStringLiteral("RollStartGridBtn"))->click();
        });
        newGame.findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
    });
    button->trigger();
    EXPECT_FALSE(window.settingUpNewGame());
    EXPECT_EQ(window.race().carCount(), 4);
    EXPECT_EQ(window.engine().currentStep(), "ROLL POSN WAIT");
    EXPECT_TRUE(window.unsaved());
    EXPECT_EQ(window.currentGameFile(), "");
    const auto& rows = window.logPort().rows();
    ASSERT_FALSE(rows.empty());
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(),
                            [](const GameLogRow& r) { return r.Text == "Players roll for starting grid positions"; }));
}

} // namespace
} // namespace tvo
