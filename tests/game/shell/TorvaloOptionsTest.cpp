/*
 * Exercises the options dialog as part of a running window: its layout, the moment a change takes
 * effect, what is stored, and which view settings are applied after it closes. Showing the dialog
 * blocks, so the tests first queue their actions with whileOpen and then open it; the queued code
 * also presses OK, without which the call would not return. Settings live in the kit's memory
 * store, where a second window finds them again.
 */
#include "ShellTestKit.h"

#include "game/shell/Torvalo_Options.h"
#include "platform/QtSurfaceWidget.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>

namespace tvo::test {
namespace {

// Looks through the whole tree below the parent. A missing name records a failure but still gives
// null, so callers that use the result directly need a name that exists.
template <typename W = QWidget>
W* child(QObject& parent, const QString& name)
{
    W* found = parent.findChild<W*>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
}

// Runs `inside` while the modal dialog is open, then presses OK.
void whileOpen(Torvalo_Options& dialog, std::function<void()> inside)
{
    // The zero timer fires only when an event loop runs, which here is the dialog's own. With the
    // dialog as context, Qt drops the call if the dialog is destroyed first. Whatever the callable
    // captures by reference must live until the dialog closes.
    QTimer::singleShot(0, &dialog, [&dialog, inside = std::move(inside)] {
        inside();
        child<QPushButton>(dialog, "OKBtn")->click();
    });
}

class TorvaloOptionsTest : public ::testing::Test {
protected:
    TorvaloOptionsTest() { window.startUp(""); }
    Torvalo_Options& dialog() { return window.optionsDialog(); }
    QCheckBox* box(const QString& name) { return child<QCheckBox>(dialog(), name); }

