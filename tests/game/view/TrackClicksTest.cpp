/*
 * Tests what a press on the track view does, from a point in twips to its effect on the race.
 * ClickKit turns a location or a corner's sign into a press point and hands it to TrackClicks,
 * which shows a car, plots spaces, accepts the move or opens the corner dialog, depending on the
 * button, the place and the engine's step. The effects are read from the recorded view calls, the
 * corners kept by the dialogs port, and the race itself.
 */
#include "game/view/TrackClicks.h"

#include "game/view/SpaceCentre.h"
#include "game/view/Viewport.h"
#include "platform/MessageBox.h"
#include "support/MoveKit.h"
#include "track/LocationCode.h"
#include "track/SpaceSymbol.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace tvo {
namespace {

using test::MoveKit;
using K = test::MoveKit;

int code(int lane, int space) { return makeCode(lane, space); }

// A drawing area of fixed size whose drawing calls do nothing, so the viewport works without a
// window.
struct StillView : ViewportPort {
    double drawAreaWidth() const override { return 9000; }
    double drawAreaHeight() const override { return 6000; }
    bool drawAreaVisible() const override { return true; }
    void DrawTrackOutline() override {}
    void RefreshView(int) override {}
};

struct CornerDialogs : TrackClicksPort {
    void ShowCornerProp(int corner) override { shown.push_back(corner); }
    std::vector<int> shown;
};

// Presses on the move track at zoom 1, the world origin at (1000, 1000) twips.
struct ClickKit : MoveKit {
    ClickKit()
    {
        viewport.setZoom(1.0f);
        viewport.ViewOriginX = 1000;
        viewport.ViewOriginY = 1000;
    }
    // At zoom 1 the press point is the world position plus the origin. The ASSERT leaves this
    // function alone when the location names no space, so the test itself goes on without a press.
    void pressOn(int location, MouseButton button = MouseButton::Left)
    {
        const auto centre = spaceCentre(race.Track, location);
        ASSERT_TRUE(centre) << location;
        clicks.mouseDown(button, centre->x + 1000, centre->y + 1000);
    }
    void pressOnSign(int corner)
    {
        const Corner& c = race.Track.Corners.at(static_cast<std::size_t>(corner));
        clicks.mouseDown(MouseButton::Left, (c.Vtx[1].X + c.Vtx[2].X) / 2 + 1000, (c.Vtx[1].Y + c.Vtx[2].Y) / 2 + 1000);
    }
    int shownCars() const
    {
        int n = 0;
        // The blank after the name keeps out calls whose name merely starts the same way.
        for (const std::string& call : view.calls)
            n += call.rfind("ShowCar ", 0) == 0;
        return n;
    }
    // Leaves out Moves[0], the start space. A move must be under way, because begin() + 1 on an
    // empty vector is undefined.
    std::vector<int> plotted() const { return {race.Moves.begin() + 1, race.Moves.end()}; }

