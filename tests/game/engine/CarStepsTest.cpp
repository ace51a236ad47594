/*
 * Drives the engine one recorded step at a time and checks how each kind of step changes the cars,
 * the step list, the log and the pause timers. CarKit brings three cars to a chosen round, with
 * car 0 as the mover and a chosen car as the current one, which need not be the same. A step may
 * record further steps while it is handled, and these land before it in the list, so many tests
 * compare the end of the list and not just its last entry.
 */
#include "support/EngineKit.h"

#include "game/engine/StepText.h"
#include "track/LocationCode.h"

#include <gtest/gtest.h>

namespace tvo::test {
namespace {

using Steps = std::vector<std::string>;

// Three local cars in `round`; car 0 moves and `car` is current.
struct CarKit : EngineKit {
    // Each ROUN step advances one round, so the loop leaves CurrRound at `round`. The position is
    // set afterwards, and the DRVR step then makes `car` current without changing whose turn it
    // is.
    explicit CarKit(int round = 2, int car = 0)
    {
        // Standard comments give fixed log texts that can be compared. Some phrases are drawn at
        // random even so, and those tests script a roll for them.
        options.StandardInfoComments = true;
        addCars(3);
        for (int r = 0; r < round; ++r)
            step("ROUN");
        race.CurrPos = 0;
        step("DRVR " + std::to_string(car));
    }
    const Steps& list() const { return steps(race.CurrRound); }
    // Copies the last n steps. The list must hold at least n of them, because the start iterator
    // is not clamped.
    Steps tail(std::size_t n) const { return {list().end() - static_cast<std::ptrdiff_t>(n), list().end()}; }
};

TEST(CarSteps, DropOfTwoToFourGearsCostsWearPoints)
{
    struct Case {
        int drop;
        Steps wear;
    };
    // The cost grows by one kind of point per extra gear: a drop from 6 to 3 skips two gears and
    // costs fuel and brakes. Dropping one gear is free, and a drop of five is charged nothing
    // here.
    const Case cases[] = {
        {1, {}},
        {2, {"WEAR FUEL"}},
        {3, {"WEAR FUEL", "WEAR BRAK"}},
        {4, {"WEAR FUEL", "WEAR BRAK", "WEAR ENGN"}},
        {5, {}},
    };
    for (const Case& c : cases) {
        CarKit kit;
        // The car still holds the old gear while the snapshot already holds the new one, so the
        // drop can be seen only from the car.
        kit.race.Cars[0].Gear = 6;
        kit.race.Snapshot.Gear = 6 - c.drop;
        // The mark separates the setup steps from those caused by the shift. The wear is expected
        // ahead of the SHFT step that caused it.
        const std::size_t before = kit.list().size();
        kit.step("SHFT " + std::to_string(6 - c.drop));
        Steps expected = c.wear;
        expected.push_back("SHFT " + std::to_string(6 - c.drop));
        EXPECT_EQ(Steps(kit.list().begin() + static_cast<std::ptrdiff_t>(before), kit.list().end()), expected)
            << c.drop;
        EXPECT_EQ(kit.race.Cars[0].Gear, 6 - c.drop);
        EXPECT_EQ(kit.engine->controls().HighlightedGear, 6 - c.drop);
    }
}

TEST(CarSteps, ShiftLinesNameTheGears)
{
    struct Case {
        int from;
        int to;
        const char* line;
    };
    const Case cases[] = {
        {0, 1, "          Driver 0 shifts into gear 1"},
        {2, 3, "          Driver 0 upshifts from gear 2 into gear 3"},
        {4, 3, "          Driver 0 downshifts from gear 4 into gear 3"},
    };
    for (const Case& c : cases) {
        CarKit kit;
        kit.race.Cars[0].Gear = c.from;
        kit.race.Snapshot.Gear = c.from;
        kit.step("SHFT " + std::to_string(c.to));
        EXPECT_EQ(kit.log.rows.back().Text, c.line);
        EXPECT_EQ(kit.log.rows.back().IconNumber, gearDieIcon(c.to));
    }
    // A fresh kit, so that the row count covers only the two shifts that must stay silent.
    CarKit kit;
    kit.race.Cars[0].Gear = 2;
    kit.race.Snapshot.Gear = 2;
    const std::size_t rows = kit.log.rows.size();
    kit.step("SHFT 9"); // no such gear: recorded, nothing else
    kit.step("SHFT 2"); // no change: no line
    EXPECT_EQ(kit.log.rows.size(), rows);
    EXPECT_EQ(kit.race.Cars[0].Gear, 2);
}

TEST(CarSteps, StartOutcomesAtTheirLimits)
{
    struct Case {
        int badStarts; // the switches: on at 1 only
        int flyingStarts;
        int roll; // BadStartRoll 3, FlyingStartRoll 18
        int status;
        Steps tail;
        const char* timer;
    };
    // Both limits are inclusive: 3 stalls and 4 does not, 18 is a flying start and 17 is not. A
    // stalled car never gets its SHFT 1, so DRVR 0 comes directly before the roll. The last two
    // rows show that switch values 2 and -1 count as off, even with a roll that would otherwise
    // qualify.
    const Case cases[] = {
        {true, true, 3, CarStatus::Stalled, {"DRVR 0", "ROLL STRT 3"}, "BadStartTmr"},
        {true, true, 4, CarStatus::Racing, {"SHFT 1", "ROLL STRT 4"}, "NormalStartTmr"},
        {true, true, 17, CarStatus::Racing, {"SHFT 1", "ROLL STRT 17"}, "NormalStartTmr"},
        {true, true, 18, CarStatus::FlyingStart, {"SHFT 1", "ROLL STRT 18"}, "GoodStartTmr"},
        {false, true, 3, CarStatus::Racing, {"SHFT 1", "ROLL STRT 3"}, "NormalStartTmr"},
        {true, false, 18, CarStatus::Racing, {"SHFT 1", "ROLL STRT 18"}, "NormalStartTmr"},
        {2, 2, 3, CarStatus::Racing, {"SHFT 1", "ROLL STRT 3"}, "NormalStartTmr"},
        {-1, -1, 18, CarStatus::Racing, {"SHFT 1", "ROLL STRT 18"}, "NormalStartTmr"},
    };
    for (const Case& c : cases) {
        // Start rolls belong to round 1, unlike the round 2 default of the kit.
        CarKit kit(1);
        kit.race.Rules.set(RuleKey::BadStarts, c.badStarts);
        kit.race.Rules.set(RuleKey::FlyingStarts, c.flyingStarts);
        kit.race.Rules.set(RuleKey::BadStartRoll, 3);
        kit.race.Rules.set(RuleKey::FlyingStartRoll, 18);
        kit.step("ROLL STRT WAIT");
        kit.roll(c.roll);
        EXPECT_EQ(kit.race.Cars[0].Status, c.status) << c.roll;
        EXPECT_EQ(kit.tail(2), c.tail) << c.roll;
        EXPECT_EQ(kit.runningTimers(), (Steps{c.timer})) << c.roll;
    }
}

TEST(CarSteps, PitWaitShiftsIntoFourthAndTheRollDecidesTheStop)
{
    for (const int roll : {10, 11}) {
        CarKit kit;
        kit.race.Cars[0].Gear = 4;
        kit.race.Snapshot.Gear = 4;
        kit.step("ROLL PITS WAIT");
        // The shift is recorded ahead of the wait even though the car is already in gear 4.
        EXPECT_EQ(kit.tail(2), (Steps{"SHFT 4", "ROLL PITS WAIT"}));
        EXPECT_EQ(kit.engine->controls().CurrentDie, 0);
        // The limit is inclusive: 10 still gives the good stop and its pause, 11 the bad one.
        kit.roll(roll); // FastPitRoll is 10
        EXPECT_EQ(kit.tail(1), (Steps{"ROLL PITS " + std::to_string(roll)}));
        EXPECT_EQ(kit.runningTimers(), (Steps{roll == 10 ? "GoodPitTmr" : "BadPitTmr"}));
        EXPECT_EQ(kit.log.rows.back().IconNumber, roll == 10 ? GameLogIcon::GoodOutcome : GameLogIcon::Penalty);
    }
}

TEST(CarSteps, MoveSetsMaximumSpeedOrBoggedInHighGears)
{
    struct Case {
        int gear;
        int spaces; // gear 4 rolls 7..12 on 12 faces
        int round;
        int statusBefore;
        int status;
    };
    // In gear 4 the largest roll, 12, gives maximum speed and the smallest, 7, or anything below
    // it bogs the car down; 8 lies between and puts status -3 back to Racing. Gear 3 gives neither
    // result, even at 4 or 8 spaces.
    const Case cases[] = {
        {4, 12, 2, 0, CarStatus::MaxSpeed},   {4, 7, 2, 0, CarStatus::Bogged},
        {4, 8, 2, -3, CarStatus::Racing},     {4, 0, 2, 0, CarStatus::Bogged},
        {3, 8, 2, 0, CarStatus::Racing},      {3, 4, 2, -4, CarStatus::Racing},
        {2, 3, 1, -2, CarStatus::FlyingStart}, // the flying start lasts through round 1
    };
    for (const Case& c : cases) {
        CarKit kit(c.round);
        Car& car = kit.race.Cars[0];
        car.Gear = c.gear;
        car.Status = c.statusBefore;
        car.Location = makeCode(1, 0);
        // Moves starts with the space the car stands on, so the distance is one less than its
        // size. The case with 0 spaces leaves just this entry.
        kit.race.Moves = {car.Location};
        for (int k = 1; k <= c.spaces; ++k)
            kit.race.Moves.push_back(makeCode(1, k));
        // A roll is scripted only where a phrase is drawn. In the other cases the script stays
        // empty, so an unexpected draw would not go unnoticed.
        if (c.status == CarStatus::MaxSpeed || c.status == CarStatus::Bogged)
            kit.random.addRolls({0}); // their phrases are always drawn
        kit.step(step::moveText(kit.race.Moves));
        EXPECT_EQ(kit.race.Cars[0].Status, c.status) << c.gear << " " << c.spaces;
        EXPECT_EQ(kit.race.Cars[0].Location, makeCode(1, c.spaces));
    }
}

TEST(CarSteps, HighGearCommentaryOnlyWhileCommentsAreShown)
{
    for (const bool shown : {true, false}) {
        CarKit kit;
        kit.options.CommentsShown = shown;
        kit.race.Cars[0].Gear = 5;
        const std::size_t rows = kit.log.rows.size();
        kit.random.addRolls({0}); // maximum-speed phrases are always drawn
        kit.race.Moves = {0};
        // Twenty spaces on a lane of 16 wrap round: step 16 is space 0 and step 20 is space 4. The
        // distance comes from the number of entries, not from the final location.
        for (int k = 1; k <= 20; ++k)
            kit.race.Moves.push_back(k % 16);
        // Emptying the script takes away the roll added above, because with comments hidden no
        // phrase may be drawn. The status must still change.
        if (!shown)
            kit.random = ScriptedRandom{};
        kit.step(step::moveText(kit.race.Moves));
        EXPECT_EQ(kit.race.Cars[0].Status, CarStatus::MaxSpeed);
        EXPECT_EQ(kit.log.rows.size(), rows + (shown ? 1 : 0));
    }
}

TEST(CarSteps, MoveInThePitLaneKeepsThePitStatus)
{
    CarKit kit;
    kit.race.PitLane = 2;
    kit.race.Cars[0].Status = CarStatus::EnteringPits;
    kit.race.Cars[0].Gear = 2;
    // The car crosses from lane 1 into lane 2, which is the pit lane here. Location codes are lane
    // times 1000 plus space, so the target is 2004.
    kit.race.Moves = {makeCode(1, 3), makeCode(2, 4)};
    kit.step("MOVE 2004");
    // On the open track a move in a low gear would reset a leftover status to Racing; ending in
    // the pit lane must leave it alone.
    EXPECT_EQ(kit.race.Cars[0].Status, CarStatus::EnteringPits);
    EXPECT_FALSE(kit.engine->controls().MoveFrameVisible);
}

TEST(CarSteps, LastPointOfAKindWritesItsSecondLine)
{
    struct Case {
        const char* step;
        // A pointer to member lets one loop set and read a different counter for each wear step.
        int Car::*counter;
        const char* lineAtZero;
        GameLogEntryType type;
        GameLogIcon icon;
    };
    const Case cases[] = {
        {"WEAR TIRE", &Car::Tires, "                    'Driver 0 has spun out!'", GameLogEntryType::Comments,
         GameLogIcon::SpinOut},
        {"WEAR FUEL", &Car::Fuel, "                    'Driver 0 has lost the ability to skip gears!'",
         GameLogEntryType::Comments, GameLogIcon::LostAbility},
        {"WEAR BRAK", &Car::Brakes, "                    'Driver 0 no longer has the ability to brake!'",
         GameLogEntryType::Comments, GameLogIcon::LostAbility},
    };
    for (const Case& c : cases) {
        CarKit kit;
        kit.options.FlashWearChk = true;
        // One point left, so the first step empties the counter and triggers the second log line.
        kit.race.Cars[0].*c.counter = 1;
        kit.step(c.step);
        EXPECT_EQ(kit.race.Cars[0].*c.counter, 0);
        EXPECT_TRUE(kit.view.called("StartScreenFlash 1"));
        const GameLogRow& last = kit.log.rows.back();
        EXPECT_EQ(last.Text, c.lineAtZero);
        EXPECT_EQ(last.EntryType, c.type) << c.step;
        EXPECT_EQ(last.IconNumber, c.icon) << c.step;
        EXPECT_EQ(last.CellForeColor, GameLogColor::Red) << c.step;
        // An empty counter never goes below 0.
        const std::size_t rows = kit.log.rows.size();
        kit.step(c.step);
        EXPECT_EQ(kit.race.Cars[0].*c.counter, 0);
        EXPECT_EQ(kit.log.rows.size(), rows);
    }
}

TEST(CarSteps, CrashOfAHitCarCostsTheMoverABodyPoint)
{
    struct Case {
        int moverBody;
        int moverStatus;
        Steps tail;
        int moverBodyAfter;
        int clsnAfter;
    };
    // The hit car loses its last body point in each case. A mover with 3 points drops to 2 and its
    // pending collisions go from 2 to 1. A mover with 1 point crashes as well, which clears the
    // pending collisions to 0.
    const Case cases[] = {
        {3, CarStatus::Racing, {"STAT 1 22", "WEAR BODY"}, 2, 1},
        {1, CarStatus::Racing, {"STAT 1 22", "STAT 0 22", "WEAR BODY"}, 0, 0},
        // A mover already out of the race is never changed again.
        {1, CarStatus::Crashed, {"STAT 1 22", "WEAR BODY"}, 1, 2},
    };
    for (const Case& c : cases) {
        // Car 1 is current and takes the wear, while car 0 is still the mover at position 0.
        CarKit kit(2, 1);
        kit.race.Cars[0].Body = c.moverBody;
        kit.race.Cars[0].Status = c.moverStatus;
        kit.race.Cars[1].Body = 1;
        kit.race.Snapshot.Clsn = 2;
        kit.step("WEAR BODY");
        // The STAT steps are recorded while WEAR BODY is being handled, so they stand before it in
        // the list.
        EXPECT_EQ(kit.tail(c.tail.size()), c.tail) << c.moverBody;
        EXPECT_EQ(kit.race.Cars[1].Status, CarStatus::Crashed);
        EXPECT_EQ(kit.race.Cars[0].Body, c.moverBodyAfter);
        EXPECT_EQ(kit.race.Snapshot.Clsn, c.clsnAfter);
    }
    // The mover's own last point: only the mover crashes.
    CarKit kit;
    kit.race.Cars[0].Body = 1;
    kit.step("WEAR BODY");
    EXPECT_EQ(kit.tail(2), (Steps{"STAT 0 22", "WEAR BODY"}));
    // Places are given out from the end: the first car out gets index 19, and index 18 must stay
    // empty because no second car crashed.
    EXPECT_EQ(kit.race.Results[19], 0);
    EXPECT_EQ(kit.race.Results[18], EmptyResult);
}

TEST(CarSteps, MoveWaitOpensThePlottingFromTheCarsSpace)
{
    CarKit kit;
    kit.race.Cars[0].Location = makeCode(2, 5);
    // A stale plot from another space; opening the move must replace it with the car's own
    // location and not append to it.
    kit.race.Moves = {0};
    kit.step("MOVE WAIT");
    EXPECT_EQ(kit.race.Moves, (std::vector<int>{makeCode(2, 5)}));
    EXPECT_TRUE(kit.engine->controls().MoveFrameVisible);
    EXPECT_TRUE(kit.view.called("FocusDrawArea"));
    EXPECT_EQ(kit.log.rows.back().Text, "          Waiting for Driver 0 to move");
    EXPECT_EQ(kit.currentStep(), "MOVE WAIT");
}

TEST(CarSteps, ActionsAfterRecordingFollowTheirStepInTheList)
{
    CarKit kit;
    // The handler runs before its own step is in the list. A step recorded directly therefore
    // comes first, while one passed to afterRecord waits until the handled step has been stored.
    kit.engine->steps().registerVerb("TEST", [&kit](std::string&) {
        kit.engine->steps().afterRecord([&kit] { kit.step("ZZZZ 2"); });
        kit.step("ZZZZ 1");
        return true;
    });
    // ZZZZ 2 takes the place of the open wait, so TEST WAIT is gone from the tail. TEST 3 is no
    // wait and stays between the two inner steps.
    kit.step("TEST WAIT");
    // The inner step comes first, the wait it took the place of next, the deferred step last.
    EXPECT_EQ(kit.tail(2), (Steps{"ZZZZ 1", "ZZZZ 2"}));
    kit.step("TEST 3");
    EXPECT_EQ(kit.tail(3), (Steps{"ZZZZ 1", "TEST 3", "ZZZZ 2"}));
}

} // namespace
} // namespace tvo::test
