/*
 * Feeds step texts to the engine and checks how rounds open and end, how the running order and
 * grid are set, and how cars leave the race. A step such as "DRVR ADVN" is a request: the engine
 * works out the outcome and records the concrete steps, so the tests compare the recorded lists
 * with the race state and log. CurrPos decides whose turn ends on an advance, so the tests set it
 * first.
 */
#include "support/EngineKit.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tvo::test {
namespace {

using Steps = std::vector<std::string>;

// A race in round 1 with the last racing car to move.
void startRoundOne(EngineKit& kit, int cars)
{
    kit.addCars(cars);
    kit.step("ROUN");
    // With the last place current, the next "DRVR ADVN" finds nobody left to move and has to end
    // the round.
    kit.race.CurrPos = cars - 1;
    kit.race.CurrCar = kit.race.carAt(cars - 1);
}

TEST(RoundSteps, EndOfRoundStartsTheNextOneInItsOwnList)
{
    EngineKit kit;
    kit.options.StandardInfoComments = true;
    startRoundOne(kit, 3);
    kit.step("DRVR ADVN");
    // The advance itself leaves no entry in round 1; what it leads to is recorded in the list of
    // round 2.
    EXPECT_EQ(kit.steps(1), (Steps{"ROUN 1"}));
    ASSERT_EQ(kit.race.CurrRound, 2);
    EXPECT_EQ(kit.steps(2), (Steps{"ROUN 2", "POSN 0 1 2", "DRVR 0"}));
    EXPECT_EQ(kit.race.CurrCar, 0);
    // The leader is credited once at the start of each round, so car 0 has one for round 1 and one
    // for round 2.
    EXPECT_EQ(kit.race.Cars[0].RoundsLed, 2);
    // Round 2 opens with the leader's commentary, after the bold header.
    const std::vector<std::string> texts = kit.log.texts();
    const auto header = std::find(texts.begin(), texts.end(), "Round 2");
    ASSERT_NE(header, texts.end());
    EXPECT_TRUE(kit.log.rows[static_cast<std::size_t>(header - texts.begin())].CellFontBold);
    EXPECT_EQ(kit.log.rows[static_cast<std::size_t>(header - texts.begin()) + 1].EntryType,
              GameLogEntryType::LeaderAnnouncements);
    EXPECT_EQ(kit.log.openedHeaders, (std::vector<int>{0, 1}));
}

TEST(RoundSteps, RoundOneShowsTheRace)
{
    EngineKit kit;
    kit.addCars(2);
    kit.options.BlinkCarChk = true;
    kit.step("ROUN");
    EXPECT_TRUE(kit.engine->controls().RaceViewVisible);
    EXPECT_TRUE(kit.view.called("ShowRaceView 1"));
    EXPECT_TRUE(kit.view.called("StartCarBlink"));
    EXPECT_EQ(kit.race.Cars[0].RoundsLed, 1);
}

TEST(RoundSteps, NobodyRacingRecordsOnlyTheResults)
{
    EngineKit kit;
    startRoundOne(kit, 2);
    // Status 20 finishes a car and 22 is a crash, so both cars are out by different ways before
    // the advance.
    kit.step("STAT 0 20");
    kit.step("STAT 1 22");
    kit.step("DRVR ADVN");
    // The results step goes into the round that was running; no "ROUN 2" is opened for an empty
    // field.
    EXPECT_EQ(kit.steps(1), (Steps{"ROUN 1", "STAT 0 20", "STAT 1 22", "SHOW RSLT"}));
    EXPECT_EQ(kit.log.resultsShown, 1);
    EXPECT_EQ(kit.engine->controls().CurrStandCaption, "Race Results");
}

TEST(RoundSteps, HighCarNumbersReadBack)
{
    EngineKit kit;
    kit.addCars(20);
    // Two-digit numbers must be read as one number, both alone and inside a list.
    kit.step("DRVR 17");
    EXPECT_EQ(kit.race.CurrCar, 17);
    kit.step("POSN 19 18 17 16 15 14 13 12 11 10 9 8 7 6 5 4 3 2 1 0");
    EXPECT_EQ(kit.race.Game.Positions.front(), 19);
    EXPECT_EQ(kit.race.Game.Positions.back(), 0);
    kit.step("STAT 12 23");
    EXPECT_EQ(kit.race.Cars[12].Status, CarStatus::EngineFailure);
    // The first car to retire takes the last of the 20 result slots, index 19.
    EXPECT_EQ(kit.race.Results[19], 12);
}

// A running order from a file that does not hold every car once leaves the order as it was.
TEST(RoundSteps, RunningOrderIsTakenOnlyWhenItHoldsEveryCarOnce)
{
    EngineKit kit;
    kit.addCars(3);
    kit.step("POSN 2 0 1");
    const std::vector<int> taken{2, 0, 1};
    EXPECT_EQ(kit.race.Game.Positions, taken);
    // In turn: a duplicate, too few cars, one too many, a number out of range, a negative number
    // and no numbers at all.
    for (const char* bad : {"POSN 0 0 1", "POSN 2 0", "POSN 2 0 1 1", "POSN 2 0 7", "POSN -1 0 1", "POSN"}) {
        kit.step(bad);
        EXPECT_EQ(kit.race.Game.Positions, taken) << bad;
        // A refused order is not recorded either, so the last step is still the accepted one.
        EXPECT_EQ(kit.steps(0).back(), "POSN 2 0 1") << bad;
    }
}

TEST(RoundSteps, GridPlacesCarsInRunningOrder)
{
    EngineKit kit;
    kit.addCars(20);
    std::vector<int> order(20);
    for (int i = 0; i < 20; ++i)
        order[static_cast<std::size_t>(i)] = 19 - i;
    // The order is reversed so that car number and grid place differ; placing cars by number would
    // fail here.
    kit.setPositions(order);
    kit.step("POSN GRID");
    for (int i = 0; i < 20; ++i) {
        // Place i belongs to car 19 - i. Grid numbers and StartPositions count from 1, so for i =
        // 0 car 19 gets grid 1 and the space in StartPositions[1].
        const Car& car = kit.race.Cars[static_cast<std::size_t>(19 - i)];
        EXPECT_EQ(car.StartGrid, i + 1);
        EXPECT_EQ(car.Location, kit.race.Track.StartPositions[static_cast<std::size_t>(i + 1)]);
        EXPECT_EQ(car.Pos, kit.race.Track.spaceAt(car.Location)->LanePosition);
    }
    EXPECT_EQ(kit.log.startGridFills, 1);
}

TEST(RoundSteps, TurnStartRestoresSpunOutAndPittedCars)
{
    EngineKit kit;
    kit.addCars(3);
    kit.step("ROUN");
    // Starting from place 0 makes the two advances reach car 1 and then car 2.
    kit.race.CurrPos = 0;
    kit.race.Cars[1].Status = CarStatus::SpunOut;
    kit.step("DRVR ADVN");
    EXPECT_EQ(kit.race.Cars[1].Status, CarStatus::Racing);
    // Set just before the car's own turn starts, since that is when the status changes. A pitted
    // car goes to ExitingPits, not straight to Racing as a spun-out car does.
    kit.race.Cars[2].Status = CarStatus::InPits;
    kit.step("DRVR ADVN");
    EXPECT_EQ(kit.race.Cars[2].Status, CarStatus::ExitingPits);
}

TEST(RoundSteps, SendMailFollowsWhoPlaysTheCar)
{
    struct Case {
        const char* localEMail;
        bool autoMail;
        bool enabled;
    };
    const Case cases[] = {
        {"me@example.org", false, true},
        {"me@example.org", true, false},
        {"d1@example.org", false, false},
    };
    for (const Case& c : cases) {
        EngineKit kit;
        kit.addCars(2);
        kit.race.Game.Type = GameType::EMail;
        kit.options.LocalEMail = c.localEMail;
        kit.options.AutoMailChk = c.autoMail;
        kit.step("DRVR 1");
        EXPECT_EQ(kit.shell.sendMailEnabled, c.enabled) << c.localEMail << " " << c.autoMail;
        EXPECT_EQ(kit.log.rows.back().Text, "     Current Driver: Driver 1 (d1@example.org)");
    }
}

TEST(RoundSteps, DriverCommentIsLoggedAfterTheTurn)
{
    EngineKit kit;
    startRoundOne(kit, 2);
    // Moves the turn back to place 0, so that the advance ends driver 0's turn inside the round
    // and the comment carries that name.
    kit.race.CurrPos = 0;
    kit.options.DriverCommChk = true;
    kit.shell.comments.push_back("Too fast into the hairpin");
    kit.step("DRVR ADVN");
    const auto texts = kit.log.texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "     Driver 0: Too fast into the hairpin"), texts.end());
}

