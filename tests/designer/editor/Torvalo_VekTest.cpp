/*
 * Runs the designer's main window against in-memory settings, scripted message boxes and file
 * dialogs, and timers fired by hand. A test gets a loaded but hidden window from `start`, usually
 * fires the splash timer to show it, then triggers actions by name. Results are read from the
 * widgets, the editor's state and the settings store. The store belongs to the fixture and
 * outlives each window, so a second `start` in one test sees what the first window saved.
 */
#include "designer/editor/Torvalo_Vek.h"

#include "designer/editor/Torvalo_VekAbout.h"
#include "designer/editor/Torvalo_VekSplash.h"
#include "platform/ManualTimerFactory.h"
#include "platform/MemorySettingsStore.h"
#include "platform/QtTestApp.h"
#include "platform/ScriptedFileDialog.h"
#include "platform/ScriptedMessageBox.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace tvo {
namespace {

struct DesignerWindow : ::testing::Test {
    // Qt widgets need an application object, and the windows are created later, inside the tests.
    DesignerWindow() { test::qtTestApp(); }

    // Loads the window without showing it; the splash timer does that.
    std::unique_ptr<Torvalo_Vek> start(const std::string& commandLine = "")
    {
        auto window = std::make_unique<Torvalo_Vek>(
            Torvalo_Vek::Services{settings, messages, timers, dialogs, std::filesystem::path(::testing::TempDir())});
        window->Load(commandLine);
        return window;
    }
    std::string stored(const std::string& key) const
    {
        return settings.GetSetting("Torvalo Vek", "Settings", key, "<none>");
    }

    MemorySettingsStore settings;
    ScriptedMessageBox messages;
    ManualTimerFactory timers;
    ScriptedFileDialog dialogs;
};

// Counts actions by their own visible flag, so it works while the window itself is still hidden.
int visibleActions(const QToolBar& bar)
{
    int count = 0;
    for (const QAction* action : bar.actions())
        count += action->isVisible() ? 1 : 0;
    return count;
}

TEST_F(DesignerWindow, BeforeTheFirstTrackOnlyTheNewAndLoadButtonsShow)
{
    // No track exists yet, so the toolbars hold their full set of actions but most are hidden, and
    // both save items are disabled.
    auto window = start();
    EXPECT_EQ(window->windowTitle(), "Torvalo Track Designer");
    EXPECT_EQ(window->vekToolbar()->actions().size(), 35);
    EXPECT_EQ(window->vekPolyToolbar()->actions().size(), 15 + 12);
    EXPECT_EQ(visibleActions(*window->vekToolbar()), 3);
    EXPECT_TRUE(window->action("LoadTrack")->isVisible());
    EXPECT_EQ(visibleActions(*window->vekPolyToolbar()), 0);
    EXPECT_FALSE(window->action("MnuSave")->isEnabled());
    EXPECT_FALSE(window->action("MnuSaveAs")->isEnabled());
    EXPECT_TRUE(window->action("TranslateView")->isChecked());
    EXPECT_FALSE(window->action("RotateSpace")->isChecked());
    EXPECT_EQ(window->panel("Mode")->text(), "Translate View");
    QStringList menus;
    for (const QAction* menu : window->menuBar()->actions())
        menus << menu->text();
    EXPECT_EQ(menus, QStringList({"&File", "&Tools", "&Options", "&Help"}));
    EXPECT_NE(window->popupMenu("MnuVertex"), nullptr);
    EXPECT_EQ(window->action("MnuDeleteVtx")->text(), "Delete Vertex");
}

TEST_F(DesignerWindow, TheSplashShowsTheVersionAndOnClosingShowsTheWindow)
{
    auto window = start();
    ASSERT_NE(window->splash(), nullptr);
    EXPECT_EQ(window->splash()->versionLabel()->text(), "Version 1.4.4");
    EXPECT_FALSE(window->isVisible());
    // Firing the timer stands for the splash closing. With no stored size the window opens at 800
    // × 600.
    timers.fire("SplashTimer");
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->size(), QSize(800, 600));
}

TEST_F(DesignerWindow, ActivationPressesTheMediumGridButKeepsTheFineSteps)
{
    auto window = start();
    window->action("GridFine")->trigger();
    EXPECT_EQ(window->panel("Grid")->text(), "Fine Grid ");
    // Activation changes which grid button is pressed but leaves the step and the status text
    // alone. The button and the step therefore disagree afterwards, and this test pins that down.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(window.get(), &activate);
    EXPECT_TRUE(window->action("GridMedium")->isChecked());
    EXPECT_FALSE(window->action("GridFine")->isChecked());
    EXPECT_EQ(window->editor().state().GridStep, 5.0f);
    EXPECT_EQ(window->panel("Grid")->text(), "Fine Grid ");
}

TEST_F(DesignerWindow, TheWindowKeepsItsMinimumSize)
{
    auto window = start();
    timers.fire("SplashTimer");
    // Both dimensions are below the minimum, so each is raised separately: 600 to 800 and 400 to
    // 560.
    window->resize(600, 400);
    EXPECT_EQ(window->size(), QSize(800, 560));
}

