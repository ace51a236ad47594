#include "support/MoveKit.h"

#include "game/engine/StepResume.h"
#include "track/LocationCode.h"

#include <gtest/gtest.h>

namespace tvo::test {
namespace {

using K = MoveKit;

int code(int lane, int space) { return makeCode(lane, space); }

TEST(MoveUndo, StepBackReturnsToTheStartWithTheRollAgain)
{
    MoveKit kit;
    kit.place(0, code(K::Middle, 1));
    kit.startMove(0, 3);
    EXPECT_FALSE(kit.engine->controls().StepBackEnabled);
    kit.press(1);
    EXPECT_TRUE(kit.engine->controls().StepBackEnabled);
    EXPECT_TRUE(kit.engine->controls().ResetMoveEnabled);
    kit.view.calls.clear();
    kit.engine->StepBack();
    EXPECT_EQ(kit.race.Moves, (std::vector<int>{code(K::Middle, 1)}));
    EXPECT_EQ(kit.remaining(), 3);
    EXPECT_FALSE(kit.engine->controls().StepBackEnabled);
    EXPECT_FALSE(kit.engine->controls().ResetMoveEnabled);
    EXPECT_EQ(kit.view.calls.front(), "PaintMoveOptions 1002 12632256 0");
    EXPECT_EQ(kit.view.calls.back(), "PaintMoveOptions 1001 16711680 6");
    // Nothing beyond the start: nothing happens.
    kit.view.calls.clear();
    kit.engine->StepBack();
    EXPECT_TRUE(kit.view.calls.empty());
}

TEST(MoveUndo, StepBackRestoresWhatTheSpaceCost)
{
    MoveKit kit;
    kit.place(0, code(K::Middle, 14));
    kit.car(0).Stops = 1;
    kit.startMove(0, 4);
    kit.straight(2); // out of the corner still owing a stop: a tire and every lane
    ASSERT_EQ(kit.race.Snapshot.Tires, kit.car(0).Tires - 1);
    kit.engine->StepBack();
    EXPECT_EQ(kit.race.Snapshot.Tires, kit.car(0).Tires);
    EXPECT_FALSE(kit.race.Snapshot.laneUsed(K::Left));
    EXPECT_EQ(kit.remaining(), 3);
    // Plotting the same space again costs the one tire once.
    kit.straight(1);
    EXPECT_EQ(kit.race.Snapshot.Tires, kit.car(0).Tires - 1);
}

TEST(MoveUndo, StepBackOutOfTheGarageRestoresTheStatusAndCount)
{
    MoveKit kit;
    kit.place(0, code(K::Pit, 0));
    kit.car(0).Status = CarStatus::EnteringPits;
    kit.startMove(0, 5);
    kit.press(1); // own pit box
    kit.press(2); // own garage: the move ends there
    ASSERT_EQ(kit.remaining(), 0);
    ASSERT_EQ(kit.car(0).Status, CarStatus::InPits);
    kit.engine->StepBack();
    EXPECT_EQ(kit.remaining(), 4);
    EXPECT_EQ(kit.car(0).Status, CarStatus::EnteringPits);
    EXPECT_FALSE(kit.engine->controls().AcceptMoveEnabled);
}

TEST(MoveUndo, ResetRestoresTheStartOfTheMove)
{
    MoveKit kit;
    kit.place(0, code(K::Right, 1));
    kit.startMove(0, 4);
    kit.press(0); // into the pit lane: entering the pits
    ASSERT_EQ(kit.car(0).Status, CarStatus::EnteringPits);
    kit.engine->UseBrakePoint(0);
    kit.engine->ResetMove();
    EXPECT_EQ(kit.race.Moves, (std::vector<int>{code(K::Right, 1)}));
    EXPECT_EQ(kit.remaining(), 4);
    EXPECT_EQ(kit.car(0).Status, CarStatus::Racing);
    EXPECT_EQ(kit.race.Snapshot.Brakes, kit.car(0).Brakes);
    EXPECT_FALSE(kit.engine->controls().BrakeSpent[0]);
    EXPECT_TRUE(kit.buttons()[0]);
    EXPECT_TRUE(kit.view.called("RefreshDriverCard 0"));
}

TEST(MoveUndo, BrakePoints)
{
    MoveKit kit;
    kit.place(0, code(K::Middle, 1));
    kit.startMove(0, 2);
    // Before any space: one space less, Step Back enabled but with nothing to take back.
    kit.engine->BrakePicClick(2);
    EXPECT_EQ(kit.remaining(), 1);
    EXPECT_TRUE(kit.engine->controls().BrakeSpent[2]);
    EXPECT_EQ(kit.race.Snapshot.Brakes, kit.car(0).Brakes - 1);
    EXPECT_TRUE(kit.engine->controls().StepBackEnabled);
    kit.engine->StepBack();
    EXPECT_EQ(kit.remaining(), 1);
    // Clicked again it is taken back.
    kit.engine->BrakePicClick(2);
    EXPECT_EQ(kit.remaining(), 2);
    EXPECT_FALSE(kit.engine->controls().BrakeSpent[2]);
    EXPECT_EQ(kit.race.Snapshot.Brakes, kit.car(0).Brakes);
    // With nothing left to move a brake point takes the last space back.
    kit.straight(2);
    ASSERT_EQ(kit.remaining(), 0);
    kit.engine->BrakePicClick(1);
    EXPECT_EQ(kit.race.Moves, (std::vector<int>{code(K::Middle, 1), code(K::Middle, 2)}));
    EXPECT_EQ(kit.remaining(), 0);
    EXPECT_TRUE(kit.engine->controls().AcceptMoveEnabled);
}

TEST(MoveUndo, ABrakePointReplacingAnOvershotSpaceGivesTheTireBack)
{
    MoveKit kit;
    kit.place(0, code(K::Middle, 14));
    kit.car(0).Stops = 1;
    kit.startMove(0, 2);
    kit.straight(2);
    ASSERT_EQ(kit.race.Snapshot.Tires, kit.car(0).Tires - 1);
    kit.engine->UseBrakePoint(0);
    EXPECT_EQ(kit.race.Snapshot.Tires, kit.car(0).Tires);
    EXPECT_EQ(kit.race.Moves.size(), 2u);
}

TEST(MoveUndo, BrakePointsNeverGoBelowNone)
{
    MoveKit kit;
    kit.place(0, code(K::Middle, 1));
    kit.car(0).Brakes = 2;
    kit.startMove(0, 5);
    kit.race.Snapshot.Brakes = 1; // a drop of three gears took one already
    kit.engine->UseBrakePoint(1);
    kit.engine->UseBrakePoint(0);
    EXPECT_EQ(kit.race.Snapshot.Brakes, 0);
    EXPECT_EQ(kit.remaining(), 4);
    // Not a visible point, not during another step, not with the rule off.
    kit.race.Snapshot.Brakes = 2;
    kit.engine->controls().BrakeSpent = {};
    kit.engine->UseBrakePoint(5);
    kit.race.Rules.set(RuleKey::Braking, 0);
    kit.engine->BrakePicClick(0);
    EXPECT_EQ(kit.remaining(), 4);
}

// Opens `saved` into the kit's race as the game file reader does: the race is reset, then
// holds the saved game, the die shows what is left to move and the move wait is resumed.
void openGame(MoveKit& kit, const RaceState& saved, int remaining)
{
    kit.race.InitializeVariables();
    const unsigned serial = kit.race.GameSerial;
    kit.race = saved;
    kit.race.GameSerial = serial;
    kit.engine->setRemainingMove(remaining);
    ResumeLastStep(*kit.engine);
}

TEST(MoveUndo, SpacesPlottedBeforeTheGameWasOpenedStepBackOneEach)
{
    MoveKit played;
    played.place(0, code(K::Middle, 1));
    played.startMove(0, 7);
    played.straight(3);
    MoveKit opened;
    openGame(opened, played.race, played.remaining());
    const Snapshot atOpening = opened.race.Snapshot;
    opened.straight(1);
    std::vector<int> die;
    for (int i = 0; i < 4; ++i) {
        opened.engine->StepBack();
        die.push_back(opened.remaining());
    }
    EXPECT_EQ(die, (std::vector<int>{4, 5, 6, 7}));
    EXPECT_EQ(opened.race.Moves, (std::vector<int>{code(K::Middle, 1)}));
    EXPECT_EQ(opened.race.Snapshot, atOpening);
}

TEST(MoveUndo, AnOpenedGameTakesNothingFromThePreviousGamesMove)
{
    MoveKit saved;
    saved.place(0, code(K::Middle, 1));
    saved.car(0).Tires = 3;
    saved.startMove(0, 7);
    saved.straight(3);
    MoveKit kit; // the same move played before in another game, with the class's tires
    kit.place(0, code(K::Middle, 1));
    kit.startMove(0, 7);
    kit.straight(4);
    openGame(kit, saved.race, saved.remaining());
    for (int i = 0; i < 3; ++i)
        kit.engine->StepBack();
    EXPECT_EQ(kit.race.Snapshot.Tires, 3);
    EXPECT_EQ(kit.remaining(), 7);
}

TEST(MoveUndo, MoveInputOnlyWhilePlotting)
{
    MoveKit kit;
    kit.place(0, code(K::Middle, 1));
    kit.startMove(0, 3);
    kit.engine->AddMoveSpace(code(K::Middle, 5)); // not a target of an enabled button
    EXPECT_EQ(kit.race.Moves.size(), 1u);
    kit.engine->AcceptMove(); // Accept is disabled
    EXPECT_EQ(kit.currentStep(), "MOVE WAIT");
    kit.race.GameLog.setStep(kit.race.CurrRound, kit.race.CurrStep, "ROLL GEAR WAIT");
    kit.engine->AddMoveSpace(code(K::Middle, 2));
    EXPECT_EQ(kit.race.Moves.size(), 1u);
}

} // namespace
} // namespace tvo::test
