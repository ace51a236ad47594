/*
 * Drives the main window through its toolbar, menus and small dialogs, and checks the results in
 * the window, the game log, the settings and on disk. Each test has its own kit, which holds the
 * window together with its settings, file dialogs and message boxes. A modal dialog blocks the
 * call that opens it, so its handler is given to onNextModal before the action is triggered.
 * Scripted answers for file dialogs and message boxes are likewise set first. Actions and widgets
 * are found by object name, so renaming one breaks these tests.
 */
#include "ShellTestKit.h"

#include "game/files/GameFileWriter.h"
#include "game/shell/GameMenuItems.h"
#include "game/shell/ToolbarEntries.h"
#include "game/shell/Torvalo_Cheat.h"
#include "game/shell/Torvalo_DriverComm.h"
#include "game/shell/Torvalo_SelectEmail.h"
#include "game/view/TrackView.h"
#include "platform/FileDialogHistory.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <functional>

namespace tvo::test {
namespace {

// ASSERT can't be used in a function that returns a value, so an unknown name is reported here
// before the caller uses the result.
QAction* action(QObject& window, const QString& name)
{
    QAction* found = window.findChild<QAction*>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
}

// A button that is disabled ignores click(), so the dialog would stay open.
void click(QWidget& dialog, const char* button) { dialog.findChild<QPushButton*>(QString::fromLatin1(button))->click(); }

// Keeps the order of the toolbar, so the lists compared with it check order as well as presence.
// Separators with a name count too.
QStringList visibleToolbarKeys(Torvalo& w)
{
    QStringList keys;
    for (QAction* a : w.findChild<QToolBar*>(QStringLiteral("TorvaloToolbar"))->actions())
        if (a->isVisible() && !a->objectName().isEmpty())
            keys << a->objectName();
    return keys;
}

// The window shown over a copy of the fixture game at the move of round 3.
struct OpenedGame {
    // The window is shown last, after the game is open. The focus test needs a window that is
    // really visible.
    OpenedGame()
    {
        w.startUp("");
        w.openGame(kit.fixtureGame(MoveWaitGame));
        w.show();
    }
    // The kit must be declared before the reference to its window, because members are initialised
    // in the order of declaration.
    ShellKit kit;
    Torvalo& w = kit.window();
};

TEST(Toolbar, EntriesInOrderWithTheirTipsAndStylesAndTheStateBeforeTheFirstGame)
{
    ShellKit kit;
    Torvalo& w = kit.window();
    w.startUp("");
    const QList<QAction*> actions = w.findChild<QToolBar*>(QStringLiteral("TorvaloToolbar"))->actions();
    ASSERT_EQ(actions.size(), 23);
    const auto entries = toolbarEntries();
    // Actions and table entries are matched by position, so an entry out of order fails even when
    // its texts are right.
    for (int i = 0; i < 23; ++i) {
        const GameToolbarEntry& e = entries[static_cast<std::size_t>(i)];
        EXPECT_EQ(actions[i]->objectName().toStdString(), e.key);
        EXPECT_EQ(actions[i]->isSeparator(), e.style == ToolbarStyle::Separator) << i;
        if (!actions[i]->isSeparator()) {
            EXPECT_EQ(actions[i]->toolTip().toStdString(), e.toolTip);
            EXPECT_EQ(actions[i]->text().toStdString(), e.description);
            EXPECT_FALSE(actions[i]->icon().isNull()) << e.key;
        }
    }
    EXPECT_EQ(actions[11]->objectName(), "HideCars");
    EXPECT_TRUE(actions[11]->isCheckable());
    EXPECT_EQ(actions[19]->toolTip(), "Send the game to the current player via e-E-Mail");
    EXPECT_EQ(visibleToolbarKeys(w), (QStringList{"NewGame", "LoadGame", "CheckMail", "Options"}));
    ShellKit noMail;
    // The setting is stored before startUp, so that the window comes up with mail already off.
    // CheckMail is then the one entry that disappears.
    noMail.settings.SaveSetting("Torvalo", "Settings", "EnableEMail", "0");
    noMail.window().startUp("");
    EXPECT_EQ(visibleToolbarKeys(noMail.window()), (QStringList{"NewGame", "LoadGame", "Options"}));
}

TEST(Toolbar, ALocalGameShowsItsEntriesWithoutTheMailPairAndTheModeGroupIsExclusive)
{
    OpenedGame g;
    const QStringList keys = visibleToolbarKeys(g.w);
    EXPECT_TRUE(keys.contains("GameRules") && keys.contains("DriverComment") && keys.contains("CheckMail"));
    // Sending belongs to a game played by mail and is hidden in a local one, while checking for
    // mail stays available.
    EXPECT_FALSE(keys.contains("SendMail") || keys.contains("MailSeparator"));
    action(g.w, "ZoomView")->trigger();
    EXPECT_EQ(g.w.viewport().Mode, ViewMode::ZoomView);
    // Nothing unchecks Select directly: choosing another mode has to do it.
    EXPECT_FALSE(action(g.w, "Select")->isChecked());
    action(g.w, "TranslateView")->trigger();
    EXPECT_EQ(g.w.viewport().Mode, ViewMode::TranslateView);
    EXPECT_FALSE(action(g.w, "ZoomView")->isChecked());
}

TEST(Toolbar, ViewCommandsRunThenTheTrackViewHasTheFocus)
{
    OpenedGame g;
    QWidget* drawArea = g.w.findChild<QWidget*>(QStringLiteral("DrawArea"));
    // A widget has the focus only while its window is the active one, so hasFocus() below would
    // fail without this.
    QApplication::setActiveWindow(&g.w);
    for (const char* key : {"RefreshView", "CenterView", "CenterCar", "Select", "HideCars"}) {
        // Puts the focus elsewhere before each command, so that the command itself has to bring it
        // back to the track view.
        g.w.findChild<QWidget*>(QStringLiteral("GameLogBtn"))->setFocus();
        action(g.w, QString::fromLatin1(key))->trigger();
        EXPECT_TRUE(drawArea->hasFocus()) << key;
    }
    // The loop triggered HideCars once, which leaves it on. The next trigger turns it off again.
    EXPECT_TRUE(g.w.trackView().hideCars());
    action(g.w, "HideCars")->trigger();
    EXPECT_FALSE(g.w.trackView().hideCars());
}

TEST(Toolbar, GameRulesShowsTheRacesRulesWithEveryControlDisabled)
{
    OpenedGame g;
    // Set inside the handler. Without it the test would pass even if no dialog ever opened and
    // none of the inner checks ran.
    bool shown = false;
    onNextModal([&](QWidget& rules) {
        shown = true;
        EXPECT_EQ(rules.windowTitle(), "Rules");
        int controls = 0;
        // Labels also have names starting with "Rules" but may stay enabled, so they are left out.
        for (QWidget* control : rules.findChildren<QWidget*>())
            if (control->objectName().startsWith("Rules") && !control->objectName().startsWith("RulesLbl")) {
                ++controls;
                EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
            }
        // The lower bound of 35 keeps the loop from passing because its name filter matched
        // nothing.
        EXPECT_GE(controls, 23 + 8 + 2 + 2);
        click(rules, "OKBtn");
    });
    action(g.w, "GameRules")->trigger();
    EXPECT_TRUE(shown);
}

TEST(Toolbar, DriverCommentGoesAboveAWaitingRowAndNothingIsWrittenAfterCancel)
{
    OpenedGame g;
    GameLogRow waiting;
    waiting.EntryType = GameLogEntryType::AlwaysShown;
    waiting.IconNumber = GameLogIcon::Waiting;
    waiting.Text = "     Waiting for Driver 2 to move";
    g.w.logPort().WriteToGameLog(waiting);
    // Counted after the waiting row is written, so the comparisons below see just what the comment
    // command adds.
    const std::size_t before = g.w.logPort().rows().size();
    onNextModal([](QWidget& d) { click(d, "CancelBtn"); });
    action(g.w, "DriverComment")->trigger();
    EXPECT_EQ(g.w.logPort().rows().size(), before);
    onNextModal([](QWidget& d) {
        // A comment made from the toolbar was asked for by the user, so there is no offer to stop
        // asking. isVisibleTo tests the box's own state, whether or not the dialog is on screen
        // yet.
        EXPECT_FALSE(d.findChild<QCheckBox*>(QStringLiteral("DontAskChk"))->isVisibleTo(&d));
        d.findChild<QLineEdit*>(QStringLiteral("DriverCommTxt"))->setText(QStringLiteral("Too fast"));
        click(d, "OKBtn");
    });
    action(g.w, "DriverComment")->trigger();
    const std::vector<GameLogRow> rows = g.w.logPort().rows();
    // One more row in total: the waiting row has moved down and was not written a second time.
    ASSERT_EQ(rows.size(), before + 1);
    // The comment is second from the end, above the waiting row, which keeps its text, icon and
    // black colour.
    const GameLogRow& comment = rows[rows.size() - 2];
    EXPECT_EQ(comment.Text, "     Driver 2: Too fast");
    EXPECT_EQ(comment.EntryType, GameLogEntryType::DriverComments);
    EXPECT_EQ(comment.IconNumber, GameLogIcon::DriverComment);
    EXPECT_EQ(comment.CellForeColor, GameLogColor::Blue);
    EXPECT_EQ(rows.back().Text, waiting.Text);
    EXPECT_EQ(rows.back().IconNumber, GameLogIcon::Waiting);
    EXPECT_EQ(rows.back().CellForeColor, GameLogColor::Black);
}

TEST(Menus, ItemsCaptionsAndStartStatesWithoutShortcuts)
{
    ShellKit kit;
    Torvalo& w = kit.window();
    QStringList menus;
    for (QAction* m : w.menuBar()->actions())
        menus << m->text();
    EXPECT_EQ(menus, (QStringList{"&Game", "&Tools", "&Help"}));
    QStringList game;
    for (QAction* a : w.findChild<QMenu*>(QStringLiteral("MnuGame"))->actions()) {
        // A hidden item is marked "hidden" whether or not it is enabled, so "off" means visible
        // but greyed.
        game << a->objectName() + (a->isVisible() ? (a->isEnabled() ? "" : " off") : " hidden");
        EXPECT_TRUE(a->shortcut().isEmpty());
    }
    // Joined to one text so that a failure prints the whole menu. The five recent entries and the
    // separator after them stay hidden while there is no history.
    EXPECT_EQ(game.join(',').toStdString(), QStringList({"MnuNewGame", "MnuLoadGame", "MnuSaveGame off", "MnuSaveGameAs off", "Separator1",
                                 "MnuTrackInfo off", "Separator2", "MnuRecentGame(0) hidden", "MnuRecentGame(1) hidden",
                                 "MnuRecentGame(2) hidden", "MnuRecentGame(3) hidden", "MnuRecentGame(4) hidden",
                                 "Separator3 hidden", "MnuExit"}).join(',').toStdString());
    EXPECT_EQ(action(w, "MnuSaveGameAs")->text(), "Save Game &As");
    EXPECT_EQ(action(w, "MnuOptions")->text(), "&Options");
    EXPECT_EQ(action(w, "MnuAbout")->text(), "&About");
    w.openGame(kit.fixtureGame(MoveWaitGame));
    for (const char* name : {"MnuSaveGameAs", "MnuTrackInfo", "MnuOptions"})
        EXPECT_TRUE(action(w, QString::fromLatin1(name))->isEnabled()) << name;
}

TEST(RecentGames, SevenPicksShowTheFiveLatestWithAmpersandsShownAndOpenExactly)
{
    ShellKit kit;
    Torvalo& w = kit.window();
    w.startUp("");
    EXPECT_FALSE(action(w, "Separator3")->isVisible());
    FileDialogHistory history(kit.settings, GameSettings::Application);
    // These seven names are only recorded; no such files are made. With the real file added below
    // there are eight, and the five latest are that one and games 6, 5, 4 and 3.
    for (int i = 0; i < 7; ++i)
        history.record((kit.games() / ("game " + std::to_string(i) + ".tvo")).string());
    const std::string ampersand = kit.games() / "Tom & Jerry.tvo";
    std::filesystem::copy_file(kit.fixtureGame(MoveWaitGame), ampersand);
    history.record(ampersand);
    // The history was written behind the window's back, so the menu has to be refreshed by hand.
    w.LoadRecentGames();
    EXPECT_TRUE(action(w, "Separator3")->isVisible());
    QAction* first = action(w, "MnuRecentGame(0)");
    // Qt takes a single "&" in a menu text as a shortcut mark, so it is doubled for display. The
    // action's data holds the plain path, which is the one to open.
    EXPECT_EQ(first->text().toStdString(), kit.games().string() + "/Tom && Jerry.tvo");
    EXPECT_EQ(action(w, "MnuRecentGame(4)")->data().toString().toStdString(), (kit.games() / "game 3.tvo").string());
    first->trigger();
    EXPECT_EQ(w.currentGameFile(), ampersand);
    // The round comes from the fixture, which shows that the file was really read and not just
    // named.
    EXPECT_EQ(w.race().CurrRound, 3);
    EXPECT_EQ(history.recent("tvo").front(), ampersand) << "the menu itself records nothing";
}

TEST(RecentGames, RecordedFromTheFileDialogsButNotFromTheCommandLine)
{
    ShellKit kit;
    Torvalo& w = kit.window();
    w.startUp(kit.fixtureGame(MoveWaitGame));
    FileDialogHistory history(kit.settings, GameSettings::Application);
    EXPECT_TRUE(history.recent("tvo").empty());
    // The ending in capitals is found under "tvo", and the path is kept as typed.
    const std::string saved = (kit.games() / "Saved.TVO").string();
    kit.files.save(saved, 2);
    action(w, "MnuSaveGameAs")->trigger();
    EXPECT_EQ(history.recent("tvo"), std::vector<std::string>{saved});
    // The menu follows a save by itself, without a call to LoadRecentGames.
    EXPECT_EQ(action(w, "MnuRecentGame(0)")->data().toString().toStdString(), saved);
    EXPECT_TRUE(std::filesystem::exists(saved));
    kit.files.save((kit.games() / "notes.txt").string(), 1);
    action(w, "MnuSaveGameAs")->trigger();
    EXPECT_EQ(history.recent("tvo"), std::vector<std::string>{saved}) << "only game files are kept";
}

TEST(SaveCommands, CancelsSaveNothingAndAFailedSaveIsReportedWithSaveStillEnabled)
{
    OpenedGame g;
    const std::string opened = g.w.currentGameFile();
    // Even an empty log row counts as a change, which makes the game unsaved and enables the save
    // commands.
    g.w.logPort().WriteToGameLog(GameLogRow{});
    ASSERT_TRUE(action(g.w, "SaveGame")->isEnabled());
    // No file name stands for a cancelled dialog. The current file and the unsaved mark must both
    // survive it.
    g.kit.files.save(std::nullopt);
    action(g.w, "MnuSaveGameAs")->trigger();
    EXPECT_EQ(g.w.currentGameFile(), opened);
    EXPECT_TRUE(g.w.unsaved());
    g.kit.files.open(std::nullopt);
    action(g.w, "LoadGame")->trigger();
    EXPECT_EQ(g.w.currentGameFile(), opened);
    EXPECT_TRUE(g.w.unsaved()) << "a cancelled open keeps the unsaved changes";
    // The folder does not exist, so the write fails. Setting the name directly gets there without
    // a file dialog.
    g.w.setCurrentGameFile((g.kit.games() / "no such folder" / "x.tvo").string());
    g.kit.messages.expect(GameFileSaveFailedTitle, vbOK);
    action(g.w, "SaveGame")->trigger();
    // Confirms that the failure message really appeared and was answered.
    EXPECT_TRUE(g.kit.messages.done());
    EXPECT_TRUE(action(g.w, "SaveGame")->isEnabled());
    EXPECT_TRUE(action(g.w, "MnuSaveGame")->isEnabled());
    // With a usable path back in place the save goes through, and this time the command is
    // disabled.
    g.w.setCurrentGameFile(opened);
    action(g.w, "MnuSaveGame")->trigger();
    EXPECT_FALSE(action(g.w, "SaveGame")->isEnabled());
}

TEST(DriverCommentDialog, OkFollowsTheTextOrTheOfferAndDontAskSwitchesThePromptOff)
{
    ShellKit kit;
    Torvalo& w = kit.window();
    w.options().DriverCommChk = true;
    onNextModal([](QWidget& d) {
        auto* ok = d.findChild<QPushButton*>(QStringLiteral("OKBtn"));
        auto* text = d.findChild<QLineEdit*>(QStringLiteral("DriverCommTxt"));
        auto* dontAsk = d.findChild<QCheckBox*>(QStringLiteral("DontAskChk"));
        // OK needs a text or a checked box. With neither it is off; the steps below try each one
        // alone and then both.
        EXPECT_FALSE(ok->isEnabled());
        text->setText(QStringLiteral("x"));
        EXPECT_TRUE(ok->isEnabled());
        text->clear();
        dontAsk->setChecked(true);
        EXPECT_TRUE(ok->isEnabled()) << "checked box, empty text";
        text->setText(QStringLiteral("y"));
        dontAsk->setChecked(false);
        EXPECT_TRUE(ok->isEnabled()) << "unchecked box, a text";
        dontAsk->setChecked(true);
        ok->click();
    });
    // The text is returned even though the box was checked in the same answer.
    EXPECT_EQ(w.askDriverComment(true), "y");
    // The window's options and those used by the engine are separate to read, so the switch must
    // reach both.
    EXPECT_FALSE(w.options().DriverCommChk);
    EXPECT_FALSE(w.engineOptions().DriverCommChk);
}

TEST(SmallDialogs, SelectEmailStoresThePickAndCheatReturnsTheTextAsTyped)
{
    ShellKit kit;
    Torvalo& w = kit.window();
    onNextModal([](QWidget& d) {
        EXPECT_EQ(d.windowTitle(), "Select Local E-Mail Address");
        // Closing the window must not count as an answer. The dialog has to be still open for the
        // pick below.
        d.close();
        ASSERT_EQ(QApplication::activeModalWidget(), &d) << "closing the window does not answer";
        auto* combo = d.findChild<QComboBox*>(QStringLiteral("EMailAddressCombo"));
        EXPECT_FALSE(combo->isEditable());
        EXPECT_EQ(combo->count(), 3);
        EXPECT_EQ(combo->currentText(), "a@x");
        combo->setCurrentIndex(2);
        click(d, "OKBtn");
    });
    w.SelectLocalEMail({"a@x", "b@x", "c@x"});
    // Index 2 is the third address. The choice is read back from the stored settings, not from the
    // window.
    EXPECT_EQ(kit.stored("LocalEMail"), "c@x");
    onNextModal([](QWidget& d) {
        EXPECT_EQ(d.windowTitle(), "Testing/Debug Cheat");
        auto* text = d.findChild<QLineEdit*>(QStringLiteral("CheatTxt"));
        // The suggested text is selected, so typing replaces it.
        EXPECT_EQ(text->selectedText(), "5");
        // The leading space and the letter must come back untouched: the dialog neither trims nor
        // converts.
        text->setText(QStringLiteral(" 12x"));
        click(d, "OKButton");
    });
    EXPECT_EQ(Torvalo_Cheat::ask(&w, "5"), " 12x");
    onNextModal([](QWidget& d) { click(d, "CancelButton"); });
    // Cancel gives no value at all, which the caller can tell from an empty text.
    EXPECT_EQ(Torvalo_Cheat::ask(&w, "5"), std::nullopt);
}

} // namespace
} // namespace tvo::test
