/*
 * Drives the die animation through a test clock and checks what the engine shows, refuses and
 * records while a roll is under way. The fixture walks the engine to a pending gear roll, and the
 * random draws must be scripted before RollDie because the animation frames use them up one by
 * one. A roll takes 15 frames at 25 ms, so the tests advance the clock in multiples of 25 to stop
 * before, at or after the last frame. Only that last frame may replace the pending step in the
 * round's list.
 */
#include "support/EngineKit.h"

#include "track/LocationCode.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace tvo::test {
namespace {

using Steps = std::vector<std::string>;

// Three cars in round 2; car 0 waits for its movement roll in gear 3, the die animation on.
struct RollingKit : EngineKit {
    RollingKit()
    {
        options.ShowDieAnimChk = true;
        options.StandardInfoComments = true;
        addCars(3);
        // Each bare step opens one more round, so two of them are needed to reach round 2, where
        // the wait is for a gear roll and not a start roll.
        step("ROUN");
        step("ROUN");
        race.Cars[0].Gear = 3;
        race.CurrPos = 0;
        step("DRVR 0");
        step("ROLL GEAR WAIT");
        engine->ShowCar(0);
    }
    // The draw that shows `value` on the die on the image.
    int draw(int value) const
    {
        const std::vector<int>& faces = race.RaceClass.die(engine->controls().CurrentDie).Faces;
        // The draw is an index into the die's face list, not the face itself. The value must be on
        // the current die, or the search ends at the list's size and gives an index past the last
        // face.
        return static_cast<int>(std::find(faces.begin(), faces.end(), value) - faces.begin());
    }
    // Rolls `face` of the die on the image, 15 frames; the first frame shows `first`.
    void startRoll(int first, int face)
    {
        // Sixteen draws make one roll: a leading 0, one draw for the first frame, and the 14 added
        // by the loop for the frames after it.
        random.addRolls({0, draw(first)});
        for (int frame = 1; frame < 15; ++frame)
            random.addRolls({draw(face)});
        engine->RollDie();
    }
    bool rolling() const { return engine->isRolling(); }
    int remaining() const { return engine->controls().RemainingMove; }
};

TEST(RollingDie, FacesFollowTheDieTimerAndNothingIsRecordedUntilTheLast)
{
    RollingKit kit;
    // Taken while the list still ends in the pending roll, so the later comparison also proves
    // that the wait was not replaced early.
    const Steps before = kit.steps(2);
    kit.startRoll(4, 6);
    ASSERT_TRUE(kit.rolling());
    EXPECT_TRUE(kit.engine->controls().DieLabelVisible);
    EXPECT_EQ(kit.timers.timer("DieRollTmr").interval(), 25);
    kit.timers.advance(25);
    EXPECT_EQ(kit.view.dieFrames, 1);
    EXPECT_EQ(kit.view.lastDieFrame, (std::pair<int, int>{3, 4}));
    // 25 + 325 ms makes 14 frames, one short of the full roll, which is the last moment at which
    // nothing may be recorded.
    kit.timers.advance(25 * 13);
    EXPECT_EQ(kit.view.dieFrames, 14);
    EXPECT_EQ(kit.steps(2), before);
    EXPECT_TRUE(kit.rolling());
    kit.timers.advance(25);
    EXPECT_FALSE(kit.rolling());
    EXPECT_FALSE(kit.timers.isRunning("DieRollTmr"));
    EXPECT_EQ(kit.view.dieFrames, 15);
    EXPECT_EQ(kit.random.rollsLeft(), 0u);
    EXPECT_EQ(kit.steps(2).back(), "MOVE WAIT");
    // The result takes the place of the wait, and the wait for the move is added behind it, so the
    // result is the last step but one.
    EXPECT_EQ(kit.steps(2)[kit.steps(2).size() - 2], "ROLL GEAR 6");
    EXPECT_EQ(kit.remaining(), 6);
}

TEST(RollingDie, EveryPlayerOperationIsRefusedWhileTheDieRolls)
{
    const std::pair<const char*, std::function<void(RaceEngine&)>> operations[] = {
        {"RollDie", [](RaceEngine& e) { e.RollDie(); }},
        {"SkipRollDelay", [](RaceEngine& e) { e.SkipRollDelay(); }},
        {"SelectGear", [](RaceEngine& e) { e.SelectGear(4); }},
        {"ShowCar", [](RaceEngine& e) { e.ShowCar(1); }},
        {"BrakePicClick", [](RaceEngine& e) { e.BrakePicClick(0); }},
        {"UseBrakePoint", [](RaceEngine& e) { e.UseBrakePoint(0); }},
        {"AddMoveSpace", [](RaceEngine& e) { e.AddMoveSpace(makeCode(0, 2)); }},
        {"StepBack", [](RaceEngine& e) { e.StepBack(); }},
        {"ResetMove", [](RaceEngine& e) { e.ResetMove(); }},
        {"AcceptMove", [](RaceEngine& e) { e.AcceptMove(); }},
    };
    for (const auto& [name, operation] : operations) {
        // A new kit for each operation keeps the effects of one from hiding or causing a failure
        // in the next.
        RollingKit kit;
        kit.startRoll(6, 6);
        // One frame has to pass so that the operation meets a die that has already been drawn.
        kit.timers.advance(25);
        const Steps before = kit.steps(2);
        const Snapshot snapshot = kit.race.Snapshot;
        const std::vector<std::string> viewCalls = kit.view.calls;
        operation(*kit.engine);
        EXPECT_TRUE(kit.rolling()) << name;
        EXPECT_EQ(kit.steps(2), before) << name;
        EXPECT_EQ(kit.race.Snapshot, snapshot) << name;
        EXPECT_EQ(kit.view.calls, viewCalls) << name;
        EXPECT_EQ(kit.engine->controls().HighlightedGear, 3) << name;
        EXPECT_TRUE(kit.engine->controls().DieFrameVisible) << name;
        kit.finishRoll();
        // No draws left over means that the refused operation neither restarted the roll nor cut
        // it short; the first roll used exactly its own script.
        EXPECT_EQ(kit.random.rollsLeft(), 0u) << name;
        EXPECT_EQ(kit.steps(2).back(), "MOVE WAIT") << name;
    }
}

TEST(RollingDie, ACancelledRollRecordsNothingAndTheWaitStays)
{
    RollingKit kit;
    const Steps before = kit.steps(2);
    // Only five frames are scripted, matching the 125 ms before the cancel, so no stale draw is
    // left to shift the faces of the second roll.
    kit.random.addRolls({0, kit.draw(4), kit.draw(4), kit.draw(6), kit.draw(6), kit.draw(6)});
    kit.engine->RollDie();
    kit.timers.advance(25 * 5);
    kit.engine->cancelRoll();
    EXPECT_FALSE(kit.rolling());
    EXPECT_FALSE(kit.timers.isRunning("DieRollTmr"));
    EXPECT_FALSE(kit.engine->controls().DieLabelVisible);
    // Time for 40 more frames passes, which would finish the roll if the cancel had left a timer
    // alive.
    kit.timers.advance(1000);
    EXPECT_EQ(kit.steps(2), before);
    EXPECT_EQ(kit.currentStep(), "ROLL GEAR WAIT");
    // The roll can be made again.
    kit.startRoll(8, 8);
    kit.finishRoll();
    EXPECT_EQ(kit.steps(2).back(), "MOVE WAIT");
    EXPECT_EQ(kit.remaining(), 8);
}

TEST(RollingDie, ATakenGridFaceIsRolledAgainOnTheTimer)
{
    EngineKit kit;
    kit.options.ShowDieAnimChk = true;
    kit.addCars(2);
    // Car 0 holds grid place 5, so a 5 rolled by car 1 is a taken face.
    kit.race.Cars[0].Location = 5;
    kit.race.CurrCar = 1;
    kit.step("DRVR 1");
    kit.step("ROLL POSN WAIT");
    kit.scriptRoll(0, 5);
    kit.scriptRoll(0, 9);
    kit.engine->RollDie();
    // 375 ms ends the first roll on 5. The wait must stay in the list, because the taken face is
    // never recorded.
    kit.timers.advance(25 * 15);
    EXPECT_TRUE(kit.engine->isRolling()) << "the taken face starts a second roll";
    EXPECT_EQ(kit.steps(0).back(), "ROLL POSN WAIT");
    kit.timers.advance(25 * 15);
    EXPECT_FALSE(kit.engine->isRolling());
    EXPECT_EQ(kit.steps(0).back(), "ROLL POSN 9");
    EXPECT_EQ(kit.view.dieFrames, 30);
}

} // namespace
} // namespace tvo::test
