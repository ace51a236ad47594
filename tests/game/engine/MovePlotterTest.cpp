/*
 * Plays whole moves by pressing the direction buttons and checks what every plotted space does to
 * the roll, the car's status, the snapshot, the message boxes and the recorded steps. Most tests
 * are tables of cases handed to run, which prepares a race, queues the answers, starts the move
 * and presses the buttons in order. While a move is being plotted its costs sit in the snapshot;
 * the car itself pays when the move is accepted or when the car is eliminated. The tests cover
 * lanes, pits and the finish line, then corner stops and tire wear, and last slipstreaming with
 * its brake point cost.
 */
#include "support/MoveKit.h"

#include "game/engine/MovePlotter.h"
#include "platform/MessageBox.h"
#include "track/LocationCode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace tvo::test {
namespace {

using K = MoveKit;
using Steps = std::vector<std::string>;
using Titles = std::vector<std::string>;

// Gives the numbers seen in the plotted moves: 2001 is Right 1, 4000 is Pit 0 and 3001 is Garages
// 1.
int code(int lane, int space) { return makeCode(lane, space); }

// Button indexes as passed to press. What a side means depends on the lane: Side0 leads from
// Middle to Right, but from Right into the pit lane.
constexpr int Side0 = 0;
constexpr int Ahead = 1;
constexpr int Side1 = 2;

// One plotted move: where car 0 starts and what it rolled, the buttons pressed, the answers
// given, and what the move left.
struct PlotCase {
    const char* name;
    std::function<void(MoveKit&)> setup; // before the move begins
    // Spaces to move at the start; a slipstream can add to them during the move.
    int roll;
    std::vector<int> path;
    // Replies to the message boxes in the order they appear; all of them must be used up.
    std::vector<int> answers;
    // Spaces left after the last press, which can be 0 early when the move ends at the line or in
    // the garage.
    int remaining;
    int status;
    Titles titles;
    Steps steps;                         // recorded since "MOVE WAIT"
    // Further checks on the finished state; null when the common ones are enough.
    std::function<void(MoveKit&)> check;
};

void run(const PlotCase& c)
{
    MoveKit kit;
    // The slipstream rules are set before setup runs, so a case can still override them.
    kit.race.Rules.set(RuleKey::Slipstreaming, 1);
    kit.race.Rules.set(RuleKey::SlipstreamGear, 3);
    if (c.setup)
        c.setup(kit);
    // Answers must be queued first, because the boxes come up during the presses below.
    for (int answer : c.answers)
        kit.messages.answer(answer);
    kit.startMove(0, c.roll);
    for (int button : c.path) {
        kit.press(button);
        // A fatal failure inside a helper returns only from that helper, so it has to be tested
        // here to keep the remaining presses from running.
        if (::testing::Test::HasFatalFailure())
            return;
    }
    EXPECT_EQ(kit.remaining(), c.remaining) << c.name;
    EXPECT_EQ(kit.car(0).Status, c.status) << c.name;
    EXPECT_EQ(kit.titles(), c.titles) << c.name;
    // Fails when an expected box did not appear and its answer was left over.
    EXPECT_TRUE(kit.messages.done()) << c.name;
    EXPECT_EQ(kit.stepsSinceMove(), c.steps) << c.name;
    if (c.check)
        c.check(kit);
}

// Car 0 in the one-stop corner "Kink" (Middle 13-15) still owing its stop.
std::function<void(MoveKit&)> owingKinkStop(int tires)
{
    return [tires](MoveKit& k) {
        // Two spaces ahead, Middle 16, is the first space outside the corner, so the second press
        // straight on is the one that overshoots.
        k.place(0, code(K::Middle, 14));
        k.car(0).Stops = 1;
        k.car(0).Tires = tires;
    };
}

TEST(ValidateMoveSpace, LanesPitsAndFinish)
{
    // Entering the own garage uses up the whole roll: a roll of 6 is at 0 after the three spaces
    // Pit 0, Pit 1 and Garages 1.
    const PlotCase cases[] = {
        {"a free lane is used", [](MoveKit& k) { k.place(0, code(K::Middle, 1)); }, 3, {Side0}, {}, 2, 0, {},
         {"MOVE WAIT"},
         [](MoveKit& k) {
             // The first side from Middle 1 is Right 2, and moving there marks the lane as used.
             EXPECT_TRUE(k.race.Snapshot.laneUsed(K::Right));
             EXPECT_TRUE(k.view.called("DrawCar 0 2002 13 1"));
         }},
        {"a lane with a car ahead stays free",
         [](MoveKit& k) {
             k.place(0, code(K::Middle, 1));
             // Car 1 stands directly ahead of the target Right 2, which keeps the lane from being
             // marked.
             k.car(1).Location = code(K::Right, 3);
         },
         3, {Side0}, {}, 2, 0, {}, {"MOVE WAIT"},
         [](MoveKit& k) { EXPECT_FALSE(k.race.Snapshot.laneUsed(K::Right)); }},
        {"the line ends the last lap", [](MoveKit& k) { k.place(0, code(K::Left, 18), 3, 2); }, 5, {Ahead, Ahead}, {},
         0, 0, {}, {"MOVE WAIT"},
         [](MoveKit& k) {
             // Left 18, 19, 0 takes only two of the five spaces, yet the move is complete because
             // the line was crossed on the last lap. On an earlier lap the same presses leave 3.
             EXPECT_TRUE(k.engine->controls().AcceptMoveEnabled);
             EXPECT_EQ(k.buttons(), (std::array<bool, 3>{false, false, false}));
         }},
        {"the line counts as a space before the last lap", [](MoveKit& k) { k.place(0, code(K::Left, 18)); }, 5,
         {Ahead, Ahead}, {}, 3, 0, {}, {"MOVE WAIT"}, nullptr},
        {"into the pits and the own garage", [](MoveKit& k) { k.place(0, code(K::Right, 1)); }, 6,
         {Side0, Ahead, Side1}, {}, 0, CarStatus::InPits, {}, {"MOVE WAIT"},
         [](MoveKit& k) { EXPECT_EQ(k.race.Moves, (std::vector<int>{2001, 4000, 4001, 3001})); }},
        {"space 0 of the pit lane ends nothing on the last lap", [](MoveKit& k) {
             // Pit 0 shares its space number with the finish line, but entering it must not end
             // the move: 4 less 1 leaves 3.
             k.place(0, code(K::Right, 1), 3, 2);
             k.car(1).Location = code(K::Right, 2); // the pit lane is open beside a car
         },
         4, {Side0}, {}, 3, CarStatus::EnteringPits, {}, {"MOVE WAIT"}, nullptr},
    };
    for (const PlotCase& c : cases)
        run(c);
}

TEST(ValidateMoveSpace, CornerStopsAndTires)
{
    const PlotCase cases[] = {
        {"overshooting a one-stop corner costs a tire per space", owingKinkStop(10), 4, {Ahead, Ahead, Ahead}, {}, 1, 0,
         {}, {"MOVE WAIT"},
         [](MoveKit& k) {
             // The three presses reach Middle 15, 16 and 17; the last two lie outside the corner
             // and cost one tire each, so 10 becomes 8.
             EXPECT_EQ(k.race.Snapshot.Tires, 8);
             // All six flags, also those beyond the track's five lanes, as the file has them.
             EXPECT_EQ(k.race.Snapshot.LaneUsed, (std::array<bool, 6>{true, true, true, true, true, true}));
         }},
        {"the last tire with spaces to go, Yes", owingKinkStop(1), 4, {Ahead, Ahead}, {vbYes}, 2,
         CarStatus::TireFailure, {"Elimination Alert"},
         {"STAT 0 21", "MOVE 1015   1016", "WEAR TIRE", "DRVR 1", "ROLL GEAR WAIT"}, nullptr},
        {"the last tire with spaces to go, No", owingKinkStop(1), 4, {Ahead, Ahead}, {vbNo}, 4, 0,
         {"Elimination Alert"}, {"MOVE WAIT"},
         [](MoveKit& k) {
             // Answering No resets the whole move, not just the last space: only the start is
             // left, with the full roll of 4 and the tire given back.
             EXPECT_EQ(k.race.Moves.size(), 1u);
             EXPECT_EQ(k.race.Snapshot.Tires, 1);
             EXPECT_TRUE(k.view.called("RefreshView 0"));
         }},
        {"the last tire on the last space spins out", owingKinkStop(1), 2, {Ahead, Ahead}, {vbYes}, 0,
         CarStatus::SpunOut, {"Spin-Out Warning"}, {"MOVE 1015   1016", "WEAR TIRE", "DRVR 1", "ROLL GEAR WAIT"},
         [](MoveKit& k) {
             // The spin-out comes when the last tire goes on the last space of the roll; it also
             // stops the car, while the same overshoot with spaces to go ends as a tire failure.
             EXPECT_EQ(k.car(0).Gear, 0);
             EXPECT_EQ(k.car(0).Speed, 0.0f);
         }},
        {"owing two stops out of the corner, No",
         [](MoveKit& k) {
             // The corner ends at Middle 8, so the second press, onto Middle 9, raises the alert.
             k.place(0, code(K::Middle, 7));
             k.car(0).Stops = 2;
         },
         3, {Ahead, Ahead}, {vbNo}, 3, 0, {"Elimination Alert"}, {"MOVE WAIT"}, nullptr},
        {"owing two stops out of the corner, Yes",
         [](MoveKit& k) {
             // With two stops owed, one step out eliminates the car at once, and no tire is worn
             // on the way, as the expected steps show.
             k.place(0, code(K::Middle, 8));
             k.car(0).Stops = 2;
         },
         3, {Ahead}, {vbYes}, 2, CarStatus::TireFailure, {"Elimination Alert"},
         {"STAT 0 21", "MOVE 1009", "DRVR 1", "ROLL GEAR WAIT"}, nullptr},
        {"entering a corner owes its stops", [](MoveKit& k) { k.place(0, code(K::Middle, 3)); }, 4,
         {Ahead, Ahead}, {}, 2, 0, {}, {"MOVE WAIT"},
         [](MoveKit& k) {
             // Moving from Middle 3 to Middle 5 enters the corner, which records its number and
             // the two stops it asks for.
             EXPECT_EQ(k.race.Snapshot.Segment, 1);
             EXPECT_EQ(k.race.Snapshot.Stops, 2);
         }},
        {"lap 0 owes the stops but costs nothing",
         [](MoveKit& k) {
             // The car leaves the corner on Middle 16 owing a stop, but on lap 0 no tire is taken.
             k.place(0, code(K::Middle, 14), 3, 0);
             k.car(0).Stops = 1;
         },
         3, {Ahead, Ahead}, {}, 1, 0, {}, {"MOVE WAIT"},
         [](MoveKit& k) { EXPECT_EQ(k.race.Snapshot.Tires, k.car(0).Tires); }},
        {"the rule off records no corner",
         [](MoveKit& k) {
             // With overshooting off, the same two spaces into the corner leave the segment at 0.
             k.place(0, code(K::Middle, 3));
             k.race.Rules.set(RuleKey::Overshooting, 0);
         },
         4, {Ahead, Ahead}, {}, 2, 0, {}, {"MOVE WAIT"},
         [](MoveKit& k) { EXPECT_EQ(k.race.Snapshot.Segment, 0); }},
        {"more stops made than asked still owes the next corner",
         [](MoveKit& k) {
             // Two spaces on, Middle 13 is the first space of the Kink. The surplus stop, held as
             // -1, must not be credited there: the debt starts at 1, not at 0.
             k.place(0, code(K::Middle, 11));
             k.car(0).Segment = 2;
             k.car(0).Stops = -1;
         },
         4, {Ahead, Ahead}, {}, 2, 0, {}, {"MOVE WAIT"},
         [](MoveKit& k) {
             EXPECT_EQ(k.race.Snapshot.Segment, 3);
             EXPECT_EQ(k.race.Snapshot.Stops, 1);
         }},
    };
    for (const PlotCase& c : cases)
        run(c);
}

TEST(ValidateMoveSpace, WearOfAMoveThatEndsTheCarsRaceIsSpent)
{
    // The leading spaces are part of the logged text, since the lines are counted by exact match.
    const std::string tireLine = "                    Driver 0 used a tire point!";
    {
        // Out of the Kink still owing its stop on the last lap, over the line.
        MoveKit kit;
        owingKinkStop(10)(kit);
        // Moves the car to the corner's last space and onto the last lap; the stop owed and the
        // ten tires from the setup stay in force.
        kit.place(0, code(K::Middle, 15), 3, 2);
        kit.place(1, code(K::Left, 10));
        kit.startMove(0, 5);
        // Middle 16 to 19 and then 0 are five spaces outside the corner, so 10 tires less 5 leaves
        // 5.
        kit.straight(5);
        // Until here the wear exists only in the snapshot; accepting the move writes the steps and
        // charges the car.
        kit.engine->AcceptMove();
        EXPECT_EQ(kit.car(0).Status, CarStatus::Finished);
        EXPECT_EQ(std::ranges::count(kit.stepsSinceMove(), std::string("WEAR TIRE")), 5);
        EXPECT_EQ(kit.car(0).Tires, 5);
        EXPECT_EQ(std::ranges::count(kit.log.texts(), tireLine), 5);
    }
    {
        // A brake point spent on the way to the line.
        MoveKit kit;
        kit.place(0, code(K::Middle, 18), 3, 2);
        kit.place(1, code(K::Left, 10));
        kit.startMove(0, 3);
        // Read before the move is accepted, as accepting lowers the car's own count.
        const int brakes = kit.car(0).Brakes;
        // Spending the point shortens the roll from 3 to 2, just enough for Middle 19 and the line
        // on Middle 0.
        kit.engine->UseBrakePoint(0);
        kit.straight(2);
        kit.engine->AcceptMove();
        EXPECT_EQ(kit.stepsSinceMove(), (Steps{"STAT 0 20", "MOVE 1019   1000", "WEAR BRAK", "DRVR 1", "ROLL GEAR WAIT"}));
        EXPECT_EQ(kit.car(0).Brakes, brakes - 1);
    }
    {
        // Eliminated by its last tire point: status 21, and the point is spent.
        MoveKit kit;
        owingKinkStop(1)(kit);
        kit.messages.answer(vbYes);
        kit.startMove(0, 4);
        // The overshoot onto Middle 16 ends the turn by itself, so the car pays its tire without
        // AcceptMove being called.
        kit.straight(2);
        EXPECT_EQ(kit.car(0).Status, CarStatus::TireFailure);
        EXPECT_EQ(kit.car(0).Tires, 0);
        EXPECT_EQ(std::ranges::count(kit.log.texts(), tireLine), 1);
    }
}

// Car 0 in gear 3 two spaces behind car 1 on Middle.
std::function<void(MoveKit&)> behindCar(int otherGear, int otherSpace = 4)
{
    return [otherGear, otherSpace](MoveKit& k) {
        // With car 1 on its default space, a roll of 2 brings car 0 to Middle 3, directly behind
        // it, where a slipstream can be offered.
        k.place(0, code(K::Middle, 1));
        k.place(1, code(K::Middle, otherSpace), otherGear);
    };
}

TEST(ValidateMoveSpace, Slipstreams)
{
    const PlotCase cases[] = {
        {"taken", behindCar(3), 2, {Ahead, Ahead}, {vbYes}, 3, 0, {"Slipstream Possible"}, {"MOVE WAIT"},
         [](MoveKit& k) {
             // The roll was spent on reaching Middle 3, so the 3 spaces left are the slipstream's
             // own; car 1 blocks the way ahead and only the sides are open.
             EXPECT_EQ(k.race.Snapshot.Slipstream, 1);
             EXPECT_EQ(k.log.rows.back().EntryType, GameLogEntryType::Comments);
             EXPECT_EQ(k.buttons(), (std::array<bool, 3>{true, false, true}));
         }},
        {"declined", behindCar(3), 2, {Ahead, Ahead}, {vbNo}, 0, 0, {"Slipstream Possible"}, {"MOVE WAIT"},
         [](MoveKit& k) { EXPECT_EQ(k.race.Snapshot.Slipstream, 0); }},
        {"a car in a higher gear gives none", behindCar(4), 2, {Ahead, Ahead}, {}, 0, 0, {}, {"MOVE WAIT"}, nullptr},
        {"a car below the slipstream gear gives none", behindCar(2), 2, {Ahead, Ahead}, {}, 0, 0, {}, {"MOVE WAIT"},
         nullptr},
        {"no way out to either side ends the move without asking",
         [](MoveKit& k) {
             behindCar(3)(k);
             // Cuts both side links of Middle 3. With car 1 ahead there is nowhere to slip to, so
             // no box may appear.
             k.race.Track.Lanes[K::Middle].Spaces[3].Nxt = {NoSpace, NoSpace};
         },
         2, {Ahead, Ahead}, {}, 0, 0, {}, {"MOVE WAIT"}, nullptr},
        {"ending in a corner costs a brake point", behindCar(3, 5), 3, {Ahead, Ahead, Ahead, Side0, Ahead, Ahead},
         {vbYes}, 0, 0, {"Slipstream Possible"}, {"MOVE WAIT"},
         [](MoveKit& k) {
             // The roll of 3 ends on Middle 4 behind car 1, and the slipstream then runs over
             // Right 5 and 6 to Right 7, inside the corner, which costs the point.
             EXPECT_EQ(k.race.Snapshot.Brakes, k.car(0).Brakes - 1);
             // Taking the corner space back returns the brake point.
             k.engine->StepBack();
             EXPECT_EQ(k.race.Snapshot.Brakes, k.car(0).Brakes);
             EXPECT_EQ(k.remaining(), 1);
         }},
        {"a brake point spent with none left to move keeps the corner's brake point", behindCar(3, 5), 3,
         {Ahead, Ahead, Ahead, Side0, Ahead, Ahead}, {vbYes}, 0, 0, {"Slipstream Possible"}, {"MOVE WAIT"},
         [](MoveKit& k) {
             // Seven entries here: the start, three rolled spaces and three from the slipstream.
             const std::size_t plotted = k.race.Moves.size();
             k.engine->UseBrakePoint(0);
             // With nothing left to move, the brake point takes back the last space instead of
             // shortening the roll. The car then ends on Right 6, still in the corner, so both
             // points stay charged.
             EXPECT_EQ(k.race.Moves.size(), plotted - 1);
             EXPECT_EQ(k.race.Snapshot.Brakes, k.car(0).Brakes - 2);
             EXPECT_EQ(k.remaining(), 0);
             const int brakes = k.car(0).Brakes;
             k.engine->AcceptMove();
             // The two points are worn as separate steps, one for braking and one for the corner.
             EXPECT_EQ(std::ranges::count(k.stepsSinceMove(), std::string("WEAR BRAK")), 2);
             EXPECT_EQ(k.car(0).Brakes, brakes - 2);
         }},
        {"ending in a corner without brake points resets the move",
         [](MoveKit& k) {
             behindCar(3, 5)(k);
             // Without a brake point the corner cannot be paid for, so the second box, answered
             // with OK, announces the reset.
             k.car(0).Brakes = 0;
         },
         3, {Ahead, Ahead, Ahead, Side0, Ahead, Ahead}, {vbYes, vbOK}, 3, 0,
         {"Slipstream Possible", "Invalid Slipstream Move"}, {"MOVE WAIT"},
         [](MoveKit& k) {
             // The reset goes back past the slipstream to the start of the move, so the roll of 3
             // is available again.
             EXPECT_EQ(k.race.Moves.size(), 1u);
             EXPECT_EQ(k.race.Snapshot.Slipstream, 0);
         }},
    };
    for (const PlotCase& c : cases)
        run(c);
}

} // namespace
} // namespace tvo::test