    // Members are built in the order of declaration: viewport is given still, and clicks is given
    // viewport and dialogs, so these must come first.
    StillView still;
    Viewport viewport{still};
    CornerDialogs dialogs;
    TrackClicks clicks{viewport, *engine, dialogs};
};

TEST(TrackClicks, OutsideAMoveAPressShowsTheFirstCarStillRacingOnTheSpace)
{
    ClickKit kit;
    kit.car(1).Location = code(K::Right, 5);
    kit.pressOn(code(K::Right, 5));
    EXPECT_TRUE(kit.view.called("ShowCar 1"));
    // Right 5 has its centre at world (1000, 200), and the origin adds 1000 to both.
    EXPECT_FLOAT_EQ(kit.viewport.ClickX, 1000 + 1000) << "the press point";
    EXPECT_FLOAT_EQ(kit.viewport.DragAnchorY, 200 + 1000);

    // Drops the ShowCar 1 from above, which would spoil the count of 0.
    kit.view.calls.clear();
    kit.car(1).Status = CarStatus::Crashed;
    kit.pressOn(code(K::Right, 5));
    kit.pressOn(code(K::Right, 6)); // empty
    kit.clicks.mouseDown(MouseButton::Left, 0, 0); // off the track
    EXPECT_EQ(kit.shownCars(), 0);

    kit.pressOnSign(1);
    EXPECT_EQ(kit.dialogs.shown, std::vector<int>{1});
}

TEST(TrackClicks, DuringAMoveOnlyTheTargetsOfEnabledButtonsAreAddedAndNoCarIsShown)
{
    ClickKit kit;
    kit.place(0, code(K::Middle, 1));
    kit.car(1).Location = code(K::Middle, 2);
    kit.startMove(0, 4);
    // The sign answers during a move too.
    kit.pressOnSign(0);
    EXPECT_EQ(kit.dialogs.shown, std::vector<int>{0});
    kit.pressOn(code(K::Middle, 2)); // the other car's space straight ahead
    kit.pressOn(code(K::Middle, 4)); // a run that the car blocks at once
    kit.pressOn(code(K::Right, 4));  // no button leads there
    EXPECT_EQ(kit.shownCars(), 0);
    EXPECT_TRUE(kit.plotted().empty());

    kit.pressOn(code(K::Left, 2)); // side 1 of Middle 1
    // Offered from the new end of the plot, Left 2, so this press builds on the one before.
    kit.pressOn(code(K::Left, 3));
    EXPECT_EQ(kit.plotted(), (std::vector<int>{code(K::Left, 2), code(K::Left, 3)}));
    EXPECT_EQ(kit.shownCars(), 0);
}

TEST(TrackClicks, RightPressAcceptsOnlyWithNothingLeftToMove)
{
    ClickKit kit;
    kit.place(0, code(K::Middle, 1));
    kit.startMove(0, 2);
    kit.straight(1);
    // Leaves 5 as a mark: a right press that set the drag points would overwrite it.
    kit.viewport.pressLeft(5, 5);
    kit.pressOn(code(K::Middle, 9), MouseButton::Right);
    EXPECT_EQ(kit.currentStep(), "MOVE WAIT");
    EXPECT_FLOAT_EQ(kit.viewport.ClickX, 5) << "no drag points";
    kit.straight(1);
    kit.pressOn(code(K::Middle, 9), MouseButton::Middle);
    EXPECT_EQ(kit.currentStep(), "MOVE WAIT");
    // Where the right press lands does not matter: Middle 9 is out of reach, and the car ends on
    // Middle 3, its start at 1 plus the two steps.
    kit.pressOn(code(K::Middle, 9), MouseButton::Right);
    EXPECT_NE(kit.currentStep(), "MOVE WAIT");
    EXPECT_EQ(kit.car(0).Location, code(K::Middle, 3));
}

// A press further along the lane runs to it space by space.
struct RunCase {
    const char* name;
    // May be empty; otherwise it changes the track or the other cars before the move starts.
    std::function<void(MoveKit&)> setup;
    int start;
    int roll;
    int press;
    std::vector<int> plotted;
};

TEST(TrackClicks, ARunAlongTheLaneStopsAtCarsTheCountAndWhereStraightOnIsNotOffered)
{
    // Lane Left has 20 spaces, so the way from 16 to 1 is 17, 18, 19, 0, 1: five steps. A roll of
    // 7 covers them, while with 4 nothing is plotted, not even the first four. A car in the way is
    // different: the run keeps the spaces before it.
    const RunCase cases[] = {
        {"five ahead with seven to move", nullptr, code(K::Left, 16), 7, code(K::Left, 1),
         {code(K::Left, 17), code(K::Left, 18), code(K::Left, 19), code(K::Left, 0), code(K::Left, 1)}},
        {"a car on the third", [](MoveKit& k) { k.car(1).Location = code(K::Left, 19); }, code(K::Left, 16), 7,
         code(K::Left, 1), {code(K::Left, 17), code(K::Left, 18)}},
        {"beyond the reach", nullptr, code(K::Left, 16), 4, code(K::Left, 1), {}},
        {"the pit lane beyond the next space", nullptr, code(K::Pit, 6), 4, code(K::Pit, 8), {}},
        {"the pit lane's next space", nullptr, code(K::Pit, 6), 4, code(K::Pit, 7), {code(K::Pit, 7)}},
        {"a last partial space ends the run",
         [](MoveKit& k) {
             k.race.Track.Lanes[K::Left].Spaces[18].GapPart = GapPartCode::LastPartial;
             k.car(1).Location = code(K::Right, 10); // the way into Middle stays open
         },
         code(K::Left, 16), 7, code(K::Left, 1), {code(K::Left, 17), code(K::Left, 18)}},
    };
    for (const RunCase& c : cases) {
        ClickKit kit;
        if (c.setup)
            c.setup(kit);
        kit.place(0, c.start);
        kit.startMove(0, c.roll);
        // An exception is reported under the case's name, and the cases after it still run.
        try {
            kit.pressOn(c.press);
        } catch (const std::exception& e) {
            ADD_FAILURE() << c.name << ": " << e.what();
        }
        EXPECT_EQ(kit.plotted(), c.plotted) << c.name;
        // Each plotted space uses up one: the first case leaves 7 - 5 = 2.
        EXPECT_EQ(kit.remaining(), c.roll - static_cast<int>(c.plotted.size())) << c.name;
    }
}

TEST(TrackClicks, ARunEndsWhenAQuestionResetsTheMove)
{
    ClickKit kit;
    kit.place(0, code(K::Middle, 14)); // owing the stop of the Kink with its last tire point
    kit.car(0).Stops = 1;
    kit.car(0).Tires = 1;
    // The answer has to be ready before the press, because the question comes up while the run is
    // plotting.
    kit.messages.expect("Elimination Alert", vbNo);
    kit.startMove(0, 4);
    kit.pressOn(code(K::Middle, 17));
    EXPECT_TRUE(kit.messages.done());
    // The No takes the whole plot back. A run that kept going would have plotted again from Middle
    // 14, so the empty plot and the full 4 show that it stopped.
    EXPECT_TRUE(kit.plotted().empty());
    EXPECT_EQ(kit.remaining(), 4);
    EXPECT_EQ(kit.car(0).Status, CarStatus::Racing);
}

} // namespace
} // namespace tvo