    // The kit has to be declared before the window, which is taken from it; the constructor body
    // then starts that window without a game.
    ShellKit kit;
    Torvalo& window = kit.window();
};

TEST_F(TorvaloOptionsTest, TabsAndControlsAsTheDialogShowsThem)
{
    QTabWidget* tabs = dialog().tabs();
    ASSERT_EQ(tabs->count(), 5);
    const char* captions[] = {"View", "Game", "E-Mail", "Game Log", "Current Standings"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(tabs->tabText(i), captions[i]);
    EXPECT_EQ(tabs->tabToolTip(2), "Set options for E-Mail gameplay");
    EXPECT_EQ(dialog().windowTitle(), "Options");
    EXPECT_FALSE(dialog().windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(child<QPushButton>(dialog(), "OKBtn")->isDefault());
    // The Game Log tab holds both frames; box 1 is there but hidden.
    QWidget* logTab = tabs->widget(3);
    EXPECT_NE(logTab->findChild<QGroupBox*>("OptionsFrm(3)"), nullptr);
    EXPECT_NE(logTab->findChild<QGroupBox*>("OptionsFrm(5)"), nullptr);
    for (int i = 0; i < GameLogOptionCount; ++i)
        EXPECT_EQ(box(QStringLiteral("GameLogOptionChk(%1)").arg(i))->isHidden(), i == 1) << i;
    EXPECT_EQ(box("GameLogOptionChk(29)")->text(), "Standard/\"Color\" Comments");
    EXPECT_EQ(box("GameLogOptionChk(8)")->toolTip(), "Show the results of each car's engine damagerolls");
    EXPECT_EQ(box("CurrStandOptionChk(9)")->text(), "Current Position vs. Last ");
    EXPECT_EQ(child<QRadioButton>(dialog(), "InfoColorRdo(1)")->text(), "\"Color\" Info Comments");
    EXPECT_TRUE(child<QRadioButton>(dialog(), "InfoColorRdo(1)")->isChecked());
    EXPECT_EQ(child<QComboBox>(dialog(), "TrackDetailCombo")->currentText(), "Medium");
    EXPECT_EQ(child<QLineEdit>(dialog(), "AutoCheckMailTxt")->text(), "0");
}

// The controls are the live options: a change reaches every reader at once, OK stores it.
TEST_F(TorvaloOptionsTest, ChangesAreLiveAndOkStoresThem)
{
    whileOpen(dialog(), [this] {
        box("WarnOvershootChk")->setChecked(false);
        EXPECT_FALSE(window.engineOptions().WarnOvershootChk);
        box("GameLogOptionChk(29)")->setChecked(false);
        EXPECT_FALSE(window.engineOptions().CommentsShown);
        box("UseMetricChk")->setChecked(true);
        // 1.6093 turns miles into kilometres; the race's factor changes as soon as the box is
        // ticked, before OK.
        EXPECT_FLOAT_EQ(window.race().SpeedFactor, 1.6093f);
        child<QRadioButton>(dialog(), "InfoColorRdo(0)")->setChecked(true);
        EXPECT_TRUE(window.engineOptions().StandardInfoComments);
        box("AutoCheckMailChk")->setChecked(true);
        // The box may be left empty while the dialog is open; OK replaces that with 5, in both the
        // store and the text box.
        child<QLineEdit>(dialog(), "AutoCheckMailTxt")->clear();
        EXPECT_EQ(kit.stored("WarnOvershoot"), "<absent>") << "nothing is stored before OK";
    });
    window.ShowOptions();
    EXPECT_EQ(kit.stored("WarnOvershoot"), "0");
    EXPECT_EQ(kit.stored("UseMetric"), "1");
    EXPECT_EQ(kit.stored("AutoMailCheckInterval"), "5");
    EXPECT_EQ(child<QLineEdit>(dialog(), "AutoCheckMailTxt")->text(), "5");
    EXPECT_EQ(kit.stored("Standard/\"Color\" Comments", "Settings\\GameLog"), "0");
    EXPECT_EQ(kit.stored("StandardOrColor", "Settings\\GameLog"), "True");
    EXPECT_TRUE(kit.timers.isRunning("CheckMailTmr"));
    // The timer ticks every 60000 ms, one minute, although the stored interval is 5, so the
    // interval is not the timer's period.
    EXPECT_EQ(kit.timers.timer("CheckMailTmr").interval(), 60000);
}

// The e-mail controls always follow "Enable E-Mail Gaming"; the mail check runs while its own
// box is checked, whatever that box says.
TEST_F(TorvaloOptionsTest, EMailControlsFollowTheEnableBox)
{
    const QStringList controls = {"ShowMessageChk", "AutoMailChk", "AutoCheckMailChk", "AutoCheckMailTxt",
                                  "AutoCheckMailLbl"};
    whileOpen(dialog(), [&] {
        box("AutoCheckMailChk")->setChecked(true);
        box("EnableEMailChk")->setChecked(false);
        for (const QString& name : controls)
            EXPECT_FALSE(child(dialog(), name)->isEnabled()) << name.toStdString();
        // Disabling the box leaves its tick alone, which is why the mail check keeps running
        // below.
        EXPECT_TRUE(box("AutoCheckMailChk")->isChecked());
    });
    window.ShowOptions();
    EXPECT_TRUE(kit.timers.isRunning("CheckMailTmr"));
    // Stored off, the controls come up disabled at the next start.
    kit.closeWindow();
    // The kit builds a new window on the same settings store, so this reads back what OK wrote.
    // The fixture's window reference, and dialog() with it, must not be used after this point.
    Torvalo& again = kit.window();
    again.startUp("");
    for (const QString& name : controls)
        EXPECT_FALSE(child(again.optionsDialog(), name)->isEnabled()) << name.toStdString();
    EXPECT_TRUE(kit.timers.isRunning("CheckMailTmr"));
}

TEST_F(TorvaloOptionsTest, OnlyOkClosesTheDialog)
{
    whileOpen(dialog(), [this] {
        // Escape normally rejects a QDialog and close() hides it; here both must be ignored,
        // leaving OK as the way out.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&dialog(), &escape);
        dialog().close();
        EXPECT_TRUE(dialog().isVisible());
    });
    window.ShowOptions();
    EXPECT_FALSE(dialog().isVisible());
}

// The dialog keeps its current tab between openings: 0 at first, then 4 as the previous run left
// it. A request for a certain tab overrides that, here index 3 for the Game Log.
TEST_F(TorvaloOptionsTest, OpensOnViewThenOnTheLastTab)
{
    whileOpen(dialog(), [this] {
        EXPECT_EQ(dialog().tabs()->currentIndex(), 0);
        dialog().tabs()->setCurrentIndex(4);
    });
    window.ShowOptions();
    whileOpen(dialog(), [this] { EXPECT_EQ(dialog().tabs()->currentIndex(), 4); });
    window.ShowOptions();
    whileOpen(dialog(), [this] { EXPECT_EQ(dialog().tabs()->currentIndex(), 3); });
    window.showOptionsTab(Torvalo_Options::GameLogTab);
}

// After OK, ShowOptions applies the view options: the bars and the view's background.
TEST_F(TorvaloOptionsTest, ShowOptionsAppliesScrollBarsAndBackground)
{
    ASSERT_EQ(window.openGame(kit.fixtureGame("round3-move-wait.tvo")), GameFileOpenResult::Opened);
    QWidget* view = child(window, "DrawArea");
    const int withBars = view->width();
    whileOpen(dialog(), [this] {
        box("ScrollBarChk")->setChecked(false);
        child<QComboBox>(dialog(), "TrackDetailCombo")->setCurrentIndex(0);
    });
    window.ShowOptions();
    EXPECT_FALSE(child(window, "DrawAreaHScroll")->isVisible());
    EXPECT_FALSE(child(window, "DrawAreaVScroll")->isVisible());
    EXPECT_EQ(view->width(), window.centralWidget()->width());
    EXPECT_GT(view->width(), withBars);
    auto* surface = static_cast<QtSurfaceWidget*>(view);
    EXPECT_EQ(surface->surface().state().backColor, 0xFFFFFFu);
    // Entry 0 of the detail list gave a white background; entry 3 brings back the track's own
    // colour.
    whileOpen(dialog(), [this] { child<QComboBox>(dialog(), "TrackDetailCombo")->setCurrentIndex(3); });
    window.ShowOptions();
    EXPECT_EQ(static_cast<int>(surface->surface().state().backColor), window.race().Track.TrackBackColor);
    // From a pop-up's Display Options nothing is applied afterwards.
    whileOpen(dialog(), [this] { box("ScrollBarChk")->setChecked(true); });
    window.showOptionsTab(Torvalo_Options::GameLogTab);
    EXPECT_FALSE(child(window, "DrawAreaHScroll")->isVisible());
}

} // namespace
} // namespace tvo::test
