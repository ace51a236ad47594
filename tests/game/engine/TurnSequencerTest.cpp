/*
 * Plays the end of a turn from the moment a car has moved until the next car is asked to roll.
 * ContinueTurn picks the next thing due from the cars' collision and engine flags, the pit status
 * and the Snapshot; each roll is followed by a pause, and firing its timer continues the chain.
 * Collision rolls go to the hit cars before the mover, and a pit stop comes after another car's
 * engine roll. The tests compare the steps recorded since the move, so the order of cars and rolls
 * is what they pin down.
 */
#include "support/EngineKit.h"

#include "track/LocationCode.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tvo::test {
namespace {

using Steps = std::vector<std::string>;

// Three local cars in round 2; car 0 has just moved and is current.
struct AfterMove : EngineKit {
    AfterMove()
    {
        options.StandardInfoComments = true;
        // Fixes the limit the tests count on: rolls of 1 and 3 do damage, while 9 and 20 do none.
        race.Rules.set(RuleKey::CollisionRoll, 5);
        addCars(3);
        step("ROUN");
        step("ROUN");
        race.CurrPos = 0;
        step("DRVR 0");
    }
    // The round's steps after "ROUN 2", "DRVR 0".
    Steps turn() const { return {steps(2).begin() + 2, steps(2).end()}; }
};

TEST(TurnSequencer, CollisionRollsGoToTheHitCarsThenToTheMover)
{
    for (const bool autoRoll : {false, true}) {
        AfterMove kit;
        kit.options.AutoRollChk = autoRoll;
        for (Car& car : kit.race.Cars)
            car.ClsnFlag = true;
        // The number of collision rolls the mover still owes for itself, apart from the flags that
        // make the other cars roll.
        kit.race.Snapshot.Clsn = 1;
        // An automatic roll happens inside the call that asks for it, so its face must be scripted
        // beforehand. A roll by hand answers a wait that is already recorded.
        if (autoRoll)
            kit.scriptRoll(0, 20);
        kit.engine->turns().ContinueTurn();
        if (!autoRoll)
            kit.roll(20);
        else
            kit.scriptRoll(0, 20); // the next car's roll follows the pause at once
        kit.fire(RollTimer::CollisionRollTmr);
        if (!autoRoll)
            kit.roll(20);
        else
            EXPECT_TRUE(std::ranges::count(kit.log.texts(),
                                           "          Computer auto-roll for Driver 2 for possible collision"));
        kit.fire(RollTimer::CollisionRollTmr);
        kit.roll(20); // the mover always rolls itself
        kit.fire(RollTimer::CollisionRollTmr);
        // "ROLL CLSN AUTO" stays in the list before its result, while a "WAIT" is replaced by it,
        // so the automatic run is two steps longer.
        const Steps expected =
            autoRoll ? Steps{"DRVR 1", "ROLL CLSN AUTO", "ROLL CLSN 20", "DRVR 2", "ROLL CLSN AUTO", "ROLL CLSN 20",
                             "DRVR 0", "ROLL CLSN 20", "DRVR 1", "ROLL GEAR WAIT"}
                     : Steps{"DRVR 1", "ROLL CLSN 20", "DRVR 2", "ROLL CLSN 20", "DRVR 0", "ROLL CLSN 20", "DRVR 1",
                             "ROLL GEAR WAIT"};
        EXPECT_EQ(kit.turn(), expected) << autoRoll;
        EXPECT_EQ(kit.race.Cars[0].PossCollCaused, 1);
        EXPECT_EQ(kit.race.Snapshot.Clsn, 0);
        EXPECT_TRUE(kit.runningTimers().empty());
    }
}

TEST(TurnSequencer, MoverRollsAgainAfterDamageWhenNoOtherCarIsFlagged)
{
    AfterMove kit;
    kit.race.Cars[0].ClsnFlag = true;
    // Two rolls are owed, and the damage from the first must not cancel the second.
    kit.race.Snapshot.Clsn = 2;
    kit.engine->turns().ContinueTurn();
    kit.roll(3); // damage
    kit.fire(RollTimer::CollisionRollTmr);
    // The same car is asked again without a new "DRVR" step, because it is already the current
    // car.
    EXPECT_EQ(kit.currentStep(), "ROLL CLSN WAIT");
    EXPECT_FALSE(kit.engine->controls().DieLabelVisible);
    kit.roll(9);
    kit.fire(RollTimer::CollisionRollTmr);
    EXPECT_EQ(kit.turn(), (Steps{"DRVR 0", "ROLL CLSN 3", "WEAR BODY", "ROLL CLSN 9", "DRVR 1", "ROLL GEAR WAIT"}));
    // Only the 3 cost a body point, taking the car from 3 to 2; the 9 is above the limit.
    EXPECT_EQ(kit.race.Cars[0].Body, 2);
}

TEST(TurnSequencer, MoverThatCrashedOnItsRollIsNotAskedAgain)
{
    AfterMove kit;
    kit.race.Cars[0].ClsnFlag = true;
    // One body point left makes the next damage a crash, with a second roll still owed.
    kit.race.Cars[0].Body = 1;
    kit.race.Cars[2].ClsnFlag = true;
    kit.race.Snapshot.Clsn = 2;
    kit.engine->turns().ContinueTurn();
    kit.roll(20);
    kit.fire(RollTimer::CollisionRollTmr);
    kit.roll(1);
    EXPECT_EQ(kit.race.Cars[0].Status, CarStatus::Crashed);
    kit.engine->SkipRollDelay(); // the current step is "WEAR BODY"
    // The skip does not continue the turn by itself; the clock has to move on for the next step to
    // come.
    kit.timers.advance(1);
    // The crash status stands before the wear because it is recorded while the wear step is still
    // being handled. The unused second roll is dropped with the car.
    EXPECT_EQ(kit.turn(), (Steps{"DRVR 2", "ROLL CLSN 20", "DRVR 0", "ROLL CLSN 1", "STAT 0 22", "WEAR BODY",
                                 "DRVR 1", "ROLL GEAR WAIT"}));
}

TEST(TurnSequencer, LastMoverCrashingOnItsOwnRollCommentsBeforeTheResults)
{
    AfterMove kit;
    kit.options.DriverCommChk = true;
    kit.shell.comments = {"ouch"};
    // The other two cars are out, so the mover is the last one racing and its crash ends the race.
    kit.step("STAT 1 20");
    kit.step("STAT 2 21");
    kit.race.Cars[0].ClsnFlag = true;
    kit.race.Cars[0].Body = 1;
    kit.race.Snapshot.Clsn = 1;
    kit.engine->turns().ContinueTurn();
    kit.roll(1);
    kit.engine->SkipRollDelay();
    kit.timers.advance(1);
    EXPECT_EQ(kit.turn(), (Steps{"STAT 1 20", "STAT 2 21", "DRVR 0", "ROLL CLSN 1", "STAT 0 22", "WEAR BODY",
                                 "SHOW RSLT"}));
    // The crash and the end of the race both close the turn, but the driver may be asked only
    // once.
    EXPECT_EQ(kit.shell.commentsAsked, 1);
    EXPECT_EQ(kit.log.texts().end()[-1], "     Driver 0: ouch");
}

TEST(TurnSequencer, BlockingCrashThatDamagedTheCarAheadMovesOnWithASkip)
{
    AfterMove kit;
    // The blocked mover is out; the car ahead took its damage and no pause runs.
    kit.step("STAT 0 24");
    kit.step("DRVR 1");
    kit.step("WEAR BODY");
    // No timer may be running here, so the skip itself has to find the way on from the recorded
    // step.
    ASSERT_TRUE(kit.runningTimers().empty());
    kit.engine->SkipRollDelay();
    kit.timers.advance(1);
    // Car 1 appears twice: first as the car that takes the damage, then as the car whose turn
    // begins.
    EXPECT_EQ(kit.turn(), (Steps{"STAT 0 24", "DRVR 1", "WEAR BODY", "DRVR 1", "ROLL GEAR WAIT"}));
    EXPECT_EQ(kit.race.Cars[1].Body, 2);
}

TEST(TurnSequencer, NoCollisionFlagOutlastsTheTurn)
{
    AfterMove kit;
    kit.race.Cars[0].ClsnFlag = true;
    kit.race.Cars[1].ClsnFlag = true;
    // A single body point makes the hit car crash on its roll of 3.
    kit.race.Cars[1].Body = 1;
    kit.race.Snapshot.Clsn = 1;
    kit.engine->turns().ContinueTurn();
    kit.roll(3); // the hit car crashes and the mover takes its one collision's damage
    kit.fire(RollTimer::CollisionRollTmr);
    // The mover owes no roll of its own any more, since the crash already used up its one
    // collision. Car 1 is out, so the turn goes to car 2.
    EXPECT_EQ(kit.turn(), (Steps{"DRVR 1", "ROLL CLSN 3", "STAT 1 22", "WEAR BODY", "DRVR 2", "ROLL GEAR WAIT"}));
    // A flag left on the mover would take its next turn for collision rolls, even the one
    // that ends in its pit box, and so skip its pit stop.
    for (const Car& car : kit.race.Cars)
        EXPECT_FALSE(car.ClsnFlag);
}

TEST(TurnSequencer, EngineRollsGoToTheFlaggedCarsThenTheTurnPasses)
{
    AfterMove kit;
    kit.race.Cars[0].EngnFlag = true;
    // Car 1 is left unflagged to show that engine rolls skip it and that it still gets the next
    // turn.
    kit.race.Cars[2].EngnFlag = true;
    kit.step("ROLL ENGN WAIT"); // the mover's own engine roll comes first
    kit.roll(15);
    kit.fire(RollTimer::EngineRollTmr);
    kit.roll(16);
    kit.fire(RollTimer::EngineRollTmr);
    EXPECT_EQ(kit.turn(), (Steps{"ROLL ENGN 15", "DRVR 2", "ROLL ENGN 16", "DRVR 1", "ROLL GEAR WAIT"}));
    // The flag has to be gone after the roll, or the same car would be asked again.
    EXPECT_FALSE(kit.race.Cars[2].EngnFlag);
}

TEST(TurnSequencer, PitStopGivesFreshTiresAndAsksForThePitRoll)
{
    AfterMove kit;
    Car& car = kit.race.Cars[0];
    car.Status = CarStatus::InPits;
    car.Tires = 1;
    car.Gear = 3;
    // The Snapshot carries the same gear as the car, so the change from 3 to 4 starts from
    // matching values.
    kit.race.Snapshot.Gear = 3;
    kit.engine->turns().ContinueTurn();
    EXPECT_EQ(kit.race.Cars[0].Tires, 6);
    EXPECT_TRUE(kit.view.called("RefreshDriverCard 0"));
    // The shift into fourth gear is recorded before the roll is asked for, so a log read back
    // repeats both in the same order.
    EXPECT_EQ(kit.turn(), (Steps{"SHFT 4", "ROLL PITS WAIT"}));
    EXPECT_EQ(kit.race.Cars[0].Gear, 4);
    const std::vector<std::string> texts = kit.log.texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "          Driver 0 has a fresh set of tires"), texts.end());

    kit.roll(15); // a slow stop
    kit.fire(RollTimer::BadPitTmr);
    // 15 is above the quick-stop limit of 10, so the car stays in its box and the next driver is
    // asked to roll.
    EXPECT_EQ(kit.turn(), (Steps{"SHFT 4", "ROLL PITS 15", "DRVR 1", "ROLL GEAR WAIT"}));
}

