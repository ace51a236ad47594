/*
 * Checks how key presses become game commands, first as a plain mapping from a Qt key event to a
 * command code, then through the real window. The window tests open a game whose current step is
 * the wait for a move, send key events to child widgets and read the result from the engine, the
 * labels, the log and the visible page. A handler that fills in and closes a dialog is handed to
 * onNextModal before the key or call that opens the dialog.
 */
#include "ShellTestKit.h"

#include "game/log/QtInfoPages.h"
#include "game/shell/TorvaloKeys.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace tvo::test {
namespace {

TEST(WindowKeys, QtKeysGiveTheCommandsCodes)
{
    // An empty code means the key belongs to no command, as with F5.
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        quint32 scanCode;
        std::optional<int> code;
    };
    const Case cases[] = {
        {Qt::Key_Plus, Qt::KeypadModifier, 0, KeyCode::NumpadAdd},
        {Qt::Key_Minus, Qt::KeypadModifier, 0, KeyCode::NumpadSubtract},
        {Qt::Key_Equal, Qt::NoModifier, 0, KeyCode::Plus},
        {Qt::Key_Plus, Qt::ShiftModifier, 0, KeyCode::Plus},
        {Qt::Key_Minus, Qt::NoModifier, 0, KeyCode::Minus},
        {Qt::Key_8, Qt::KeypadModifier, 0, KeyCode::Numpad0 + 8},
        {Qt::Key_Down, Qt::KeypadModifier, 0, KeyCode::Numpad0 + 2},  // Num Lock off
        {Qt::Key_Left, Qt::KeypadModifier, 0, KeyCode::Numpad0 + 4},
        {Qt::Key_Left, Qt::NoModifier, 0, KeyCode::Left},
        {Qt::Key_Enter, Qt::KeypadModifier, 0, KeyCode::Enter},
        {Qt::Key_Return, Qt::NoModifier, 0, KeyCode::Enter},
        {Qt::Key_3, Qt::NoModifier, 0, KeyCode::Digit0 + 3},
        {Qt::Key_Eacute, Qt::NoModifier, 11, KeyCode::Digit0 + 2}, // a layout whose digit row types symbols
        {Qt::Key_D, Qt::ShiftModifier, 40, KeyCode::D},
        {Qt::Key_Space, Qt::NoModifier, 65, KeyCode::Space},
        {Qt::Key_F5, Qt::NoModifier, 71, std::nullopt},
    };
    for (const Case& c : cases) {
        // The scan code matters where the key alone says too little: Key_Eacute with scan code 11
        // must still give Digit0 + 2. Rows with scan code 0 must be decided by key and modifiers
        // alone.
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.scanCode, 0, 0);
        EXPECT_EQ(commandKeyCode(event), c.code) << c.key;
    }
    EXPECT_EQ(commandShiftBits(Qt::ShiftModifier | Qt::AltModifier), ShiftBit | AltBit);
    // The keypad modifier adds no bit of its own, so Ctrl with keypad gives just CtrlBit.
    EXPECT_EQ(commandShiftBits(Qt::ControlModifier | Qt::KeypadModifier), CtrlBit);
}

bool pageShown(Torvalo& w, const char* grid) { return w.findChild<QWidget*>(QString::fromLatin1(grid))->isVisible(); }

struct MoveWait {
    MoveWait()
    {
        w.startUp("");
        w.openGame(kit.fixtureGame(MoveWaitGame));
        w.show();
        QApplication::setActiveWindow(&w);
        EXPECT_EQ(w.engine().currentStep(), "MOVE WAIT");
    }
    // Must stay declared before w: members are initialised in declaration order, and w is bound to
    // the window that kit supplies.
    ShellKit kit;
    Torvalo& w = kit.window();
};

TEST(WindowKeys, ShiftDOverridesTheRollWithAWholeNumberAndLogsTheCheatEitherWay)
{
    struct Case {
        const char* typed;
        // -1 stands for "the roll stays as it was", since the old value is known only once the
        // game is open.
        int expected;
    };
    for (const Case c : {Case{"12", 12}, Case{"abc", -1}, Case{"40000", -1}}) {
        MoveWait g;
        const int before = g.w.engine().controls().RemainingMove;
        onNextModal([&](QWidget& cheat) {
            EXPECT_EQ(cheat.windowTitle(), "Testing/Debug Cheat");
            EXPECT_EQ(cheat.findChild<QLineEdit*>(QStringLiteral("CheatTxt"))->text().toInt(), before);
            cheat.findChild<QLineEdit*>(QStringLiteral("CheatTxt"))->setText(QString::fromLatin1(c.typed));
            cheat.findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
        });
        // The key goes to the drawing area, not to the window itself, so the test also covers the
        // path from a child widget up to the window.
        QTest::keyClick(g.w.findChild<QWidget*>(QStringLiteral("DrawArea")), Qt::Key_D, Qt::ShiftModifier);
        const int expected = c.expected < 0 ? before : c.expected;
        EXPECT_EQ(g.w.engine().controls().RemainingMove, expected) << c.typed;
        EXPECT_EQ(g.w.findChild<QLabel*>(QStringLiteral("DieRollLbl"))->text().toInt(), expected) << c.typed;
        EXPECT_EQ(g.w.race().Snapshot.Move, expected) << c.typed;
        // Checked for refused input too: "abc" leaves the move alone but still ends the log with
        // the red cheat row.
        const GameLogRow last = g.w.logPort().rows().back();
        EXPECT_TRUE(last.Text.ends_with("has cheated!")) << last.Text;
        EXPECT_EQ(last.CellForeColor, GameLogColor::Red);
    }
}

TEST(WindowKeys, AKeyThatRanACommandStopsAtTheWindowAndDialogsKeepTheirKeys)
{
    MoveWait g;
    auto* button = g.w.findChild<QPushButton*>(QStringLiteral("GameLogBtn"));
    ASSERT_TRUE(button);
    // Puts another page in front first, so that the starting grid seen below is the work of the S
    // key.
    g.w.infoPages().ShowCurrStand();
    button->setFocus();
    QTest::keyClick(button, Qt::Key_S);
    EXPECT_TRUE(pageShown(g.w, "StartGridGrid")) << "S shows the starting grid";
    // Taken before the dialog opens; cancelling the comment must leave the number of log rows
    // unchanged.
    const std::size_t rows = g.w.logPort().rows().size();
    onNextModal([&](QWidget& comment) {
        auto* text = comment.findChild<QLineEdit*>(QStringLiteral("DriverCommTxt"));
        // G typed without a modifier switches to the game log at the end of this test, so a key
        // leaking out of the dialog would change the page.
        QTest::keyClicks(text, QStringLiteral("G C"));
        EXPECT_EQ(text->text(), "G C");
        EXPECT_TRUE(pageShown(g.w, "StartGridGrid")) << "the dialog's keys stay the dialog's";
        comment.findChild<QPushButton*>(QStringLiteral("CancelBtn"))->click();
    });
    g.w.askDriverComment(false);
    EXPECT_EQ(g.w.logPort().rows().size(), rows);
    QTest::keyClick(button, Qt::Key_G, Qt::AltModifier);
    EXPECT_TRUE(pageShown(g.w, "StartGridGrid")) << "Alt+G is the menu's";
    QTest::keyClick(button, Qt::Key_G);
    EXPECT_TRUE(pageShown(g.w, "GameLogGrid"));
}

} // namespace
} // namespace tvo::test
