/*
 * Checks where key presses go in the designer window: to a panel box, a modal dialog or the
 * drawing area. Keys are sent to real widgets, and the results are read from the editor's state
 * and the current space. Some keys act twice on purpose, as text in the position box and as an
 * editor command, while keys typed in a dialog must not reach the editor.
 */
#include "designer/editor/Torvalo_Vek.h"

#include "platform/ManualTimerFactory.h"
#include "platform/MemorySettingsStore.h"
#include "platform/QtTestApp.h"
#include "platform/ScriptedFileDialog.h"
#include "platform/ScriptedMessageBox.h"
#include "track/SpaceSymbol.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace tvo {
namespace {

// The designer window on a new 3-lane track, shown and active.
struct DesignerKeys : ::testing::Test {
    // The track comes before `show`, so the window appears with a current space. It is then made
    // active because Qt gives the keyboard focus to widgets of the active window.
    DesignerKeys()
    {
        window->Load("");
        window->editor().newTrack(false);
        window->show();
        QApplication::setActiveWindow(window.get());
    }
    // Needs a track with a valid current space, since the lookup result is dereferenced unchecked.
    const Space& current() { return *editor().model().spaceAt(editor().state().CurrLane, editor().state().CurrSpace); }
    TrackEditor& editor() { return window->editor(); }

    const bool appReady = (test::qtTestApp(), true);
    MemorySettingsStore settings;
    ScriptedMessageBox messages;
    ManualTimerFactory timers;
    ScriptedFileDialog dialogs;
    // Declared last, so the window is built after the application and the services and destroyed
    // before them.
    std::unique_ptr<Torvalo_Vek> window = std::make_unique<Torvalo_Vek>(
        Torvalo_Vek::Services{settings, messages, timers, dialogs, std::filesystem::path(::testing::TempDir())});
};

TEST_F(DesignerKeys, AKeyTypedIntoThePositionBoxRunsItsCommandOnceAndIsTyped)
{
    auto* position = qobject_cast<QLineEdit*>(window->panelControl("SpacePosTxt"));
    ASSERT_NE(position, nullptr);
    position->setText("12.5");
    position->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(position->selectedText(), "12.5");

    // The whole text is selected, so the typed minus replaces "12.5". The same key zooms out one
    // step, from 2.5 to 2.25, and a second run of the command would go further.
    QTest::keyClick(position, Qt::Key_Minus);
    EXPECT_EQ(position->text(), "-");
    EXPECT_FLOAT_EQ(editor().state().ViewZoom, 2.25f);

    // The box leaves Return to its parents, which must not add a second space.
    const int space = editor().state().CurrSpace;
    QTest::keyClick(position, Qt::Key_Return);
    EXPECT_EQ(editor().state().CurrSpace, space + 1);
    QTest::keyClick(position, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_FLOAT_EQ(editor().state().ViewZoom, 2.5f);
}

TEST_F(DesignerKeys, KeysTypedIntoADialogStayThere)
{
    QString typed;
    // Queued before the dialog opens, because `ShowTrackInfoForm` does not return until it is
    // closed. The lambda runs in the dialog's own event loop, and its Cancel click ends the wait.
    QTimer::singleShot(0, window.get(), [&typed] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        auto* name = dialog->findChild<QLineEdit*>("TrackInfoTxt0");
        name->clear();
        QTest::keyClicks(name, "H=");
        typed = name->text();
        dialog->findChild<QPushButton*>("CancelBtn")->click();
    });
    editor().ShowTrackInfoForm();
    EXPECT_EQ(typed, "H=");
    EXPECT_NE(current().Symbol, SpaceSymbol::ArrowHeavy);
    EXPECT_FLOAT_EQ(editor().state().ViewZoom, 2.5f);

    // The same key on the drawing area does set the symbol, which shows that the dialog kept it
    // from the editor earlier.
    QTest::keyClick(window->drawArea(), Qt::Key_H);
    EXPECT_EQ(current().Symbol, SpaceSymbol::ArrowHeavy);
}

// The letter keys work on the drawing: a shown track and a click give the drawing area the
// focus, so that P does not also pick the symbol combo's "Pit lane" item for the current space.
TEST_F(DesignerKeys, TheDrawingAreaHoldsTheFocusForTheLetterKeys)
{
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), window->drawArea());
    const int symbol = current().Symbol;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P);
    EXPECT_EQ(editor().state().PrimarySpace, editor().state().CurrLane * 1000 + editor().state().CurrSpace);
    EXPECT_EQ(current().Symbol, symbol);

    // Moves the focus away first, so that the click has to bring it back.
    window->panelControl("SpacePropCombo")->setFocus();
    QTest::mouseClick(window->drawArea(), Qt::LeftButton, {}, window->drawArea()->rect().center());
    EXPECT_EQ(QApplication::focusWidget(), window->drawArea());
}

} // namespace
} // namespace tvo