TEST(TurnSequencer, PitStopTakesTheWholeSnapshotOfTheCarInItsPitBox)
{
    AfterMove kit;
    Car& car = kit.race.Cars[0];
    car.Status = CarStatus::InPits;
    car.Location = makeCode(1, 4);
    car.Segment = 4;
    car.Stops = 0;
    car.Lap = 2;
    car.Gear = 3;
    Snapshot& snap = kit.race.Snapshot; // left by another car's engine roll
    snap.Segment = 7;
    snap.Stops = 2;
    snap.Lap = 1;
    snap.LaneUsed.fill(true);
    snap.Slipstream = 1;
    snap.Gear = 3;
    kit.engine->turns().ContinueTurn();
    EXPECT_EQ(snap.Segment, 4);
    EXPECT_EQ(snap.Stops, 0);
    EXPECT_EQ(snap.Lap, 2);
    // Only the lane the car stands in counts as used: lane 1, from the location made of lane 1 and
    // segment 4. Lanes marked for the other car must be cleared.
    EXPECT_EQ(snap.LaneUsed, (std::array<bool, 6>{false, true, false, false, false, false}));
    EXPECT_EQ(snap.Slipstream, 0);
    EXPECT_EQ(snap.Tires, car.Tires);
}

TEST(TurnSequencer, SlowPitStopPassesTheTurnToTheRoundsRoll)
{
    // Round 1 asks the next car for a start roll and later rounds for a gear roll, so the way out
    // of a slow stop has to look at the round.
    for (const auto& [round, wait] : {std::pair{1, "ROLL STRT WAIT"}, {2, "ROLL GEAR WAIT"}}) {
        EngineKit kit;
        kit.options.StandardInfoComments = true;
        kit.addCars(3);
        // Run once for each round wanted, so the same number then picks the round's list.
        for (int r = 0; r < round; ++r)
            kit.step("ROUN");
        kit.race.CurrPos = 0;
        kit.step("DRVR 0");
        kit.race.Cars[0].Status = CarStatus::InPits;
        kit.engine->turns().ContinueTurn();
        kit.roll(15); // FastPitRoll is 10
        kit.fire(RollTimer::BadPitTmr);
        EXPECT_EQ(kit.steps(round).back(), wait) << round;
        EXPECT_EQ(kit.race.CurrCar, 1) << round;
    }
}