TEST(RoundSteps, ResultsAreFiledOnceFromBothEnds)
{
    EngineKit kit;
    kit.addCars(4);
    kit.step("STAT 2 20");
    kit.step("STAT 0 20");
    kit.step("STAT 3 21");
    kit.step("STAT 2 22"); // a car already out is never filed again
    // Finishers fill the slots from 0 upwards and retired cars from 19 downwards, so the order of
    // the steps decides the places: car 2 is first, car 0 second and car 3 last.
    EXPECT_EQ(kit.race.Results[0], 2);
    EXPECT_EQ(kit.race.Results[1], 0);
    EXPECT_EQ(kit.race.Results[19], 3);
    // The second status for car 2 would have landed here had it been filed.
    EXPECT_EQ(kit.race.Results[18], EmptyResult);
    // A finisher's position is 999 less its slot, giving 999 and 998; a retired car gets its slot
    // negated, giving -19.
    EXPECT_EQ(kit.race.Cars[2].Pos, 999.0f);
    EXPECT_EQ(kit.race.Cars[0].Pos, 998.0f);
    EXPECT_EQ(kit.race.Cars[3].Pos, -19.0f);
    EXPECT_EQ(kit.race.Cars[2].Status, CarStatus::Finished);
    EXPECT_EQ(kit.race.Cars[3].Location, OutOfRaceLocation);
    const auto texts = kit.log.texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "               Driver 2 has won the race!"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "               Driver 0 just took second!"), texts.end());
}

} // namespace
} // namespace tvo::test
