#include "support/EngineKit.h"

#include "game/engine/StepText.h"

#include <gtest/gtest.h>

namespace tvo::test {
namespace {

using Steps = std::vector<std::string>;

// Stands in for the accepted move: records it from the plotted spaces and ends the turn.
void moveAlong(EngineKit& kit, std::vector<int> spaces)
{
    kit.race.Moves.assign(1, kit.race.currentCar()->Location);
    kit.race.Moves.insert(kit.race.Moves.end(), spaces.begin(), spaces.end());
    kit.step(step::moveText(kit.race.Moves));
    kit.engine->turns().ContinueTurn();
}

TEST(RaceStart, ThreeCarsRollTheGridStartAndReachRoundTwo)
{
    EngineKit kit;
    kit.options.StandardInfoComments = true;
    kit.addCars(3);
    kit.step("DRVR 0");
    kit.step("ROLL POSN WAIT");
    ASSERT_TRUE(kit.engine->controls().DieFrameVisible);

    // Grid rolls: car 1 first rolls the face car 0 holds and rolls again.
    kit.roll(14);
    EXPECT_EQ(kit.runningTimers(), (Steps{"GridRollTmr"}));
    kit.fire(RollTimer::GridRollTmr);
    kit.scriptRoll(0, 14);
    kit.roll(3);
    kit.fire(RollTimer::GridRollTmr);
    kit.roll(9);
    kit.fire(RollTimer::GridRollTmr);
    EXPECT_EQ(kit.steps(0), (Steps{"DRVR 0", "ROLL POSN 14", "DRVR 1", "ROLL POSN 3", "DRVR 2", "ROLL POSN 9",
                                   "POSN 1 2 0"}));
    EXPECT_EQ(kit.steps(1), (Steps{"ROUN 1", "DRVR 1", "ROLL STRT WAIT"}));
    EXPECT_EQ(kit.race.Cars[1].StartGrid, 1);

    // Pole car: a flying start moves four spaces without a movement roll.
    kit.roll(20);
    EXPECT_EQ(kit.race.Cars[1].Status, CarStatus::FlyingStart);
    kit.fire(RollTimer::GoodStartTmr);
    EXPECT_EQ(kit.currentStep(), "MOVE WAIT");
    EXPECT_EQ(kit.engine->controls().RemainingMove, 4);
    EXPECT_EQ(kit.engine->controls().CurrentDie, 1);
    EXPECT_TRUE(kit.engine->controls().DieLabelVisible);
    moveAlong(kit, {0, 1, 2, 3});

    // Second car: a normal start, then a gear-1 roll of 2.
    kit.roll(10);
    kit.fire(RollTimer::NormalStartTmr);
    EXPECT_EQ(kit.currentStep(), "ROLL GEAR WAIT");
    kit.roll(2);
    EXPECT_EQ(kit.race.Snapshot.Move, 2);
    moveAlong(kit, {1000, 1001});

    // Last car stalls: its pause ends the round and round 2 asks for a gear roll.
    kit.roll(1);
    EXPECT_EQ(kit.race.Cars[0].Status, CarStatus::Stalled);
    kit.fire(RollTimer::BadStartTmr);

    EXPECT_EQ(kit.steps(1), (Steps{"ROUN 1", "DRVR 1", "SHFT 1", "ROLL STRT 20", "MOVE 0   1   2   3", "DRVR 2",
                                   "SHFT 1", "ROLL STRT 10", "ROLL GEAR 2", "MOVE 1000   1001", "DRVR 0",
                                   "ROLL STRT 1"}));
    EXPECT_EQ(kit.steps(2), (Steps{"ROUN 2", "POSN 1 2 0", "DRVR 1", "ROLL GEAR WAIT"}));

    // The pole car is offered its gear die and may stay in gear 1 or go up to 2.
    const TurnControls& controls = kit.engine->controls();
    EXPECT_TRUE(controls.DieFrameVisible);
    EXPECT_FALSE(controls.DieLabelVisible);
    EXPECT_EQ(controls.CurrentDie, 1);
    EXPECT_EQ(controls.GearAllowed, (std::array<bool, 7>{false, true, true, false, false, false, false}));
    EXPECT_TRUE(kit.runningTimers().empty());
    EXPECT_EQ(kit.random.rollsLeft(), 0u);
    EXPECT_TRUE(kit.messages.calls().empty());
    EXPECT_EQ(kit.race.Cars[0].Gear, 0);
    EXPECT_EQ(kit.race.Cars[2].Location, 1001);
}

TEST(RaceStart, WaitingLinesNameTheRollAskedFor)
{
    EngineKit kit;
    kit.options.StandardInfoComments = true;
    kit.addCars(2);
    kit.step("DRVR 0");
    kit.step("ROLL POSN WAIT");
    kit.roll(7);
    const std::vector<std::string> texts = kit.log.texts();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[texts.size() - 2], "          Waiting for Driver 0 to roll for grid position");
    EXPECT_EQ(texts.back(), "               Driver 0 rolled 7 for grid position");
    EXPECT_EQ(kit.log.rows.back().EntryType, GameLogEntryType::AlwaysShown);
    EXPECT_EQ(kit.race.Cars[0].Location, 7);
}

} // namespace
} // namespace tvo::test