TEST(TurnSequencer, PitStopWorksFromTheCarInItsPitBox)
{
    AfterMove kit;
    // With the limit at the top of the die, every pit roll is a quick one.
    kit.race.Rules.set(RuleKey::FastPitRoll, 20);
    Car& car = kit.race.Cars[0];
    car.Status = CarStatus::InPits;
    car.Tires = 1;
    car.Gear = 6;
    // Another car's engine roll after the move left its own snapshot.
    kit.race.Cars[2].EngnFlag = true;
    // Gear and tires differ from those of car 0, so values left over from this car would show in
    // the checks below.
    kit.race.Cars[2].Gear = 2;
    kit.race.Cars[2].Tires = 2;
    // Starting the pause by hand stands in for an engine roll just made, so that firing it goes
    // looking for flagged cars.
    kit.engine->rollTimers().start(RollTimer::EngineRollTmr);
    kit.fire(RollTimer::EngineRollTmr);
    kit.roll(15);
    kit.fire(RollTimer::EngineRollTmr);
    // Going into fourth gear for the stop costs nothing, and the way out of the pits is
    // plotted on the fresh tires.
    EXPECT_EQ(kit.turn(), (Steps{"DRVR 2", "ROLL ENGN 15", "SHFT 4", "ROLL PITS WAIT"}));
    // Dropping from sixth to fourth gear leaves the fuel at 3.
    EXPECT_EQ(kit.race.Cars[0].Fuel, 3);
    kit.roll(5);
    kit.fire(RollTimer::GoodPitTmr);
    EXPECT_EQ(kit.currentStep(), "MOVE WAIT");
    EXPECT_EQ(kit.race.Snapshot.Tires, 6);
    EXPECT_EQ(kit.race.Snapshot.Gear, 4);
}