TEST_F(DesignerWindow, OptionsItemsReachTheEditorAndClosingStoresThem)
{
    {
        // The inner block destroys the first window before the settings are read and a second
        // window is started.
        auto window = start();
        timers.fire("SplashTimer");
        // The option starts checked, so one trigger turns it off.
        window->action("MnuDrawWorldCOR")->trigger();
        EXPECT_FALSE(window->action("MnuDrawWorldCOR")->isChecked());
        window->action("MnuDrawFullDetail")->trigger();
        EXPECT_EQ(window->action("MnuDrawFullDetail")->text(), "Draw Wireframe");
        // The detail items exclude one another, so checking item 3 clears item 2.
        window->action("MnuDetail(3)")->trigger();
        EXPECT_TRUE(window->action("MnuDetail(3)")->isChecked());
        EXPECT_FALSE(window->action("MnuDetail(2)")->isChecked());
        window->resize(900, 650);
        window->move(30, 40);
        window->action("MnuExit")->trigger();
    }
    EXPECT_EQ(stored("DrawWorldCOR"), "False");
    // Sizes and positions are stored at fifteen units per pixel: 900 × 15 = 13500, 650 × 15 = 9750
    // and 30 × 15 = 450. Loading has to divide by the same factor to restore the window.
    EXPECT_EQ(stored("WindowWidth"), "13500");
    EXPECT_EQ(stored("WindowHeight"), "9750");
    EXPECT_EQ(stored("WindowLeft"), "450");
    EXPECT_EQ(stored("WindowState"), "0");
    auto again = start();
    EXPECT_FALSE(again->action("MnuDrawWorldCOR")->isChecked());
    // This option was not touched, so it comes back checked.
    EXPECT_TRUE(again->action("MnuDrawFlags")->isChecked());
    EXPECT_EQ(again->size(), QSize(900, 650));
    EXPECT_EQ(again->pos(), QPoint(30, 40));
}

TEST_F(DesignerWindow, AWindowClosedMaximizedStartsMaximizedAndKeepsItsNormalBounds)
{
    // Stored state 2 means maximized, while 0 is a normal window.
    settings.SaveSetting("Torvalo Vek", "Settings", "WindowState", "2");
    settings.SaveSetting("Torvalo Vek", "Settings", "WindowWidth", "13500");
    auto window = start();
    timers.fire("SplashTimer");
    EXPECT_TRUE(window->isMaximized());
    window->close();
    EXPECT_EQ(stored("WindowState"), "2");
    // Closing while maximized writes the state but not the bounds. The width is still the seeded
    // value and the left position was never stored, so the full-screen size cannot replace the
    // normal one.
    EXPECT_EQ(stored("WindowWidth"), "13500");
    EXPECT_EQ(stored("WindowLeft"), "<none>");
}

TEST_F(DesignerWindow, AboutNamesTheProgramAndItsVersion)
{
    auto window = start();
    timers.fire("SplashTimer");
    Torvalo_VekAbout about(window.get());
    EXPECT_EQ(about.windowTitle(), "About Torvalo Track Designer");
    EXPECT_EQ(about.aboutText(0)->text(), "Torvalo Track Designer");
    EXPECT_TRUE(about.aboutText(0)->font().bold());
    EXPECT_EQ(about.aboutText(2)->text(), "Version 1.4.4");
    // `exec` blocks, so the mouse press is queued beforehand and delivered from the dialog's event
    // loop. Pressing on one of the text labels closes the dialog as accepted.
    QTimer::singleShot(0, &about, [&about] {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(about.aboutText(1), &press);
    });
    EXPECT_EQ(about.exec(), QDialog::Accepted);
}

} // namespace
} // namespace tvo

namespace tvo {
namespace {

TEST_F(DesignerWindow, PolygonMenusColourItemsAndTheDetailComboReachTheEditor)
{
    auto window = start();
    window->action("MnuNew3")->trigger();
    window->action("PolyMode")->trigger();
    TrackEditor& editor = window->editor();
    auto* detail = qobject_cast<QComboBox*>(window->panelControl("PolyDetailCombo"));
    ASSERT_NE(detail, nullptr);
    // The combo's position is not the detail value itself: index 2 gives the new polygon detail 4.
    detail->setCurrentIndex(2);
    // The calls pass (100, 100), (900, 700) and (900, 700) again, so the third repeats the second
    // point. Together they make one polygon.
    for (const float x : {100.0f, 900.0f, 900.0f})
        editor.AddPolyVertex(x, x == 100.0f ? 100.0f : 700.0f);
    // A reference into the editor's model, so the later checks see each change without fetching
    // the list again.
    const std::vector<BackgroundPolygon>& polygons = editor.model().BackgroundPolygons;
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0].Detail, 4);
    window->action("MnuDupPoly")->trigger();
    ASSERT_EQ(polygons.size(), 2u);
    // The duplicate is the current polygon now, so both colours go to `polygons[1]`. The items are
    // picked by position, so reordering the colour menu would break these lines.
    window->action("PolyFillcolor")->menu()->actions().at(2)->trigger(); // "Roads"
    window->action("PolyOutline")->menu()->actions().at(8)->trigger();   // "Sand (Beach)"
    EXPECT_EQ(polygons[1].Color, (std::array<int, 2>{0x52C6E2, 0x8C8C8C}));
    // Must return while the menu is still open, or the visibility check after it could not pass.
    window->popUpMenu("MnuVertex");
    EXPECT_TRUE(window->popupMenu("MnuVertex")->isVisible());
    window->popupMenu("MnuVertex")->close();
    window->action("MnuAddVtx")->trigger();
    EXPECT_EQ(polygons[1].Vtxs.size(), 4u);
    // The answer has to be scripted before the action asks its question.
    messages.expect("Delete Polygon", vbYes);
    window->action("MnuDeletePoly")->trigger();
    EXPECT_EQ(polygons.size(), 1u);
    window->action("MnuCreateOutline")->trigger(); // the template's lanes run straight
    EXPECT_EQ(polygons.size(), 1u);
}

} // namespace
} // namespace tvo
