/*
 * Gives AcceptMove hand-written moves and checks what it leaves on the cars, in the log and in the
 * steps that follow. A test places its cars, starts the move with a roll, may lower points in
 * race.Snapshot as if they had been spent on the way, and then accepts a list of location codes.
 * AcceptMove works from that list and from the gap between the Snapshot and the car, which turns
 * into wear steps and can lower the speed. Many tests switch the collision rule off, so that
 * neighbouring cars don't alter the result they look at.
 */
#include "support/MoveKit.h"

#include "track/LocationCode.h"
#include "track/NumberFormat.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tvo::test {
namespace {

using K = MoveKit;
using Steps = std::vector<std::string>;

int code(int lane, int space) { return makeCode(lane, space); }

// Car 0 starts its move on `from` having rolled `roll`; the move is `spaces` of the lane.
void accept(MoveKit& kit, std::vector<int> moves)
{
    // The first code is the space the car stands on, so a move of three spaces has four codes.
    kit.race.Moves = std::move(moves);
    kit.engine->executor().AcceptMove();
}

// Space numbers wrap after 19, which takes a long run over the line: 31 codes from space 0 are 0
// to 19 and then 0 to 10.
std::vector<int> laneRun(int lane, int first, int count)
{
    std::vector<int> codes;
    for (int i = 0; i < count; ++i)
        codes.push_back(code(lane, (first + i) % 20));
    return codes;
}

// Compares whole texts, which is why the expected ones carry the log's leading spaces.
bool logged(const MoveKit& kit, const std::string& text)
{
    const auto texts = kit.log.texts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(AcceptMove, SpeedTable)
{
    // Gear 3 of the test class: a move of k spaces has speed 20 + 7k, up to 8 spaces.
    struct Case {
        const char* name;
        int gear;
        int roll;
        int moved;
        int brakesSpent;
        float speed;
    };
    // Unbraked, the speed comes from the roll even if the car stops short: a 5 gives 20 + 35 = 55
    // after three spaces. One brake point makes the spaces moved count: 20 + 21 = 41. A 9 uses the
    // last entry, 20 + 56 = 76. Without a space moved or a gear engaged the car keeps its 33.
    const Case cases[] = {
        {"the full roll", 3, 3, 3, 0, 41},
        {"stopped short without braking", 3, 5, 3, 0, 55},
        {"stopped short with a brake point", 3, 5, 3, 1, 41},
        {"longer than the table", 3, 9, 9, 0, 76},
        {"every space braked away", 3, 1, 0, 1, 33},
        {"not in gear", 0, 2, 2, 0, 33},
    };
    for (const Case& c : cases) {
        MoveKit kit;
        kit.race.Rules.set(RuleKey::Collisions, 0);
        kit.place(0, code(K::Left, 9), c.gear);
        kit.car(0).Speed = 33;
        // Higher than any speed in the table, so no row sets a new trap record.
        kit.race.Game.TrapSpeed = 100;
        kit.startMove(0, c.roll);
        // The Snapshot holds the points left after the move and the car those before it; a
        // difference is how AcceptMove sees that the driver braked.
        kit.race.Snapshot.Brakes -= c.brakesSpent;
        std::vector<int> moves = {code(K::Left, 9)};
        // With no spaces moved this adds nothing, and the move is the start space alone.
        for (int space : laneRun(K::Left, 10, c.moved))
            moves.push_back(space);
        accept(kit, moves);
        EXPECT_EQ(kit.car(0).Speed, c.speed) << c.name;
        EXPECT_FLOAT_EQ(kit.car(0).DisplaySpeed, c.speed + 0.95f) << c.name;
        EXPECT_TRUE(logged(kit, "               Driver 0 moved " + std::to_string(c.moved))) << c.name;
    }
}

TEST(AcceptMove, TrapSpeedOnlyWhenBeaten)
{
    // The move reaches 41. That beats 40, and the record passes to car 0; a trap speed of 41 is
    // only equalled, and car 1 keeps it. The stored speed is 41 both times.
    for (float trap : {40.0f, 41.0f}) {
        MoveKit kit;
        kit.place(0, code(K::Left, 9));
        kit.race.Game.TrapSpeed = trap;
        kit.race.Game.TrapCar = 1;
        kit.startMove(0, 3);
        accept(kit, {code(K::Left, 9), code(K::Left, 10), code(K::Left, 11), code(K::Left, 12)});
        EXPECT_EQ(kit.race.Game.TrapCar, trap < 41 ? 0 : 1) << trap;
        EXPECT_EQ(kit.race.Game.TrapSpeed, 41.0f) << trap;
    }
}

TEST(AcceptMove, LineCrossings)
{
    struct Case {
        const char* name;
        int from;
        int lap;
        int status;
        std::vector<int> spaces;
        int lapAfter;
        int statusAfter;
        const char* message; // "" for none
        Steps steps;
    };
    const std::vector<int> overLine = {code(K::Middle, 19), code(K::Middle, 0), code(K::Middle, 1)};
    // The line lies between spaces 19 and 0. Crossing it in lap 0 starts lap 1, so no lap is
    // announced as completed. On the last lap the count stays at 2 and the finish is written as a
    // STAT step ahead of the MOVE. The pit row never touches space 0: leaving the pit lane counts
    // as the crossing, and also clears the status.
    const Case cases[] = {
        {"lap 0", code(K::Middle, 18), 0, 0, overLine, 1, 0, "", {"MOVE 1019   1000   1001", "DRVR 1", "ROLL GEAR WAIT"}},
        {"a middle lap", code(K::Middle, 18), 1, 0, overLine, 2, 0, "               Driver 0 has completed lap 1!",
         {"MOVE 1019   1000   1001", "DRVR 1", "ROLL GEAR WAIT"}},
        {"the last lap", code(K::Middle, 18), 2, 0, overLine, 2, CarStatus::Finished, "",
         {"STAT 0 20", "MOVE 1019   1000   1001", "DRVR 1", "ROLL GEAR WAIT"}},
        {"out of the pits", code(K::Pit, 11), 1, CarStatus::ExitingPits, {code(K::Right, 14), code(K::Right, 15)}, 2, 0,
         "               Driver 0 has completed lap 1!", {"MOVE 2014   2015", "DRVR 1", "ROLL GEAR WAIT"}},
    };
    for (const Case& c : cases) {
        MoveKit kit;
        kit.race.Rules.set(RuleKey::Collisions, 0);
        kit.place(0, c.from, 3, c.lap);
        kit.car(0).Status = c.status;
        kit.startMove(0, static_cast<int>(c.spaces.size()));
        std::vector<int> moves = {c.from};
        moves.insert(moves.end(), c.spaces.begin(), c.spaces.end());
        accept(kit, moves);
        EXPECT_EQ(kit.car(0).Lap, c.lapAfter) << c.name;
        EXPECT_EQ(kit.car(0).Status, c.statusAfter) << c.name;
        // Rows without a message don't look at the log at all.
        if (*c.message)
            EXPECT_TRUE(logged(kit, c.message)) << c.name;
        EXPECT_EQ(kit.stepsSinceMove(), c.steps) << c.name;
    }
}

TEST(AcceptMove, LapStatisticsCountTheCrossingSpaceInTheNewLap)
{
    MoveKit kit;
    kit.race.Rules.set(RuleKey::Collisions, 0);
    kit.place(0, code(K::Middle, 18), 3, 1);
    kit.car(0).Speed = 27;
    kit.startMove(0, 3);
    accept(kit, {code(K::Middle, 18), code(K::Middle, 19), code(K::Middle, 0), code(K::Middle, 1)});
    const Car& car = kit.car(0);
    // Space 19 is the only one left in lap 1; spaces 0 and 1 belong to lap 2.
    EXPECT_EQ(car.LapLength[1], 1);
    EXPECT_EQ(car.LapLength[2], 2);
    // A space counts with the mean of the old and new speed: 27 + 14 / 2 = 34, so the two spaces
    // of lap 2 add 68.
    EXPECT_FLOAT_EQ(car.TotalSpeed[2], 2 * (27 + (41 - 27) / 2.0f));
    EXPECT_FLOAT_EQ(car.AvgSpeed[2], 34);
    EXPECT_FLOAT_EQ(car.SpacesPerRound, 1.5f);
}

TEST(AcceptMove, LapSpeedSumsAddInSinglePrecisionFromLeftToRight)
{
    MoveKit kit;
    kit.race.Rules.set(RuleKey::Collisions, 0);
    kit.race.RaceClass.GearDice[3].Speeds.assign(8, 119.5f);
    kit.place(0, code(K::Middle, 1), 3, 1);
    kit.car(0).Speed = 33.3f;
    kit.car(0).TotalSpeed[1] = 1971.7f;
    kit.startMove(0, 4);
    accept(kit, laneRun(K::Middle, 1, 5));
    // On paper four spaces at 33.3 + 86.2 / 2 = 76.4 add 305.6 to 1971.7, which is 2277.3. The
    // last digit comes from rounding to float on the way, so adding in double or in another order
    // can change this text.
    EXPECT_EQ(formatReal(kit.car(0).TotalSpeed[1]), "2277.301");
}

TEST(AcceptMove, CornerStops)
{
    {
        // Still owing a stop of the Hairpin, into a Kink of three stops: four owed, one made.
        MoveKit kit;
        kit.race.Track.Corners[1].Stops = 3;
        kit.place(0, code(K::Middle, 8));
        kit.car(0).Stops = 1;
        kit.startMove(0, 5);
        accept(kit, {code(K::Middle, 8), code(K::Middle, 9), code(K::Middle, 10), code(K::Middle, 11),
                     code(K::Middle, 12), code(K::Middle, 13)});
        EXPECT_EQ(kit.car(0).Segment, 3);
        EXPECT_EQ(kit.car(0).Stops, 3);
        EXPECT_TRUE(logged(kit, "               Driver 0 entered corner #2 (Kink)"));
        EXPECT_TRUE(logged(kit, "               Driver 0 stopped in corner #2 (Kink)"));
        EXPECT_TRUE(logged(kit, "               Driver 0 has 3 stops remaining in this corner"));
        EXPECT_EQ(kit.log.rows[1].EntryType, GameLogEntryType::CornerStops); // the overshoot comment
    }
    {
        // Another stop in a corner already done leaves the count below 0.
        MoveKit kit;
        kit.place(0, code(K::Middle, 6));
        kit.startMove(0, 1);
        accept(kit, {code(K::Middle, 6), code(K::Middle, 7)});
        // The count goes from 0 to -1 and is not held at 0; the log takes it as completed all the
        // same.
        EXPECT_EQ(kit.car(0).Stops, -1);
        EXPECT_TRUE(logged(kit, "               Driver 0 has completed stops in this corner"));
    }
}

TEST(AcceptMove, Overtakes)
{
    struct Case {
        const char* name;
        float pos1;
        int gear1;
        float pos2;
        int gear2;
        int overtakes;
        int leadChanges;
    };
    // Car 0 ends at 12 in gear 3. A car ranked ahead of it is overtaken if its Pos is lower, or
    // equal with a lower gear; equal in the same gear is not enough.
    const Case cases[] = {
        {"past both", 10, 3, 8, 3, 2, 1},
        {"past the second only", 15, 3, 8, 3, 1, 0},
        {"level with a lower gear", 15, 3, 12, 2, 1, 0},
        {"level in the same gear", 15, 3, 12, 3, 0, 0},
    };
    for (const Case& c : cases) {
        MoveKit kit(3);
        kit.race.Rules.set(RuleKey::Collisions, 0);
        // Car 1 leads and car 0 is last. The order decides who can be overtaken: car 2 at 8 counts
        // although car 0 sets off from 9. Passing car 1 is the change of lead.
        kit.setPositions({1, 2, 0});
        kit.place(0, code(K::Middle, 9), 3);
        kit.car(1).Pos = c.pos1;
        kit.car(1).Gear = c.gear1;
        kit.car(2).Pos = c.pos2;
        kit.car(2).Gear = c.gear2;
        kit.startMove(0, 3);
        accept(kit, {code(K::Middle, 9), code(K::Middle, 10), code(K::Middle, 11), code(K::Middle, 12)});
        int rows = 0;
        int lead = 0;
        for (const GameLogRow& row : kit.log.rows)
            if (row.EntryType == GameLogEntryType::OvertakingAnnouncements) {
                ++rows;
                lead += row.Text.ends_with(" for the lead!'");
            }
        EXPECT_EQ(rows, c.overtakes) << c.name;
        EXPECT_EQ(lead, c.leadChanges) << c.name;
        EXPECT_EQ(kit.race.Game.LeadChange, c.leadChanges) << c.name;
        EXPECT_EQ(kit.car(0).Pos, 12.0f) << c.name;
    }
}

TEST(AcceptMove, WearStepsFollowTheMoveTiresFirst)
{
    MoveKit kit;
    kit.race.Rules.set(RuleKey::Collisions, 0);
    kit.place(0, code(K::Left, 9));
    kit.startMove(0, 1);
    // Two tire points and one brake point become three steps, one for each point, between the MOVE
    // and the next driver.
    kit.race.Snapshot.Tires -= 2;
    kit.race.Snapshot.Brakes -= 1;
    accept(kit, {code(K::Left, 9), code(K::Left, 10)});
    EXPECT_EQ(kit.stepsSinceMove(), (Steps{"MOVE 10", "WEAR TIRE", "WEAR TIRE", "WEAR BRAK", "DRVR 1", "ROLL GEAR WAIT"}));
}

TEST(AcceptMove, EngineDamageFlags)
{
    MoveKit kit(3);
    kit.race.Rules.set(RuleKey::Collisions, 0);
    kit.race.Rules.set(RuleKey::EngineDamageGear, 5);
    kit.race.Rules.set(RuleKey::EngineAllCars, 1);
    kit.place(0, code(K::Left, 0), 6);
    kit.car(1).Gear = 5;
    kit.car(2).Gear = 3;
    // Set beforehand, so that the test shows the flag being cleared: gear 3 is below the damage
    // gear of 5.
    kit.car(2).EngnFlag = true;
    kit.startMove(0, 30);
    accept(kit, laneRun(K::Left, 0, 31));
    int comments = 0;
    for (const GameLogRow& row : kit.log.rows)
        comments += row.EntryType == GameLogEntryType::PossibleEngineDamage;
    EXPECT_EQ(comments, 2); // the highest faces of gears 5 and 6 were both reached
    EXPECT_TRUE(kit.car(0).EngnFlag);
    EXPECT_TRUE(kit.car(1).EngnFlag);
    EXPECT_FALSE(kit.car(2).EngnFlag);
    EXPECT_EQ(kit.currentStep(), "ROLL ENGN WAIT");
}

TEST(AcceptMove, AnEliminatedCarOnlyWalksItsSpaces)
{
    MoveKit kit(3);
    // The rule reaches down to gear 1 and takes in all cars, so their gears are no reason for the
    // flags below to stay false.
    kit.race.Rules.set(RuleKey::EngineDamageGear, 1);
    kit.race.Rules.set(RuleKey::EngineAllCars, 1);
    kit.place(0, code(K::Right, 0), 3);
    kit.place(1, code(K::Right, 3));
    kit.car(0).Speed = 30;
    kit.startMove(0, 2);
    // Comes after startMove, so the car is put out in the middle of its own move and still has
    // spaces to walk.
    kit.step("STAT 0 21");
    // Its last space: into the pit lane and beside a car.
    accept(kit, {code(K::Right, 0), code(K::Right, 1), code(K::Pit, 0)});
    const Car& car = kit.car(0);
    EXPECT_EQ(car.Status, CarStatus::TireFailure);
    // Two spaces in gear 3 would give 20 + 14 = 34; an eliminated car keeps its old speed, yet its
    // spaces still count towards the lap length.
    EXPECT_EQ(car.Speed, 30.0f);
    EXPECT_FALSE(car.ClsnFlag);
    EXPECT_FALSE(car.EngnFlag);
    EXPECT_FALSE(kit.car(1).EngnFlag);
    EXPECT_EQ(car.LapLength[1], 2);
    EXPECT_EQ(kit.stepsSinceMove(), (Steps{"STAT 0 21", "MOVE 2001   4000", "DRVR 1", "ROLL GEAR WAIT"}));
}

TEST(AcceptMove, OwnGarageEndsInThePits)
{
    MoveKit kit;
    kit.place(0, code(K::Pit, 1));
    kit.car(0).Status = CarStatus::EnteringPits;
    kit.startMove(0, 1);
    accept(kit, {code(K::Pit, 1), code(K::Garages, 1)});
    // Reaching the garage turns EnteringPits into InPits, and the turn stays with this car for its
    // pit roll instead of passing to driver 1.
    EXPECT_EQ(kit.car(0).Status, CarStatus::InPits);
    EXPECT_EQ(kit.remaining(), 1);
    EXPECT_FALSE(kit.engine->controls().AcceptMoveEnabled);
    EXPECT_EQ(kit.currentStep(), "ROLL PITS WAIT"); // the pit stop is served
}

TEST(AcceptMove, CollisionsFlagTheMoverThenTheVictimRolls)
{
    MoveKit kit(3);
    kit.place(0, code(K::Middle, 9));
    // Directly ahead of space 12, where the move ends.
    kit.place(2, code(K::Middle, 13));
    kit.startMove(0, 3);
    accept(kit, {code(K::Middle, 9), code(K::Middle, 10), code(K::Middle, 11), code(K::Middle, 12)});
    EXPECT_TRUE(kit.car(0).ClsnFlag);
    EXPECT_TRUE(kit.car(2).ClsnFlag);
    EXPECT_EQ(kit.race.Snapshot.Clsn, 1);
    // Driver 1 would be next in turn, but driver 2 is called first to make the collision roll.
    EXPECT_EQ(kit.stepsSinceMove(), (Steps{"MOVE 1010   1011   1012", "DRVR 2", "ROLL CLSN WAIT"}));
}

} // namespace
} // namespace tvo::test