TEST(TurnSequencer, QuickPitStopLeavesWithHalfTheRollInFourthGear)
{
    // Half the roll is rounded up: 1 gives 1 space, 7 gives 4, 8 gives 4 and 20 gives 10, so a car
    // leaving the pits moves at least one space.
    for (const auto [roll, spaces] : {std::pair{1, 1}, {7, 4}, {8, 4}, {20, 10}}) {
        AfterMove kit;
        kit.race.Rules.set(RuleKey::FastPitRoll, 20);
        kit.race.Cars[0].Status = CarStatus::InPits;
        kit.race.Cars[0].Location = makeCode(1, 4);
        kit.race.Snapshot.Move = 12; // the roll of the move into the pits
        kit.engine->turns().ContinueTurn();
        kit.roll(roll);
        kit.fire(RollTimer::GoodPitTmr);
        const TurnControls& controls = kit.engine->controls();
        EXPECT_EQ(controls.RemainingMove, spaces) << roll;
        // The old 12 has to be overwritten too; the Snapshot and the shown remaining move must
        // agree when plotting starts.
        EXPECT_EQ(kit.race.Snapshot.Move, spaces) << roll;
        EXPECT_EQ(controls.CurrentDie, 4);
        EXPECT_TRUE(controls.DieLabelVisible);
        EXPECT_EQ(kit.race.Cars[0].Status, CarStatus::ExitingPits);
        EXPECT_EQ(kit.currentStep(), "MOVE WAIT");
        // The plotted path starts with the space the car stands on, so a list of one entry means
        // no move has been made.
        EXPECT_EQ(kit.race.Moves, (std::vector<int>{makeCode(1, 4)}));
        // Nothing is plotted yet: nothing to step back or reset.
        EXPECT_FALSE(controls.StepBackEnabled) << roll;
        EXPECT_FALSE(controls.ResetMoveEnabled) << roll;
    }
}

