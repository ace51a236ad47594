/*
 * Exercises the engine's blocking check: what a car pays, loses or is spared when it has spaces
 * left to move and no way open. The tests stand three cars on the track through blockedKit, alter
 * what the case needs, and reach the check by calling CheckBlocking, by plotting spaces or by
 * recording a MOVE WAIT step. Results are read from the recorded steps, where DRVR 1 after the
 * move shows that the turn has passed to the next car. Answers to message boxes are scripted
 * before the check runs.
 */
#include "support/MoveKit.h"

#include "platform/MessageBox.h"
#include "track/LocationCode.h"
#include "track/SpaceSymbol.h"

#include <gtest/gtest.h>

namespace tvo::test {
namespace {

using K = MoveKit;
using Steps = std::vector<std::string>;
using Titles = std::vector<std::string>;

int code(int lane, int space) { return makeCode(lane, space); }

// Car 0 on Left 5 with car 1 right ahead and car 2 on the only side target: blocked.
MoveKit& blockedKit(MoveKit& kit, int brakes, int tires)
{
    // The expected step lists are written for this setting: with the collision rule off, the turn
    // goes from DRVR 1 straight to the gear roll.
    kit.race.Rules.set(RuleKey::Collisions, 0);
    kit.place(0, code(K::Left, 5));
    kit.place(1, code(K::Left, 6));
    kit.place(2, code(K::Middle, 6));
    kit.car(0).Brakes = brakes;
    kit.car(0).Tires = tires;
    return kit;
}

TEST(Blocking, CostTableAtTheStartOfTheMove)
{
    struct Case {
        int lost;
        int brakes;
        int tires;
        Titles titles;
        Steps steps;
        int status; // the points paid show as wear steps
    };
    // The whole loss of 2 is paid from the two brake points, so the car stays in the race and car
    // 1 is up next.
    const Steps paid2 = {"MOVE", "WEAR BRAK", "WEAR BRAK", "DRVR 1", "ROLL GEAR WAIT"};
    // Car 0 is put out with status 24, then car 1 becomes the current car so that the body wear
    // lands on it.
    const Steps damaged = {"STAT 0 24", "DRVR 1", "WEAR BODY"};
    // Brakes must cover the first three lost spaces and tires only what exceeds them. Losing 3
    // with 2 brakes eliminates the car in spite of its 9 tires. Losing 5 takes 3 brakes and 2
    // tires, so 3 brakes with 1 tire is one point short.
    const Case cases[] = {
        {2, 2, 0, {"Blocking Alert"}, paid2, 0},
        {3, 2, 9, {"Elimination Due to Blocking"}, damaged, CarStatus::BlockingCrash},
        {5, 3, 1, {"Elimination Due to Blocking"}, damaged, CarStatus::BlockingCrash},
        {5, 3, 2,
         {"Blocking Alert"},
         {"MOVE", "WEAR TIRE", "WEAR TIRE", "WEAR BRAK", "WEAR BRAK", "WEAR BRAK", "DRVR 1", "ROLL GEAR WAIT"},
         0},
        // Seven spaces are too many whatever the car could pay; nobody else is hit and
        // the turn goes on.
        {7, 5, 9, {"Blocking Alert"}, {"STAT 0 24", "MOVE", "DRVR 1", "ROLL GEAR WAIT"}, CarStatus::BlockingCrash},
    };
    for (const Case& c : cases) {
        MoveKit kit(3);
        blockedKit(kit, c.brakes, c.tires);
        kit.messages.answer(vbOK);
        // Nothing is plotted before the check, so the full roll counts as lost.
        kit.startMove(0, c.lost);
        kit.engine->blocking().CheckBlocking(code(K::Left, 5));
        const std::string name = "lost " + std::to_string(c.lost) + " brakes " + std::to_string(c.brakes) +
                                 " tires " + std::to_string(c.tires);
        EXPECT_EQ(kit.titles(), c.titles) << name;
        EXPECT_EQ(kit.stepsSinceMove(), c.steps) << name;
        EXPECT_EQ(kit.car(0).Status, c.status) << name;
        // The damage to the car ahead is a pause that ends the turn.
        if (c.steps == damaged) {
            // The cases are told apart by their steps, not by status, because the seven-space case
            // also ends in BlockingCrash but starts no pause.
            EXPECT_EQ(kit.runningTimers(), (Steps{"CollisionRollTmr"})) << name;
            kit.fire(RollTimer::CollisionRollTmr);
            EXPECT_EQ(kit.currentStep(), "ROLL GEAR WAIT") << name;
            EXPECT_EQ(kit.race.CurrCar, 1) << name;
        }
    }
}

TEST(Blocking, NoRuleOrPitLaneEndsTheMoveWhereTheCarStands)
{
    struct Case {
        const char* name;
        int from;
        int ahead;
        int blockingRule;
    };
    const Case cases[] = {
        {"rule off", code(K::Left, 5), code(K::Left, 6), 0},
        {"pit lane with the rule", code(K::Pit, 3), code(K::Pit, 4), 1},
    };
    for (const Case& c : cases) {
        MoveKit kit(3);
        // Five brakes and nine tires could easily pay for four spaces, so the missing WEAR steps
        // show that no charge was made.
        blockedKit(kit, 5, 9);
        kit.race.Rules.set(RuleKey::Blocking, c.blockingRule);
        // These calls override the positions from blockedKit. Car 2 stays on Middle 6, which keeps
        // car 0 shut in when only the rule is off.
        kit.place(0, c.from);
        kit.place(1, c.ahead);
        kit.startMove(0, 4);
        kit.engine->blocking().CheckBlocking(c.from);
        EXPECT_TRUE(kit.messages.calls().empty()) << c.name;
        EXPECT_EQ(kit.stepsSinceMove(), (Steps{"MOVE", "DRVR 1", "ROLL GEAR WAIT"})) << c.name;
        EXPECT_EQ(kit.remaining(), 0) << c.name;
    }
}

TEST(Blocking, NotBlockedWhileAnyWayIsOpen)
{
    MoveKit kit(3);
    blockedKit(kit, 5, 9);
    // Car 2 leaves the side target free, and one open way is enough for the move to keep waiting,
    // even with car 1 still right ahead.
    kit.car(2).Location = code(K::Middle, 12);
    kit.startMove(0, 4);
    kit.engine->blocking().CheckBlocking(code(K::Left, 5));
    EXPECT_EQ(kit.stepsSinceMove(), (Steps{"MOVE WAIT"}));
}

TEST(Blocking, BlockedAfterPlottingAsksFirst)
{
    for (int answer : {vbNo, vbYes}) {
        MoveKit kit(3);
        blockedKit(kit, 5, 9);
        // Starting at Left 3 with a roll of 4, two plotted spaces bring the car to Left 5, where
        // it is blocked with 2 spaces left.
        kit.place(0, code(K::Left, 3));
        kit.messages.expect("Blocking Alert", answer);
        kit.startMove(0, 4);
        kit.straight(2);
        EXPECT_EQ(kit.messages.calls().at(0).style, vbYesNo + vbExclamation);
        if (answer == vbNo) {
            // Declining takes back both plotted spaces: only the starting space remains in Moves
            // and the full 4 spaces are available again.
            EXPECT_EQ(kit.race.Moves.size(), 1u);
            EXPECT_EQ(kit.remaining(), 4);
            EXPECT_EQ(kit.stepsSinceMove(), (Steps{"MOVE WAIT"}));
        } else {
            // Accepting records the plotted spaces 4 and 5, and only the 2 spaces not moved are
            // charged, one brake point each.
            EXPECT_EQ(kit.stepsSinceMove(), (Steps{"MOVE 4   5", "WEAR BRAK", "WEAR BRAK", "DRVR 1", "ROLL GEAR WAIT"}));
        }
    }
}

TEST(Blocking, EliminationWithNobodyAheadLetsTheTurnGoOn)
{
    MoveKit kit(3);
    blockedKit(kit, 1, 0);
    // The way is shut beside and by a gap ahead, with no car right ahead to hit.
    kit.car(1).Location = code(K::Left, 12);
    // The gap lies on the car's own space, index 5. One brake against three lost spaces then
    // eliminates it, but no WEAR BODY follows.
    kit.race.Track.Lanes[K::Left].Spaces[5].GapPart = GapPartCode::LastPartial;
    kit.messages.answer(vbOK);
    kit.startMove(0, 3);
    kit.engine->blocking().CheckBlocking(code(K::Left, 5));
    EXPECT_EQ(kit.stepsSinceMove(), (Steps{"STAT 0 24", "MOVE", "DRVR 1", "ROLL GEAR WAIT"}));
    // Results fill from the back, so the first car out takes the last index, 19.
    EXPECT_EQ(kit.race.Results[19], 0);
}

} // namespace
} // namespace tvo::test

