/*
 * Tests the game window as a whole, from start-up through opening a game and resizing a panel to
 * closing. The tests build a kit, prepare settings and files, then create and start the window.
 * Answers have to be scripted before the action that opens the box. Closing writes the window
 * values back to the kit's store, where a test can check them or start another window on them. The
 * panel height is stored as pixels times 15.
 */
#include "ShellTestKit.h"

#include "game/files/ClassFileLoader.h"
#include "game/files/GameFileWriter.h"
#include "game/setup/PitOrderModel.h"
#include "game/setup/RulesModel.h"
#include "game/setup/Torvalo_PitOrder.h"
#include "game/setup/Torvalo_Rules.h"
#include "platform/QtSurfaceWidget.h"
#include "track/ItemReader.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QScreen>
#include <QPushButton>
#include <QScrollBar>
#include <QMouseEvent>

namespace tvo::test {
namespace {


template <typename W = QWidget>
W* child(QObject& parent, const char* name)
{
    W* found = parent.findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Sends the event straight to the widget and returns after it is handled, so the layout can be
// checked on the next line. The argument button is the one that changed and buttons those still
// held: a release passes the left button and then none. The x stays at 200, since the drag here is
// vertical.
void mouse(QWidget* widget, QEvent::Type type, int y, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    const QPointF at(200, y);
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// A copy of the fixture game whose class file is missing.
std::string gameWithMissingClass(const ShellKit& kit)
{
    std::string bytes = readFileBytes(kit.fixtureGame(MoveWaitGame)).value();
    const std::size_t at = bytes.find("OpenWheel.cls");
    // 13 is the length of the old name. Should that name be absent from the fixture, find returns
    // npos and replace throws, so the helper cannot pass on an unchanged game.
    bytes.replace(at, 13, "NoSuchClass.cls");
    const std::filesystem::path copy = kit.games() / "missing-class.tvo";
    writeFileAtomically(copy, bytes);
    return copy.string();
}

TEST(Torvalo, FirstStartShowsAnEmptyWindowAtItsMinimumSize)
{
    ShellKit kit;
    Torvalo& w = kit.window();
    w.startUp("");
    EXPECT_EQ(w.size(), QSize(800, 600));
    EXPECT_TRUE(child<QAction>(w, "Select")->isChecked());
    EXPECT_FALSE(child<QAction>(w, "MnuSaveGame")->isEnabled());
    EXPECT_FALSE(child<QAction>(w, "SaveGame")->isEnabled());
    EXPECT_FALSE(child(w, "DrawArea")->isVisible());
    EXPECT_FALSE(child(w, "GameInfoFrm")->isVisible());
    EXPECT_FALSE(kit.timers.isRunning("CheckMailTmr"));
    EXPECT_EQ(w.options().TrackDetailCombo, 2);
    EXPECT_FLOAT_EQ(w.viewport().Zoom(), 2.5f);
    // A request below the minimum is raised to it: 700 by 500 becomes 800 by 600.
    w.resize(700, 500);
    EXPECT_EQ(w.size(), QSize(800, 600));
}

// Captions measured for a narrow sans stay whole in their boxes of fixed sizes.
TEST(Torvalo, DialogCaptionsFitTheirFixedBoxesInTheProgramsSans)
{
    ShellKit kit;
    kit.window().startUp("");
    RulesModel rules;
    Torvalo_Rules dialog(rules, &kit.settings);
    for (const char* name : {"RulesChk(2)", "RulesChk(15)", "RulesChk(17)", "RulesChk(20)"}) {
        const auto* box = dialog.findChild<QCheckBox*>(QString::fromLatin1(name));
        ASSERT_TRUE(box) << name;
        // sizeHint is the width the caption needs together with its indicator, width the fixed box
        // it gets, so a wider font or a longer text shows up here.
        EXPECT_LE(box->sizeHint().width(), box->width()) << box->text().toStdString();
    }
    PitOrderModel teams;
    Torvalo_PitOrder pitOrder(teams);
    // A push button needs room around its text too, so 8 pixels are added to the text width.
    for (const auto* button : pitOrder.findChildren<QPushButton*>())
        EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()) + 8, button->width())
            << button->text().toStdString();
}

// The stored placement comes back: a maximized window over its initial normal rectangle, a
// rectangle off every screen onto the primary one, a too small one (the initial normal
// rectangle too) at the minimum size.
TEST(Torvalo, StoredPlacementIsRestored)
{
    struct Case {
        std::vector<std::pair<const char*, const char*>> stored;
        bool maximized;
        QSize size;
        bool onScreen;
    };
    // 300000 lies far off any screen, and 9000 by 6000, stored as pixels times 15, is 600 by 400,
    // below the minimum.
    for (const Case& c : {Case{{{"WindowState", "2"}}, true, QSize(800, 600), true},
                          Case{{{"WindowLeft", "300000"}, {"WindowTop", "300000"}}, false, QSize(800, 600), true},
                          Case{{{"WindowWidth", "9000"}, {"WindowHeight", "6000"}}, false, QSize(800, 600), true}}) {
        ShellKit kit;
        for (const auto& [key, value] : c.stored)
            kit.settings.SaveSetting("Torvalo", "Settings", key, value);
        Torvalo& w = kit.window();
        w.startUp("");
        EXPECT_EQ(w.isMaximized(), c.maximized) << c.stored.front().first;
        // normalGeometry is the rectangle a maximized window returns to, so the size can be
        // checked alike in all cases.
        EXPECT_EQ(w.normalGeometry().size(), c.size) << c.stored.front().first;
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_TRUE(screen.intersects(w.normalGeometry())) << c.stored.front().first;
    }
}

TEST(Torvalo, CommandLineGameShowsTheRaceAtItsMove)
{
    ShellKit kit;
    Torvalo& w = kit.window();
    const std::string game = kit.fixtureGame(MoveWaitGame);
    // The path arrives in quotes, as on a command line; they must be gone from the current file
    // name.
    w.startUp("\"" + game + "\"");
    EXPECT_EQ(w.currentGameFile(), game);
    EXPECT_EQ(w.engine().currentStep(), "MOVE WAIT");
    for (const char* shown : {"DrawArea", "DrawAreaHScroll", "DrawAreaVScroll", "DriverCardFrm", "GameInfoFrm",
                              "MoveFrm", "GameLogBtn", "CurrStandBtn", "StartGridBtn", "StartGridGrid"})
        EXPECT_TRUE(child(w, shown)->isVisible()) << shown;
    EXPECT_EQ(child<QPushButton>(w, "CurrStandBtn")->text(), "Current Standings");
    EXPECT_EQ(static_cast<int>(child<QtSurfaceWidget>(w, "DrawArea")->surface().state().backColor),
              w.race().Track.TrackBackColor);
    // The track's extent gives the bars their ranges.
    EXPECT_NE(child<QScrollBar>(w, "DrawAreaHScroll")->maximum(), 5000);
    // Panels flush with the bottom, the view above them.
    QWidget* panel = child(w, "GameInfoFrm");
    // QRect::bottom() is y plus height minus 1, so 1 is added before comparing with a height.
    EXPECT_EQ(panel->geometry().bottom() + 1, w.centralWidget()->height());
    EXPECT_EQ(panel->height(), 137);
    EXPECT_LT(child(w, "DrawArea")->geometry().bottom(), panel->y());
}

// Closing the window: the save question while unsaved, then the window values by state.
TEST(Torvalo, ShutDownOffersToSaveAndKeepsTheWindowValues)
{
    enum class Answer { Saved, No, YesThenCancel, YesThenFailingSaveThenNo, YesThenSave };
    // Three states by five answers give 15 runs, each with its own kit so that no stored value
    // carries over.
    for (Qt::WindowState state : {Qt::WindowNoState, Qt::WindowMaximized, Qt::WindowMinimized}) {
        for (Answer answer : {Answer::Saved, Answer::No, Answer::YesThenCancel, Answer::YesThenFailingSaveThenNo,
                              Answer::YesThenSave}) {
            ShellKit kit;
            Torvalo& w = kit.window();
            w.startUp(kit.fixtureGame(MoveWaitGame));
            w.setWindowState(state);
            // Resuming the game logs its waiting row, which counts as a change.
            w.setUnsaved(answer != Answer::Saved);
            const std::string target = (kit.games() / "saved.tvo").string();
            switch (answer) {
            case Answer::Saved:
                break;
            case Answer::No:
                kit.messages.expect("Save Current Game", vbNo);
                break;
            case Answer::YesThenCancel:
                kit.messages.expect("Save Current Game", vbYes);
                // No file name means the player cancelled the file dialog. The close goes on
                // without a second question, and the window values are still written.
                kit.files.save(std::nullopt);
                break;
            case Answer::YesThenFailingSaveThenNo:
                // The folder does not exist, so the save fails. After the error box the question
                // returns, and No then ends it.
                kit.messages.expect("Save Current Game", vbYes)
                    .expect(GameFileSaveFailedTitle, vbOK)
                    .expect("Save Current Game", vbNo);
                kit.files.save((kit.games() / "no-such-folder" / "x.tvo").string());
                break;
            case Answer::YesThenSave:
                kit.messages.expect("Save Current Game", vbYes);
                kit.files.save(target);
                break;
            }
            w.close();
            const std::string what = "state " + std::to_string(state) + " answer " + std::to_string(int(answer));
            EXPECT_TRUE(kit.messages.failures().empty()) << what;
            EXPECT_TRUE(kit.files.done()) << what;
            EXPECT_EQ(std::filesystem::exists(target), answer == Answer::YesThenSave) << what;
            // A minimized window stores no state; normal is stored as 0 and maximized as 2. The
            // width is written for the normal state only.
            EXPECT_EQ(kit.stored("WindowState"),
                      state == Qt::WindowMinimized ? "<absent>" : (state == Qt::WindowMaximized ? "2" : "0"))
                << what;
            EXPECT_EQ(kit.stored("WindowWidth") != "<absent>", state == Qt::WindowNoState) << what;
            // 137 pixels, the panel's height at start, times 15 is 2055.
            EXPECT_EQ(kit.stored("GameInfoFrameHeight"), "2055") << what;
            EXPECT_EQ(kit.stored("Mode"), "Select") << what;
            EXPECT_EQ(kit.stored("Zoom"), "2.5") << what;
            if (answer == Answer::YesThenSave) {
                ASSERT_FALSE(kit.files.calls().empty());
                const FileDialogRequest& asked = kit.files.calls().front().request;
                EXPECT_EQ(asked.filterIndex, 2);
                EXPECT_EQ(asked.filters.size(), 2u);
                EXPECT_TRUE(asked.overwritePrompt);
                EXPECT_EQ(asked.defaultExtension, "tvo");
                // The dialog proposes the open game's own file.
                EXPECT_EQ(asked.fileName, kit.games() / MoveWaitGame);
            }
        }
    }
}

TEST(Torvalo, ShutDownRunsOnce)
{
    ShellKit kit;
    Torvalo& w = kit.window();
    w.startUp("");
    w.setUnsaved(true);
    // One answer is scripted and one call counted, so a second close that asked again would fail
    // the test.
    kit.messages.expect("Save Current Game", vbNo);
    w.close();
    w.close();
    EXPECT_EQ(kit.messages.calls().size(), 1u);
}

// A game file naming a missing class ends the program: with no game open nothing is asked,
// nothing is saved, the window values are written and the exit status is 1.
TEST(Torvalo, MissingClassEndsTheProgramWithoutSavingTheHalfLoadedGame)
{
    ShellKit kit;
    const std::string game = gameWithMissingClass(kit);
    const std::string before = readFileBytes(game).value();
    kit.messages.expect(ClassFileMissingTitle, vbOK);
    Torvalo& w = kit.window();
    w.startUp(game);
    EXPECT_TRUE(w.endedAfterFatalError());
    EXPECT_TRUE(kit.messages.failures().empty());
    EXPECT_EQ(kit.messages.calls().size(), 1u);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(kit.stored("WindowState"), "0");
    EXPECT_EQ(readFileBytes(game).value(), before);
    // The folder holds the fixture copy and the altered copy, so a count of 2 shows that nothing
    // was added.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(kit.games()), {}), 2) << "no file written";
}

TEST(Torvalo, MissingClassAsksFirstForTheCurrentUnsavedGame)
{
    ShellKit kit;
    Torvalo& w = kit.window();
    w.startUp(kit.fixtureGame(MoveWaitGame));
    w.setUnsaved(true);
    const std::string missing = gameWithMissingClass(kit);
    // The order matters: the class message comes first, then the save question for the game still
    // open.
    kit.messages.expect(ClassFileMissingTitle, vbOK).expect("Save Current Game", vbNo);
    EXPECT_EQ(w.openGame(missing), GameFileOpenResult::ClassRefused);
    EXPECT_TRUE(w.endedAfterFatalError());
    EXPECT_TRUE(kit.messages.failures().empty());
    EXPECT_EQ(w.engine().currentStep(), "MOVE WAIT") << "the current game stays whole";
}

TEST(Torvalo, SplitterDragGrowsThePanelAndTheNextStartKeepsIt)
{
    ShellKit kit;
    Torvalo& w = kit.window();
    w.startUp(kit.fixtureGame(MoveWaitGame));
    // Marked as saved so that the close further down asks nothing.
    w.setUnsaved(false);
    // At the smallest window the view is below the height from which it may shrink.
    w.resize(1000, 800);
    QWidget* view = child(w, "DrawArea");
    const int bottom = view->height();
    // Hovering 3 pixels above the view's lower edge, with no button down, already puts the layout
    // into its resizing state, ahead of the press.
    mouse(view, QEvent::MouseMove, bottom - 3, Qt::NoButton, Qt::NoButton);
    EXPECT_TRUE(w.layout().resizing());
    mouse(view, QEvent::MouseButtonPress, bottom - 3, Qt::LeftButton, Qt::LeftButton);
    mouse(view, QEvent::MouseMove, bottom - 63, Qt::NoButton, Qt::LeftButton);
    mouse(view, QEvent::MouseButtonRelease, bottom - 63, Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(w.layout().resizing());
    // The panel's top follows the mouse (its bar and a small gap above it); its bottom stays.
    QWidget* panel = child(w, "GameInfoFrm");
    // The drag went 60 pixels up, to bottom - 63 in the view. The panel's top lies 2 pixels below
    // that point, and the rest of the central widget's height is the panel.
    const int grown = w.centralWidget()->height() - 2 - (bottom - 63);
    EXPECT_EQ(panel->height(), grown);
    EXPECT_EQ(panel->geometry().bottom() + 1, w.centralWidget()->height());
    w.close();
    EXPECT_EQ(kit.stored("GameInfoFrameHeight"), std::to_string(grown * 15));
    // Destroys the window, so w must not be used from here on. The next window() call builds a new
    // one on the same settings, which has to turn the stored height back into pixels.
    kit.closeWindow();
    Torvalo& again = kit.window();
    again.startUp("");
    EXPECT_EQ(again.layout().panelHeight(), grown);
}

} // namespace
} // namespace tvo::test
