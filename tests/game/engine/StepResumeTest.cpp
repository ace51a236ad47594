/*
 * Checks how a loaded race picks up from its last recorded step. A completed step restarts only
 * the pause that followed its roll, without repeating the step's effects, while a pending wait is
 * asked again. Each test writes the log by hand and points CurrRound and CurrStep at the last
 * entry, which must be done before ResumeLastStep reads them.
 */
#include "game/engine/StepResume.h"
#include "support/EngineKit.h"

#include <gtest/gtest.h>

namespace tvo::test {
namespace {

using Steps = std::vector<std::string>;

TEST(StepResume, AfterACompletedStepThePauseOfItsRollRunsAgain)
{
    struct Case {
        Steps round1;
        std::string timer;
    };
    // The pause belongs to the roll, not to the last step: "WEAR" and "STAT" entries behind a roll
    // are its consequences. For "ROLL ENGN 2", "WEAR ENGN", "STAT 1 23" the engine pause runs.
    const Case cases[] = {
        {{"ROUN 1", "DRVR 0", "SHFT 1", "ROLL STRT 12"}, "NormalStartTmr"},
        {{"ROUN 1", "DRVR 0", "ROLL STRT 1"}, "BadStartTmr"},
        {{"ROUN 1", "DRVR 0", "SHFT 1", "ROLL STRT 20"}, "GoodStartTmr"},
        {{"ROUN 1", "DRVR 1", "ROLL CLSN 3", "WEAR BODY"}, "CollisionRollTmr"},
        {{"ROUN 1", "DRVR 1", "ROLL ENGN 2", "WEAR ENGN", "STAT 1 23"}, "EngineRollTmr"},
        {{"ROUN 1", "DRVR 1", "SHFT 4", "ROLL PITS 15"}, "BadPitTmr"},
        // The car ahead of a blocked car took its damage; no roll of this turn is pending.
        {{"ROUN 1", "DRVR 0", "ROLL GEAR 5", "STAT 0 24", "DRVR 1", "WEAR BODY"}, "CollisionRollTmr"},
        {{"ROUN 1", "DRVR 0", "ROLL GEAR 5", "STAT 0 24", "DRVR 1", "STAT 1 22", "WEAR BODY"}, "CollisionRollTmr"},
    };
    for (const Case& c : cases) {
        EngineKit kit;
        kit.addCars(2);
        // Both start rules must be on, or rolls of 1 and 20 would get the normal pause.
        kit.race.Rules.set(RuleKey::BadStarts, 1);
        kit.race.Rules.set(RuleKey::FlyingStarts, 1);
        // The log is indexed by round, so a round 0 list has to come first for the case's steps to
        // be round 1.
        kit.race.GameLog.assign({{"DRVR 0"}, c.round1});
        kit.race.CurrRound = 1;
        kit.race.CurrStep = static_cast<int>(c.round1.size()) - 1;
        // A copy from before the resume, to show that wear already in the log is not taken off a
        // second time.
        const Car before = kit.race.Cars[1];
        ResumeLastStep(*kit.engine);
        EXPECT_EQ(kit.runningTimers(), Steps{c.timer}) << c.round1.back();
        EXPECT_EQ(kit.steps(1), c.round1) << "nothing is executed or recorded again";
        EXPECT_EQ(kit.race.Cars[1].Engine, before.Engine);
        EXPECT_EQ(kit.race.Cars[1].Body, before.Body);
    }
}

TEST(StepResume, StartPausesTakeTheSwitchesAsOnAtOneOnly)
{
    // Only 1 counts as on; 2 and -1 act as off, although neither is zero.
    for (const int value : {1, 2, -1}) {
        RuleTable rules = RuleTable::defaults();
        rules.set(RuleKey::BadStarts, value);
        rules.set(RuleKey::FlyingStarts, value);
        // With the limits at 3 and 18, a roll of 2 is a bad start and 19 a flying one when the
        // rules are on.
        rules.set(RuleKey::BadStartRoll, 3);
        rules.set(RuleKey::FlyingStartRoll, 18);
        const bool on = value == 1;
        EXPECT_EQ(pauseOfRollResult("ROLL STRT 2", rules), on ? RollTimer::BadStartTmr : RollTimer::NormalStartTmr);
        EXPECT_EQ(pauseOfRollResult("ROLL STRT 19", rules), on ? RollTimer::GoodStartTmr : RollTimer::NormalStartTmr);
    }
}

TEST(StepResume, APendingStepIsAskedAgain)
{
    EngineKit kit;
    kit.addCars(2);
    kit.race.GameLog.assign({{"DRVR 0", "ZZZZ WAIT"}});
    kit.race.CurrStep = 1;
    ResumeLastStep(*kit.engine);
    // Asking again replaces the old wait, so the list does not grow with each load.
    EXPECT_EQ(kit.steps(0), (Steps{"DRVR 0", "ZZZZ WAIT"}));
    EXPECT_TRUE(kit.runningTimers().empty());
}

TEST(StepResume, AQuickPitStopGetsItsRollBackOnTheDie)
{
    EngineKit kit;
    kit.addCars(2);
    kit.race.GameLog.assign({{"DRVR 0"}, {"ROUN 1", "DRVR 1", "SHFT 4", "ROLL PITS 3"}});
    kit.race.CurrRound = 1;
    kit.race.CurrStep = 3;
    ResumeLastStep(*kit.engine);
    EXPECT_EQ(kit.runningTimers(), Steps{"GoodPitTmr"});
    // The die shows the full roll of 3 here; halving it for the way out happens only once the
    // pause has run.
    EXPECT_EQ(kit.engine->controls().RemainingMove, 3);
}

TEST(StepResume, AFinishedRaceShowsItsResultsWithoutRecordingThemAgain)
{
    EngineKit kit;
    kit.addCars(2);
    const Steps round1{"ROUN 1", "DRVR 1", "STAT 1 20", "SHOW RSLT"};
    kit.race.GameLog.assign({{"DRVR 0"}, round1});
    kit.race.CurrRound = 1;
    kit.race.CurrStep = 3;
    ResumeLastStep(*kit.engine);
    // The results are shown again from the recorded step, and a second "SHOW RSLT" must not be
    // added.
    EXPECT_EQ(kit.steps(1), round1);
    EXPECT_EQ(kit.log.resultsShown, 1);
}

} // namespace
} // namespace tvo::test