namespace tvo::test {
namespace {

// The blocked car's lost move is recorded after its wait, so the next car's wait stays the
// current step and nobody moves the blocked car's roll.
TEST(Blocking, BlockedAtTheStartOfTheMoveStepFollowsTheWait)
{
    MoveKit kit(3);
    blockedKit(kit, 5, 9);
    // With the rule off, the blocked move ends without a message or wear, which leaves only the
    // order of the steps to check.
    kit.race.Rules.set(RuleKey::Blocking, 0);
    kit.race.CurrCar = 0;
    kit.race.CurrPos = 0;
    kit.engine->turns().TakeSnapshot();
    kit.race.Snapshot.Move = 4;
    kit.engine->setRemainingMove(4);
    kit.step("ROLL GEAR 4");
    kit.step("MOVE WAIT");
    const Steps& steps = kit.steps(2);
    // MOVE stands where MOVE WAIT was, since a recorded step takes the place of an open wait. The
    // last entry must be the wait of car 1.
    EXPECT_EQ(Steps(steps.end() - 4, steps.end()), (Steps{"ROLL GEAR 4", "MOVE", "DRVR 1", "ROLL GEAR WAIT"}));
    EXPECT_EQ(kit.race.CurrCar, 1);
}

} // namespace
} // namespace tvo::test
