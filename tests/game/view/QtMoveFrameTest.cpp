/*
 * Tests the move buttons' frame with mouse clicks on a shown window and the kit's engine behind
 * it. A click reaches the engine, the frame emits engineCalled, and the kit answers by mirroring
 * the engine's controls back into the frame, which then enables, hides and focuses its parts. A
 * change made to the engine without a click needs a mirror call by hand before the frame is looked
 * at.
 */
#include "game/view/QtMoveFrame.h"

#include "platform/QtTestApp.h"
#include "support/MoveKit.h"
#include "track/LocationCode.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace tvo {
namespace {

using K = test::MoveKit;

// Stands first among FrameKit's bases because bases are constructed before members: Qt needs the
// application object before the first QWidget exists.
struct WithApp {
    WithApp() { test::qtTestApp(); }
};

// The frame on a window of its own, mirrored after every click as the game window does.
struct FrameKit : WithApp, test::MoveKit {
    FrameKit()
    {
        window.resize(300, 300);
        // The window is the parent and deletes the frame. Members are destroyed before base
        // classes, so MoveKit's engine outlives both.
        frame = new QtMoveFrame(*engine, &window);
        QObject::connect(frame, &QtMoveFrame::engineCalled, frame, [this] { frame->mirror(engine->controls()); });
        window.show();
        window.activateWindow();
        // A widget has the focus only while its window is active, so the hasFocus check further
        // down depends on this wait.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // Puts car 0 on the space and starts its move. No button was clicked, so the mirroring is done
    // here.
    void begin(int location, int roll)
    {
        place(0, location);
        startMove(0, roll);
        frame->mirror(engine->controls());
    }
    std::array<bool, 3> arrows() const
    {
        return {frame->moveButton(0)->isEnabled(), frame->moveButton(1)->isEnabled(), frame->moveButton(2)->isEnabled()};
    }

    QWidget window;
    QtMoveFrame* frame = nullptr;
};

TEST(QtMoveFrame, ButtonsStandWhereTheFrameNeedsThemWithTheirTips)
{
    FrameKit kit;
    EXPECT_EQ(kit.frame->objectName(), "MoveFrm");
    EXPECT_EQ(kit.frame->title(), "Move Options");
    EXPECT_EQ(kit.frame->size(), QSize(96, 105));
    EXPECT_FALSE(kit.frame->isVisible()) << "hidden until a move is plotted";
    struct Case { QWidget* button; const char* name; QRect geometry; const char* tip; };
    // Rectangles are x, y, width and height. The arrows together span the wide buttons: 64 + 25 =
    // 89 = 8 + 81. Rows start 20 apart and are 21 high, so they overlap by one pixel.
    const Case cases[] = {
        {kit.frame->moveButton(0), "MoveBtn0", {8, 16, 25, 21}, "Move one lane to the left"},
        {kit.frame->moveButton(1), "MoveBtn1", {32, 16, 33, 21}, "Move straight forward"},
        {kit.frame->moveButton(2), "MoveBtn2", {64, 16, 25, 21}, "Move one lane to the right"},
        {kit.frame->acceptButton(), "AcceptMoveBtn", {8, 36, 81, 21}, "Accept the current move"},
        {kit.frame->stepBackButton(), "StepBackBtn", {8, 56, 81, 21}, "Reset the move cursors"},
        {kit.frame->resetButton(), "ResetMoveBtn", {8, 76, 81, 21}, "Reset the move cursors"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.button->objectName(), c.name);
        EXPECT_EQ(c.button->geometry(), c.geometry) << c.name;
        EXPECT_EQ(c.button->toolTip(), c.tip) << c.name;
        // With NoFocus a click leaves the keyboard focus where it was.
        EXPECT_EQ(c.button->focusPolicy(), c.button == kit.frame->acceptButton() ? Qt::StrongFocus : Qt::NoFocus)
            << c.name;
    }
    EXPECT_EQ(kit.frame->acceptButton()->text(), "Accept Move");
    EXPECT_EQ(kit.frame->stepBackButton()->text(), "Step Back");
    EXPECT_EQ(kit.frame->resetButton()->text(), "Reset Move");
    EXPECT_FALSE(kit.frame->moveButton(1)->icon().isNull());
}

TEST(QtMoveFrame, ArrowsPlotToTheEndWhereAcceptTakesTheFocusAndTheTrackViewGetsItBack)
{
    FrameKit kit;
    kit.begin(makeCode(K::Middle, 1), 2);
    EXPECT_TRUE(kit.frame->isVisible());
    EXPECT_EQ(kit.arrows(), (std::array<bool, 3>{true, true, true}));
    EXPECT_FALSE(kit.frame->acceptButton()->isEnabled());
    EXPECT_FALSE(kit.frame->stepBackButton()->isEnabled());
    EXPECT_FALSE(kit.frame->resetButton()->isEnabled());

    QSignalSpy focusWanted(kit.frame, &QtMoveFrame::drawAreaFocusWanted);
    QTest::mouseClick(kit.frame->moveButton(0), Qt::LeftButton);
    // One space on and one lane over. The first of the two points is spent, so there is now a step
    // to take back.
    EXPECT_EQ(kit.race.Moves.back(), makeCode(K::Right, 2));
    EXPECT_TRUE(kit.frame->stepBackButton()->isEnabled());
    EXPECT_TRUE(kit.frame->resetButton()->isEnabled());
    QTest::mouseClick(kit.frame->moveButton(1), Qt::LeftButton);
    EXPECT_EQ(kit.race.Moves.back(), makeCode(K::Right, 3));
    EXPECT_EQ(kit.arrows(), (std::array<bool, 3>{false, false, false}));
    EXPECT_TRUE(kit.frame->acceptButton()->isEnabled());
    EXPECT_TRUE(kit.frame->acceptButton()->hasFocus());
    // The last arrow click counts too, although Accept holds the focus after it.
    EXPECT_EQ(focusWanted.count(), 2);

    QTest::mouseClick(kit.frame->stepBackButton(), Qt::LeftButton);
    EXPECT_EQ(kit.race.Moves.back(), makeCode(K::Right, 2));
    EXPECT_FALSE(kit.frame->acceptButton()->isEnabled());
    EXPECT_EQ(focusWanted.count(), 2) << "Step Back leaves the focus";
    QTest::mouseClick(kit.frame->resetButton(), Qt::LeftButton);
    // The start space stays as the first entry, so a plot without steps has size 1.
    EXPECT_EQ(kit.race.Moves.size(), 1u);
    EXPECT_EQ(kit.remaining(), 2);
    EXPECT_EQ(focusWanted.count(), 3);

    // Plots through the engine, past the buttons, so no engineCalled is emitted and the frame must
    // be mirrored by hand.
    kit.straight(2);
    kit.frame->mirror(kit.engine->controls());
    QTest::mouseClick(kit.frame->acceptButton(), Qt::LeftButton);
    EXPECT_NE(kit.currentStep(), "MOVE WAIT");
    EXPECT_EQ(kit.car(0).Location, makeCode(K::Middle, 3));
    EXPECT_FALSE(kit.frame->isVisible());
}

TEST(QtMoveFrame, TakesTheTracksColours)
{
    FrameKit kit;
    kit.frame->setColors(0x00FF00, 0x000000);
    EXPECT_EQ(kit.frame->palette().color(QPalette::Window), QColor(0, 255, 0));
    EXPECT_EQ(kit.frame->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    // A child widget lets its parent's background through unless it fills its own, so the Window
    // colour alone would not show.
    EXPECT_TRUE(kit.frame->autoFillBackground());
}

} // namespace
} // namespace tvo
