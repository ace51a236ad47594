/*
 * Tests the dice from single faces up to the steps, damage, hazards and pauses that a finished
 * roll brings about. A test sets up its cars, calls waitFor to open a roll, scripts the random
 * draws and then rolls; the result is checked in the step list, the log and the controls. RoundTwo
 * starts in round 2, and the grid tests set the round back to 0. Damage rolls share one pattern: a
 * roll up to and including the limit of the rule does harm, and one above it does not.
 */
#include "support/ClassBuilder.h"
#include "support/EngineKit.h"

#include "track/LocationCode.h"

#include <gtest/gtest.h>

namespace tvo::test {
namespace {

using Steps = std::vector<std::string>;

// Three cars in round 2; car 0 moves, `car` is current and played here, and the race waits
// at `wait`. Set the cars up before calling.
void waitFor(EngineKit& kit, int car, const std::string& wait)
{
    // The position decides whose turn it is and the DRVR step who rolls. They differ when another
    // car has to roll during car 0's move.
    kit.race.CurrPos = 0;
    kit.step("DRVR " + std::to_string(car));
    kit.step(wait);
}

struct RoundTwo : EngineKit {
    RoundTwo()
    {
        options.StandardInfoComments = true;
        addCars(3);
        step("ROUN");
        step("ROUN");
    }
    // The rows written since the mark.
    std::vector<GameLogRow> rowsSince(std::size_t mark) const
    {
        // Returns copies, so later log lines do not change the result. The mark must come from an
        // earlier size of the same log.
        return {log.rows.begin() + static_cast<std::ptrdiff_t>(mark), log.rows.end()};
    }
    Steps lastSteps(std::size_t n) const
    {
        const Steps& all = steps(race.CurrRound);
        // Clamped to the length of the list: asking for more steps than there are returns all of
        // them.
        return {all.end() - static_cast<std::ptrdiff_t>(std::min(n, all.size())), all.end()};
    }
};

TEST(Dice, FacesAreDrawnByIndexSoRepeatedFacesComeUpMoreOften)
{
    EngineKit kit;
    // Draws are zero-based positions in the list of faces. On die 1 positions 0 and 1 both hold a
    // 1, and 2 and 3 both hold a 2; on die 0 position 19 holds 20 and position 0 holds 1.
    kit.random.addRolls({0, 1, 2, 3, 19, 0});
    Dice& dice = kit.engine->dice();
    EXPECT_EQ(dice.GetDieRoll(1), 1);
    EXPECT_EQ(dice.GetDieRoll(1), 1);
    EXPECT_EQ(dice.GetDieRoll(1), 2);
    EXPECT_EQ(dice.GetDieRoll(1), 2);
    EXPECT_EQ(dice.GetDieRoll(0), 20);
    EXPECT_EQ(dice.GetDieRoll(0), 1);
}

TEST(Dice, RollIsRefusedWhileAResultShowsOrForADieTheClassLacks)
{
    RoundTwo kit;
    // Four gears leave die 5 without faces, so its roll gives 0 and nothing may be recorded.
    kit.race.RaceClass = ClassBuilder().gears(4).build();
    waitFor(kit, 0, "ROLL STRT WAIT");
    kit.engine->controls().DieLabelVisible = true;
    kit.engine->RollDie(); // nothing is scripted: a draw would fail the test
    // Hidden again so that the second refusal can come only from the missing die.
    kit.engine->controls().DieLabelVisible = false;
    kit.engine->dice().SelectDie(5);
    kit.engine->RollDie();
    EXPECT_EQ(kit.engine->dice().GetDieRoll(5), 0);
    EXPECT_EQ(kit.currentStep(), "ROLL STRT WAIT");
}

TEST(Dice, AnimationShowsFramesOnlyWhenAskedAndTheLastFaceCounts)
{
    struct Case {
        bool showAnimation;
        int frameDraw; // 0 gives 15 frames, 25 gives 40
        int framesShown;
    };
    // The frame count is 15 plus the draw: a draw of 25 gives 40. The third case uses the same
    // draws as the second but shows no frames.
    for (const Case c : {Case{true, 0, 15}, Case{true, 25, 40}, Case{false, 25, 0}}) {
        RoundTwo kit;
        kit.options.ShowDieAnimChk = c.showAnimation;
        waitFor(kit, 0, "ROLL STRT WAIT");
        // The first draw sets the number of frames; each frame then takes one draw of its own.
        kit.random.addRolls({c.frameDraw});
        // Scripts all frames but the last, 14 for a draw of 0 and 39 for 25. The last one is added
        // separately because its face is the result.
        for (int i = 1; i < c.frameDraw + 15; ++i)
            kit.random.addRolls({i % 20});
        kit.random.addRolls({11}); // the last frame: 12
        kit.engine->RollDie();
        kit.finishRoll();
        EXPECT_EQ(kit.view.dieFrames, c.framesShown);
        // Holds with the animation off too: the frames are drawn even when they are not shown, so
        // the option does not alter the sequence of random numbers.
        EXPECT_EQ(kit.random.rollsLeft(), 0u);
        EXPECT_EQ(kit.lastSteps(2), (Steps{"SHFT 1", "ROLL STRT 12"}));
        EXPECT_TRUE(kit.engine->controls().DieLabelVisible);
        EXPECT_EQ(kit.engine->controls().DieLabelColor, 0xFFFFFFu);
    }
}

TEST(Dice, GridRollOfATakenFaceIsRolledAgain)
{
    RoundTwo kit;
    kit.race.CurrRound = 0; // the grid phase
    // During the grid phase Location holds the rolled face, so this marks face 5 as taken.
    kit.race.Cars[0].Location = 5;
    waitFor(kit, 1, "ROLL POSN WAIT");
    // Two rolls of the taken face are passed over without a recorded step, and the 7 is the first
    // to count.
    kit.scriptRoll(0, 5);
    kit.scriptRoll(0, 5);
    kit.roll(7);
    EXPECT_EQ(kit.steps(0).back(), "ROLL POSN 7");
    EXPECT_EQ(kit.race.Cars[1].Location, 7);
}

TEST(Dice, GridRerollsAreBoundedAndThenTakeTheLowestFreeFace)
{
    RoundTwo kit;
    kit.race.CurrRound = 0;
    kit.race.Cars[0].Location = 1;
    waitFor(kit, 1, "ROLL POSN WAIT");
    // Together with the final roll this makes 101 rolls of the taken face 1. The engine then stops
    // rerolling and takes 2, the lowest face not in use.
    for (int i = 0; i < 100; ++i)
        kit.scriptRoll(0, 1);
    kit.roll(1);
    EXPECT_EQ(kit.steps(0).back(), "ROLL POSN 2");
    EXPECT_EQ(kit.engine->controls().RemainingMove, 2);
}

TEST(Dice, OvershootWarningTable)
{
    enum class Warn { None, Current, Next };
    struct Case {
        int lap;
        int space; // in lane 0; gear 3's smallest roll is 4
        int segment;
        int stops;
        int targetSegment;
        Warn warn;
    };
    // The check looks at the space reached with the smallest roll. From segment 4, landing in 6
    // warns and landing in 5 does not. From segment 5 with Stops at 1, segment 6 already warns
    // about the current corner; with Stops at 0, 7 is accepted and 8 warns about the next. Lap 0
    // gives no warning.
    const Case cases[] = {
        {1, 2, 4, 0, 6, Warn::Next},    {1, 2, 4, 0, 5, Warn::None},  {1, 2, 5, 1, 6, Warn::Current},
        {1, 2, 5, 1, 5, Warn::None},    {1, 2, 5, 0, 7, Warn::None},  {1, 2, 5, 0, 8, Warn::Next},
        {0, 2, 4, 0, 9, Warn::None},    {1, 14, 10, 0, 0, Warn::None}, // the target wraps to space 2
    };
    for (const Case& c : cases) {
        RoundTwo kit;
        Car& car = kit.race.Cars[0];
        car.Gear = 3;
        car.Lap = c.lap;
        car.Segment = c.segment;
        car.Stops = c.stops;
        car.Location = makeCode(0, c.space);
        auto& lane = kit.race.Track.Lanes[0].Spaces;
        // Marks the space that a roll of 4 reaches. The lane has 16 spaces, so from space 14 the
        // target is 18 modulo 16, which is 2.
        lane[static_cast<std::size_t>((c.space + 4) % 16)].Segment = c.targetSegment;
        waitFor(kit, 0, "ROLL GEAR WAIT");
        const std::string label = std::to_string(c.segment) + "->" + std::to_string(c.targetSegment);
        if (c.warn == Warn::None) {
            kit.roll(4);
            EXPECT_EQ(kit.lastSteps(2), (Steps{"ROLL GEAR 4", "MOVE WAIT"})) << label;
            EXPECT_TRUE(kit.messages.calls().empty()) << label;
            // The remaining checks concern the message box, which these cases must not show.
            continue;
        }
        kit.messages.expect("Overtshoot Warning", vbNo);
        kit.engine->RollDie(); // declined: nothing is drawn or recorded
        EXPECT_EQ(kit.currentStep(), "ROLL GEAR WAIT") << label;
        EXPECT_FALSE(kit.engine->controls().DieLabelVisible) << label;
        // Guards the access to the first call below.
        ASSERT_EQ(kit.messages.calls().size(), 1u) << label;
        const MsgBoxCall& box = kit.messages.calls()[0];
        EXPECT_EQ(box.style, vbYesNo + vbExclamation);
        const std::string corner = c.warn == Warn::Current ? "current" : "next";
        EXPECT_EQ(box.prompt, "A minimum roll in the current gear will cause you to overshoot the " + corner +
                                  " corner!\r\nPerhaps you should rethink your gear selection.\r\n"
                                  "Are you sure you want to roll in gear 3?")
            << label;
    }
}

TEST(Dice, OvershootWarningAnsweredYesRollsAndTheOptionOffNeverAsks)
{
    for (const bool warnOn : {true, false}) {
        RoundTwo kit;
        kit.options.WarnOvershootChk = warnOn;
        Car& car = kit.race.Cars[0];
        car.Gear = 3;
        car.Lap = 1;
        car.Segment = 4;
        car.Location = makeCode(0, 2);
        // Space 2 plus the smallest roll of 4 is space 6, two segments on from segment 4, so both
        // runs are in a position that would warn.
        kit.race.Track.Lanes[0].Spaces[6].Segment = 6;
        waitFor(kit, 0, "ROLL GEAR WAIT");
        // With the option off no answer is scripted, because no question may be asked.
        if (warnOn)
            kit.messages.expect("Overtshoot Warning", vbYes);
        kit.roll(5);
        EXPECT_EQ(kit.lastSteps(2), (Steps{"ROLL GEAR 5", "MOVE WAIT"}));
        EXPECT_TRUE(kit.messages.done());
    }
}

TEST(Dice, GearRollFromRoundTwoShiftsToTheChosenGearFirst)
{
    RoundTwo kit;
    kit.race.Cars[0].Gear = 2;
    kit.race.Snapshot.Move = 9; // the roll of the car's last turn
    waitFor(kit, 0, "ROLL GEAR WAIT");
    // Choosing a gear selects its die; the shift itself shows up in the list with the roll, just
    // before ROLL GEAR 6.
    kit.engine->SelectGear(3);
    EXPECT_EQ(kit.engine->controls().CurrentDie, 3);
    kit.roll(6);
    EXPECT_EQ(kit.lastSteps(4), (Steps{"DRVR 0", "SHFT 3", "ROLL GEAR 6", "MOVE WAIT"}));
    EXPECT_EQ(kit.race.Cars[0].Gear, 3);
    // The new roll replaces the 9 left over from the last turn, so the move starts with 6 spaces.
    EXPECT_EQ(kit.race.Snapshot.Move, 6);
    EXPECT_EQ(kit.engine->controls().RemainingMove, 6);
    EXPECT_TRUE(kit.engine->controls().MoveFrameVisible);
    // The faces of the rolling die were below the last turn's roll; the move has nothing
    // plotted to step back or reset.
    EXPECT_FALSE(kit.engine->controls().StepBackEnabled);
    EXPECT_FALSE(kit.engine->controls().ResetMoveEnabled);
}

TEST(Dice, CollisionOutcomesByMarginAndRoadHolding)
{
    struct Case {
        int roll; // CollisionRoll is 5
        bool roadHolding;
        bool victim; // car 1 rolls, else the moving car 0
        Steps tail;
        const char* comment; // the standard phrase of the outcome
        GameLogIcon icon;
        std::size_t hazards;
    };
    // With a limit of 5, rolls of 4 and 5 hit, 6 is exactly one above and counts as barely
    // avoided, and 7 or more is a plain escape. A hit leaves a hazard only with the road holding
    // rule on. The wording depends on who rolls: a victim's line names the mover, a mover's line
    // does not name the other car.
    const Case cases[] = {
        {5, true, true, {"ROLL CLSN 5", "WEAR BODY"}, "Driver 1 has collided with Driver 0!",
         GameLogIcon::WarningComment, 1},
        {5, false, true, {"ROLL CLSN 5", "WEAR BODY"}, "Driver 1 has collided with Driver 0!",
         GameLogIcon::WarningComment, 0},
        {4, true, false, {"ROLL CLSN 4", "WEAR BODY"}, "Driver 0 has collided with another car!",
         GameLogIcon::WarningComment, 1},
        {6, true, true, {"DRVR 1", "ROLL CLSN 6"}, "Driver 1 barely avoided a collision with Driver 0!",
         GameLogIcon::AnnouncerComment, 0},
        {6, true, false, {"DRVR 0", "ROLL CLSN 6"}, "Driver 0 barely avoided a collision!",
         GameLogIcon::AnnouncerComment, 0},
        {7, true, true, {"DRVR 1", "ROLL CLSN 7"}, "Driver 1 avoided a collision with Driver 0",
         GameLogIcon::AnnouncerComment, 0},
        {20, true, false, {"DRVR 0", "ROLL CLSN 20"}, "Driver 0 avoided a collision", GameLogIcon::AnnouncerComment,
         0},
    };
    for (const Case& c : cases) {
        RoundTwo kit;
        kit.race.Rules.set(RuleKey::CollisionRoll, 5);
        kit.race.Rules.set(RuleKey::RoadHolding, c.roadHolding ? 1 : 0);
        const int roller = c.victim ? 1 : 0;
        kit.race.Cars[static_cast<std::size_t>(roller)].ClsnFlag = true;
        waitFor(kit, roller, "ROLL CLSN WAIT");
        kit.race.Snapshot.Clsn = 2;
        // Taken after the setup, so that row 0 is the roll line and row 1 the comment on its
        // outcome.
        const std::size_t mark = kit.log.rows.size();
        kit.roll(c.roll);
        const std::string label = std::to_string(c.roll) + (c.victim ? " victim" : " mover");
        EXPECT_EQ(kit.lastSteps(2), c.tail) << label;
        const std::vector<GameLogRow> rows = kit.rowsSince(mark);
        // Both rows are read by index below, so the test stops if either is missing.
        ASSERT_GE(rows.size(), 2u) << label;
        EXPECT_EQ(rows[0].Text, "               Driver " + std::to_string(roller) + " rolled " +
                                    std::to_string(c.roll) + " for possible collision");
        EXPECT_EQ(rows[1].IconNumber, c.icon) << label;
        EXPECT_EQ(rows[1].EntryType, GameLogEntryType::Comments) << label;
        EXPECT_EQ(rows[1].Text, "                    '" + std::string(c.comment) + "'") << label;
        EXPECT_EQ(kit.race.Hazards.size(), c.hazards) << label;
        // Only the moving car's own roll counts off one of its possible collisions.
        EXPECT_EQ(kit.race.Snapshot.Clsn, c.victim ? 2 : 1) << label;
        EXPECT_FALSE(kit.race.Cars[static_cast<std::size_t>(roller)].ClsnFlag) << label;
        EXPECT_EQ(kit.runningTimers(), (Steps{"CollisionRollTmr"})) << label;
    }
}

TEST(Dice, CollisionDamageThatCrashesLeavesNoHazard)
{
    RoundTwo kit;
    kit.race.Rules.set(RuleKey::CollisionRoll, 5);
    // A roll of 3 is within the limit of 5 and costs the last body point, so the car goes out.
    kit.race.Cars[1].Body = 1;
    waitFor(kit, 1, "ROLL CLSN WAIT");
    kit.roll(3);
    EXPECT_EQ(kit.race.Cars[1].Status, CarStatus::Crashed);
    EXPECT_TRUE(kit.race.Hazards.empty());
}

TEST(Dice, EngineRollWithOnePointLeftCraters)
{
    RoundTwo kit;
    Car& car = kit.race.Cars[1];
    car.Engine = 1;
    car.EngnFlag = true;
    // Keeps a copy of the space before the roll, so the hazard is compared with where the engine
    // failed, whatever the retirement does to the car's location.
    const int location = car.Location = makeCode(1, 6);
    waitFor(kit, 1, "ROLL ENGN WAIT");
    const std::size_t mark = kit.log.rows.size();
    kit.roll(2); // EngineDamageRoll is 4
    // Engine wear is recorded before the STAT step it leads to, the reverse of the order used when
    // body wear crashes a car.
    EXPECT_EQ(kit.lastSteps(3), (Steps{"ROLL ENGN 2", "WEAR ENGN", "STAT 1 23"}));
    EXPECT_EQ(kit.race.Hazards, (std::vector<Hazard>{{location, 3, 1}}));
    EXPECT_FALSE(kit.race.Cars[1].EngnFlag);
    EXPECT_EQ(kit.race.Cars[1].Status, CarStatus::EngineFailure);
    EXPECT_EQ(kit.runningTimers(), (Steps{"EngineRollTmr"}));
    std::vector<GameLogIcon> icons;
    for (const GameLogRow& row : kit.rowsSince(mark))
        icons.push_back(row.IconNumber);
    // One row each for the roll, the warning, the lost point and the retirement, in that order.
    EXPECT_EQ(icons, (std::vector<GameLogIcon>{GameLogIcon::RollResult, GameLogIcon::WarningComment,
                                               GameLogIcon::EngineWear, GameLogIcon::Retired}));
    EXPECT_EQ(kit.log.rows.back().Text, "                    Driver 1 just cratered due to engine damage!");
}

TEST(Dice, EngineRollAboveTheLimitAvoidsDamage)
{
    RoundTwo kit;
    kit.race.Cars[1].EngnFlag = true;
    waitFor(kit, 1, "ROLL ENGN WAIT");
    kit.roll(5);
    // DRVR 1 directly before the roll shows that no step came between them, and the list ends
    // without any WEAR ENGN.
    EXPECT_EQ(kit.lastSteps(2), (Steps{"DRVR 1", "ROLL ENGN 5"}));
    EXPECT_EQ(kit.log.rows.back().Text, "               Driver 1 has avoided engine damage");
    EXPECT_EQ(kit.race.Cars[1].Engine, 3);
}

TEST(Dice, RoadHoldingRollDamagesUpToItsLimit)
{
    // Four equals the limit and takes one of the three road holding points; five is just above it
    // and takes none.
    for (const int roll : {4, 5}) {
        RoundTwo kit;
        waitFor(kit, 0, "ROLL ROAD WAIT");
        kit.roll(roll); // RoadHoldingRoll is 4
        const bool damaged = roll == 4;
        EXPECT_EQ(kit.lastSteps(2), damaged ? (Steps{"ROLL ROAD 4", "WEAR ROAD"}) : (Steps{"DRVR 0", "ROLL ROAD 5"}));
        EXPECT_EQ(kit.race.Cars[0].RoadHold, damaged ? 2 : 3);
    }
}

TEST(Dice, SkipRollDelayTable)
{
    struct Case {
        const char* current;
        std::vector<RollTimer> running;
        // The pause that the click should shorten. Without a value all timers must keep their full
        // interval.
        std::optional<RollTimer> cut;
    };
    using T = RollTimer;
    // A start or pit roll has several possible pauses, so one is cut only if it is running. A step
    // that is still a wait, or one that does not belong to the running timer, such as WEAR TIRE
    // during a collision pause, cuts nothing.
    const Case cases[] = {
        {"ROLL STRT 12", {T::GoodStartTmr}, T::GoodStartTmr},
        {"ROLL STRT 1", {T::BadStartTmr}, T::BadStartTmr},
        {"ROLL STRT 12", {}, std::nullopt},
        {"ROLL POSN 4", {T::GridRollTmr}, T::GridRollTmr},
        {"ROLL CLSN 9", {T::CollisionRollTmr}, T::CollisionRollTmr},
        {"WEAR BODY", {T::CollisionRollTmr}, T::CollisionRollTmr},
        {"ROLL ENGN 3", {T::EngineRollTmr}, T::EngineRollTmr},
        {"ROLL PITS 14", {T::BadPitTmr}, T::BadPitTmr},
        {"ROLL PITS 4", {T::GoodPitTmr}, T::GoodPitTmr},
        // These pauses are fired even when none runs: after a blocking crash the car ahead
        // has taken its damage with no pause running, and the click moves the turn on.
        {"WEAR BODY", {}, T::CollisionRollTmr},
        {"ROLL CLSN 9", {}, T::CollisionRollTmr},
        {"ROLL ENGN 3", {}, T::EngineRollTmr},
        {"ROLL ROAD 3", {}, T::RoadHoldRollTmr},
        {"ROLL POSN 4", {}, T::GridRollTmr},
        {"ROLL PITS 4", {}, std::nullopt},
        {"ROLL CLSN WAIT", {T::CollisionRollTmr}, std::nullopt},
        {"WEAR TIRE", {T::CollisionRollTmr}, std::nullopt},
        {"DRVR 2", {T::GridRollTmr}, std::nullopt},
    };
    for (const Case& c : cases) {
        EngineKit kit;
        // Written straight into the log without being handled as a step, so the only running
        // timers are those the case starts.
        kit.race.GameLog.setStep(0, 0, c.current);
        kit.race.CurrStep = 0;
        for (RollTimer timer : c.running)
            kit.engine->rollTimers().start(timer);
        kit.engine->SkipRollDelay();
        // All timers are examined, which also shows that shortening one pause leaves the others
        // alone.
        for (int i = 0; i < RollTimerCount; ++i) {
            const auto timer = static_cast<RollTimer>(i);
            const int interval = kit.timers.timer(std::string(rollTimerName(timer))).interval();
            // A cut pause gets an interval of 1, so it ends almost at once through its normal
            // timer event. An empty `cut` compares unequal to every timer, so the full pause is
            // expected throughout.
            EXPECT_EQ(interval, c.cut == timer ? 1 : RollPauseMs) << c.current << " " << rollTimerName(timer);
            // The chosen timer must be running afterwards even if the case had not started it.
            if (c.cut == timer)
                EXPECT_TRUE(kit.engine->rollTimers().isRunning(timer)) << c.current;
        }
    }
}

} // namespace
} // namespace tvo::test