TEST(TurnSequencer, FinishersAndRetiredCarsAreFiledFromBothEnds)
{
    AfterMove kit;
    kit.step("STAT 1 20");
    kit.step("STAT 2 21");
    // Car 0 finishes after car 2 has retired and still takes slot 1, as the two ends are filled
    // independently.
    kit.step("STAT 0 20");
    kit.step("STAT 0 23"); // already filed: ignored
    EXPECT_EQ(kit.race.Results[0], 1);
    EXPECT_EQ(kit.race.Results[1], 0);
    EXPECT_EQ(kit.race.Results[2], EmptyResult);
    EXPECT_EQ(kit.race.Results[19], 2);
    EXPECT_EQ(kit.race.Results[18], EmptyResult);
    EXPECT_EQ(kit.race.Cars[1].Pos, 999);
    EXPECT_EQ(kit.race.Cars[0].Pos, 998);
    EXPECT_EQ(kit.race.Cars[2].Pos, -19);
    EXPECT_EQ(kit.race.Cars[0].Status, CarStatus::Finished);
    EXPECT_EQ(kit.race.Cars[2].Location, OutOfRaceLocation);
    EXPECT_EQ(kit.log.rows.back().Text, "               Driver 0 just took second!");

    // With all three cars filed nobody can be given the turn, so continuing leads to the results.
    kit.engine->turns().ContinueTurn();
    EXPECT_EQ(kit.steps(2).back(), "SHOW RSLT");
}

TEST(TurnSequencer, AStatusBelowTwentyFromAFileTakesTheCarOffTheTrackAndFilesNothing)
{
    AfterMove kit;
    kit.race.Cars[1].Location = makeCode(0, 3);
    kit.step("STAT 1 5");
    // The number is kept as it was read, even though only statuses from 20 up file a result.
    EXPECT_EQ(kit.race.Cars[1].Status, 5);
    EXPECT_EQ(kit.race.Cars[1].Location, OutOfRaceLocation);
    // No slot is taken at either end, so a later finisher can still be first.
    EXPECT_EQ(kit.race.Results, RaceState::emptyResults());
}

} // namespace
} // namespace tvo::test
