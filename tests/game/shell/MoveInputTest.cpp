#include "ShellTestKit.h"

#include "game/engine/MoveOptions.h"
#include "game/view/SpaceCentre.h"
#include "platform/MessageBox.h"
#include "track/LocationCode.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>

namespace tvo::test {
namespace {

// The fixture game at its "MOVE WAIT", plotted on the track view as a player would.
struct MoveWindow {
    MoveWindow()
    {
        window.startUp(kit.fixtureGame(MoveWaitGame));
        window.resize(1000, 800);
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        view = window.findChild<QWidget*>(QStringLiteral("DrawArea"));
    }
    // The pixel of the track view over the centre of a space.
    QPointF pixelOf(int location) const
    {
        const auto centre = spaceCentre(window.race().Track, location);
        EXPECT_TRUE(centre) << location;
        const ViewTransform t = window.viewport().transform();
        return {t.screenX(centre->x) / 15.0, t.screenY(centre->y) / 15.0};
    }
    void press(int location, Qt::MouseButton button = Qt::LeftButton)
    {
        const QPointF at = pixelOf(location);
        QMouseEvent down(QEvent::MouseButtonPress, at, view->mapToGlobal(at), button, button, Qt::NoModifier);
        QApplication::sendEvent(view, &down);
        QMouseEvent up(QEvent::MouseButtonRelease, at, view->mapToGlobal(at), button, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view, &up);
    }
    template <typename W>
    W* child(const char* name) const
    {
        return window.findChild<W*>(QString::fromLatin1(name));
    }

    ShellKit kit;
    Torvalo& window = kit.window();
    QWidget* view = nullptr;
};

// Car 2 on Mid-Right 7 has rolled 5 in front of the two-stop "Mill Bend" (Mid-Right 8-11,
// Right 8-12): straight through the bend is an elimination, into Right it ends in the bend.
constexpr int Start = makeCode(4, 7);

TEST(MoveInput, ClicksOnTheTrackPlotTheMoveToItsEndAndARightClickAcceptsIt)
{
    MoveWindow w;
    RaceState& race = w.window.race();
    ASSERT_EQ(w.window.engine().currentStep(), "MOVE WAIT");
    ASSERT_EQ(race.Moves, std::vector<int>{Start});
    ASSERT_EQ(w.window.engine().controls().RemainingMove, 5);
    const int mover = race.CurrCar;
    auto* frame = w.child<QWidget>("MoveFrm");
    auto* accept = w.child<QPushButton>("AcceptMoveBtn");
    auto* stepBack = w.child<QPushButton>("StepBackBtn");
    auto* reset = w.child<QPushButton>("ResetMoveBtn");
    ASSERT_TRUE(frame && accept && stepBack && reset);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_FALSE(accept->isEnabled());
    EXPECT_FALSE(stepBack->isEnabled());
    EXPECT_FALSE(reset->isEnabled());

    w.press(makeCode(4, 8)); // straight ahead
    EXPECT_TRUE(stepBack->isEnabled());
    EXPECT_TRUE(reset->isEnabled());
    w.press(makeCode(4, 10)); // further along the lane
    EXPECT_EQ(race.Moves, (std::vector<int>{Start, makeCode(4, 8), makeCode(4, 9), makeCode(4, 10)}));
    const int intoRight = moveTarget(race.Track, makeCode(4, 10), 0);
    ASSERT_EQ(laneOf(intoRight), race.Track.lastLaneNamed("Right"));
    w.press(intoRight);
    w.press(race.Track.nextAhead(intoRight));
    ASSERT_EQ(w.window.engine().controls().RemainingMove, 0);
    for (const char* arrow : {"MoveBtn0", "MoveBtn1", "MoveBtn2"})
        EXPECT_FALSE(w.child<QToolButton>(arrow)->isEnabled()) << arrow;
    EXPECT_TRUE(accept->isEnabled());
    EXPECT_TRUE(accept->hasFocus());

    const int last = race.Moves.back();
    w.press(last, Qt::RightButton);
    EXPECT_EQ(race.Cars[static_cast<std::size_t>(mover)].Location, last);
    EXPECT_NE(race.CurrCar, mover);
    // The view moves on to the next current car; the bars hold the centre it shows.
    const auto next = carCentre(race, race.CurrCar);
    ASSERT_TRUE(next);
    EXPECT_EQ(w.window.viewport().bar(ScrollAxis::Horizontal).Value, static_cast<int>(std::lround(next->x)));
    EXPECT_EQ(w.window.viewport().bar(ScrollAxis::Vertical).Value, static_cast<int>(std::lround(next->y)));
    EXPECT_EQ(w.child<QScrollBar>("DrawAreaHScroll")->value(), w.window.viewport().bar(ScrollAxis::Horizontal).Value);
    EXPECT_TRUE(w.kit.messages.failures().empty());
}

TEST(MoveInput, AnEliminationAlertAnsweredNoResetsTheMove)
{
    MoveWindow w;
    w.kit.messages.expect("Elimination Alert", vbNo);
    w.press(makeCode(4, 12)); // straight through the bend
    EXPECT_TRUE(w.kit.messages.done());
    EXPECT_EQ(w.window.race().Moves, std::vector<int>{Start});
    EXPECT_EQ(w.window.engine().controls().RemainingMove, 5);
    EXPECT_FALSE(w.child<QPushButton>("ResetMoveBtn")->isEnabled());
    EXPECT_EQ(w.window.engine().currentStep(), "MOVE WAIT");
}

} // namespace
} // namespace tvo::test
