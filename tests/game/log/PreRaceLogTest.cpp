/*
 * Checks the block of rows that opens a game log before the race: start date, version, game type,
 * length, circuit, active rules, teams and drivers. A PreRaceInfo built by hand goes through
 * round0LogRows, and the result is compared row by row with the full expected list, so order, icon
 * and wording all count. A fixed date format keeps those lists independent of the system's
 * language. Further tests fill the record from a RaceState, write the block to a recording log and
 * try the real Qt date format.
 */
#include "game/log/PreRaceLog.h"

#include "game/log/QtStartDateFormat.h"

#include <gtest/gtest.h>

#include <vector>

namespace tvo {
namespace {

namespace K = RuleKey;
using I = GameLogIcon;

// The whole part counts days and the fraction is the time of day: 0.5869097222 × 86400 is 50709
// seconds, less about two millionths. A conversion that cut off the fraction of a second instead
// of rounding would therefore give 14:05:08.
constexpr double StartDate = 45809.5869097222; // 1 June 2025, 14:05:09

GameLogRow info(GameLogIcon icon, std::string text)
{
    return {GameLogEntryType::HeaderInformation, icon, std::move(text), false, GameLogColor::Black};
}

const GameLogRow Header{GameLogEntryType::RoundHeader, I::None, "Round 0 (Pre-Race)", true, GameLogColor::Black};

// Answers only to the exact start date, so the expected row also proves that the value was passed
// on unchanged.
StartDateFormat fixedFormat()
{
    return {[](double date) { return date == StartDate ? "Sunday, June 1, 2025" : "wrong date"; },
            [](double date) { return date == StartDate ? "02:05:09 PM" : "wrong time"; }};
}

Car car(std::string team, std::string driver, std::string email)
{
    Car c;
    c.TeamName = std::move(team);
    c.DriverName = std::move(driver);
    c.EMail = std::move(email);
    return c;
}

// Cars refers to the caller's vector rather than copying it, so the vector must outlive the
// record; that is why the tests keep their cars in a named local. Game type, laps and rules stay
// at their defaults until a test sets them.
PreRaceInfo race(const std::vector<Car>& cars)
{
    PreRaceInfo race;
    race.StartDate = StartDate;
    race.VersionMajor = 0;
    race.VersionMinor = 9;
    race.VersionRevision = 96;
    race.TrackName = "Silverbrook Ring";
    race.TrackFile = "silverbrook.trk";
    race.TrackVersion = "1.4.4";
    race.Cars = cars;
    return race;
}

void expectRows(const std::vector<GameLogRow>& actual, const std::vector<GameLogRow>& expected)
{
    // Runs to the longer of the two lists so that missing and surplus rows both fail. The two
    // ASSERT lines leave the helper before either list is read past its end.
    for (std::size_t i = 0; i < std::max(actual.size(), expected.size()); ++i) {
        SCOPED_TRACE(i);
        ASSERT_LT(i, actual.size());
        ASSERT_LT(i, expected.size());
        EXPECT_EQ(actual[i], expected[i]) << actual[i].Text;
    }
}

TEST(PreRaceLogTest, LocalQualifyingRaceWithTheDefaultRules)
{
    const std::vector<Car> cars{car("Red", "Ann", "ann@example.org"), car("Red", "Bob", "bob@example.org"),
                                car("Blue", "Cid", "cid@example.org")};
    PreRaceInfo local = race(cars);
    local.GameType = 0;
    // Zero laps stands for a qualifying race, which the log describes as one lap.
    local.Laps = 0;
    local.Rules = RuleTable::defaults();
    // A one-lap race disables the pit stop rules.
    local.Rules.set(K::TirePitStops, 0);
    local.Rules.set(K::FullPitStops, 0);
    local.Rules.set(K::FastPitRoll, 0);

    // Ann and Bob follow each other in the same team, so "Team: Red" appears once above both.
    // Their addresses are set but not written, because the race is local. The engine rule's "5th
    // Gear +" covers the gears above as well.
    expectRows(round0LogRows(local, fixedFormat()),
               {
                   Header,
                   info(I::Waiting, "Race start date/time: Sunday, June 1, 2025, 02:05:09 PM"),
                   info(I::Information, "Created with Torvalo version: 0.9.96"),
                   info(I::Information, "Game Type: Local"),
                   info(I::Information, "Race length: Qualifying (1 lap)"),
                   info(I::Circuit, "Circuit: Silverbrook Ring (silverbrook.trk)"),
                   info(I::Circuit, "Circuit File Version: 1.4.4"),
                   info(I::ActiveRule, "Active Rule: Possible Bad Starts"),
                   info(I::ActiveRule, "     Bad Starts on rolls of: 1"),
                   info(I::ActiveRule, "Active Rule: Possible Flying Starts"),
                   info(I::ActiveRule, "     Flying Starts on rolls of: 20"),
                   info(I::ActiveRule, "     Flying Start moves player 4 spaces"),
                   info(I::ActiveRule, "Active Rule: Overshooting Corners (Tire Wear)"),
                   info(I::ActiveRule, "Active Rule: Braking (Brake Wear)"),
                   info(I::ActiveRule, "Active Rule: Possible Engine Damage (Engine Wear)"),
                   info(I::ActiveRule, "     Possible Engine Damage in: 5th Gear +"),
                   info(I::ActiveRule, "     Engine Damage on rolls of: 1 - 4"),
                   info(I::ActiveRule, "Active Rule: Possible Engine Damage for all cars"),
                   info(I::ActiveRule, "Active Rule: Possibile Rear and Side Collisions (Body Wear)"),
                   info(I::ActiveRule, "     Collisions on rolls of: 1"),
                   info(I::ActiveRule, "Active Rule: Over-Revving (Skipping Gears) (Fuel, Brake, Engine Wear)"),
                   info(I::ActiveRule, "Active Rule: Blocking (Brake, Tire Wear)"),
                   info(I::ActiveRule, "Active Rule: Possible Slipstreaming"),
                   info(I::ActiveRule, "     Possible Slipstreaming in: 4th Gear +"),
                   info(I::ActiveRule, "     Slipstream adds 3 spaces to move"),
                   info(I::ActiveRule, "Active Rule: Possible road hazards (Road Holding Wear)"),
                   info(I::ActiveRule, "Active Rule: Possible Front Collisions (Body Wear)"),
                   info(I::ActiveRule, "Active Rule: Race complete when front of car crosses the finish line"),
                   info(I::Information, "Participating Teams and Drivers:"),
                   info(I::Team, "     Team: Red"),
                   info(I::Driver, "          Driver: Ann"),
                   info(I::Driver, "          Driver: Bob"),
                   info(I::Team, "     Team: Blue"),
                   info(I::Driver, "          Driver: Cid"),
               });
}

TEST(PreRaceLogTest, EMailRaceWithEveryRangeRuleOn)
{
    // Blue stands between the two Red cars, so Red gets a second team row: a car's team is
    // compared with that of the car before it, and the cars keep their order.
    const std::vector<Car> cars{car("Red", "Ann", "ann@example.org"), car("Blue", "Cid", "cid@example.org"),
                                car("Red", "Bob", "")};
    PreRaceInfo mail = race(cars);
    // Type 1 adds an address row below each driver, even when the address is empty, as it is for
    // Bob.
    mail.GameType = 1;
    mail.Laps = 3;
    // Most roll limits count up from 1: 20 gives "1 - 20", 3 gives "1 - 3" and 1 gives just "1".
    // Flying starts count from the limit up to 20, so a limit of 1 covers "1 - 20". Gear 6 is
    // written without a plus, and gear 1 for slipstreaming becomes "All Gears".
    for (auto [key, value] : std::vector<std::pair<std::string_view, int>>{
             {K::BadStarts, 1}, {K::BadStartRoll, 20}, {K::FlyingStarts, 1}, {K::FlyingStartRoll, 1},
             {K::FlyingStartMove, 5}, {K::EngineDamage, 1}, {K::EngineAllCars, 1}, {K::EngineDamageGear, 6},
             {K::EngineDamageRoll, 20}, {K::Collisions, 1}, {K::CollisionRoll, 3}, {K::TirePitStops, 1},
             {K::FastPitRoll, 1}, {K::Slipstreaming, 1}, {K::SlipstreamGear, 1}, {K::SlipstreamMove, 2},
             {K::RoadHolding, 1}, {K::RoadHoldingRoll, 2}, {K::FullPitStops, 1}, {K::FinishNose, 0}})
        mail.Rules.set(key, value);

    // Switches that were not set, such as braking and blocking, write no row. The road holding
    // limit of 2 is set but appears in no text. The finish rule writes a row even at 0, since its
    // value chooses between two wordings.
    expectRows(round0LogRows(mail, fixedFormat()),
               {
                   Header,
                   info(I::Waiting, "Race start date/time: Sunday, June 1, 2025, 02:05:09 PM"),
                   info(I::Information, "Created with Torvalo version: 0.9.96"),
                   info(I::Information, "Game Type: E-Mail"),
                   info(I::Information, "Race length: 3 laps"),
                   info(I::Circuit, "Circuit: Silverbrook Ring (silverbrook.trk)"),
                   info(I::Circuit, "Circuit File Version: 1.4.4"),
                   info(I::ActiveRule, "Active Rule: Possible Bad Starts"),
                   info(I::ActiveRule, "     Bad Starts on rolls of: 1 - 20"),
                   info(I::ActiveRule, "Active Rule: Possible Flying Starts"),
                   info(I::ActiveRule, "     Flying Starts on rolls of: 1 - 20"),
                   info(I::ActiveRule, "     Flying Start moves player 5 spaces"),
                   info(I::ActiveRule, "Active Rule: Possible Engine Damage (Engine Wear)"),
                   info(I::ActiveRule, "     Possible Engine Damage in: 6th Gear"),
                   info(I::ActiveRule, "     Engine Damage on rolls of: 1 - 20"),
                   info(I::ActiveRule, "Active Rule: Possible Engine Damage for all cars"),
                   info(I::ActiveRule, "Active Rule: Possibile Rear and Side Collisions (Body Wear)"),
                   info(I::ActiveRule, "     Collisions on rolls of: 1 - 3"),
                   info(I::ActiveRule, "Active Rule: Basic Pit Stops (Refresh Tire Wear)"),
                   info(I::ActiveRule, "     Quick Pit Stops on rolls of: 1"),
                   info(I::ActiveRule, "Active Rule: Possible Slipstreaming"),
                   info(I::ActiveRule, "     Possible Slipstreaming in: All Gears"),
                   info(I::ActiveRule, "     Slipstream adds 2 spaces to move"),
                   info(I::ActiveRule, "Active Rule: Possible road hazards (Road Holding Wear)"),
                   info(I::ActiveRule, "Active Rule: Full Pit Stops (Repair Points)"),
                   info(I::ActiveRule, "Active Rule: Race complete when entire car crosses the finish line"),
                   info(I::Information, "Participating Teams and Drivers:"),
                   info(I::Team, "     Team: Red"),
                   info(I::Driver, "          Driver: Ann"),
                   info(I::EMail, "               Player's E-Mail: ann@example.org"),
                   info(I::Team, "     Team: Blue"),
                   info(I::Driver, "          Driver: Cid"),
                   info(I::EMail, "               Player's E-Mail: cid@example.org"),
                   info(I::Team, "     Team: Red"),
                   info(I::Driver, "          Driver: Bob"),
                   info(I::EMail, "               Player's E-Mail: "),
               });
}

TEST(PreRaceLogTest, UnknownTypeAndLengthAndSwitchValuesOtherThanOneWriteNoRow)
{
    // The team names differ only in case and still get a row each, so the comparison is
    // case-sensitive.
    const std::vector<Car> cars{car("Red", "Ann", "ann@example.org"), car("red", "Bob", "")};
    PreRaceInfo odd = race(cars);
    // Neither type 2 nor 4 laps has a wording. The whole row is then left out, instead of a label
    // with nothing after it.
    odd.GameType = 2;
    odd.Laps = 4;
    // A switch counts as on when it is exactly 1, so 2 has the same effect as 0 here.
    odd.Rules.set(K::Overshooting, 2);
    // Without a chosen gear the text after "in:" stays empty, but the row is still written. The
    // roll limit is 0 as well and gives "1 - 0", because the short form with a single number is
    // for a limit of 1.
    odd.Rules.set(K::EngineDamage, 1); // on, with its gear list left without a choice

    expectRows(round0LogRows(odd, fixedFormat()),
               {
                   Header,
                   info(I::Waiting, "Race start date/time: Sunday, June 1, 2025, 02:05:09 PM"),
                   info(I::Information, "Created with Torvalo version: 0.9.96"),
                   info(I::Circuit, "Circuit: Silverbrook Ring (silverbrook.trk)"),
                   info(I::Circuit, "Circuit File Version: 1.4.4"),
                   info(I::ActiveRule, "Active Rule: Possible Engine Damage (Engine Wear)"),
                   info(I::ActiveRule, "     Possible Engine Damage in: "),
                   info(I::ActiveRule, "     Engine Damage on rolls of: 1 - 0"),
                   info(I::ActiveRule, "Active Rule: Race complete when entire car crosses the finish line"),
                   info(I::Information, "Participating Teams and Drivers:"),
                   info(I::Team, "     Team: Red"),
                   info(I::Driver, "          Driver: Ann"),
                   info(I::Team, "     Team: red"),
                   info(I::Driver, "          Driver: Bob"),
               });
}

TEST(PreRaceLogTest, RecordOfARaceTakesItsGameTrackRulesAndCars)
{
    RaceState state;
    state.Game.StartDate = StartDate;
    state.Game.Type = 1;
    state.Game.Laps = 2;
    state.Game.Track = "silverbrook.trk";
    state.Game.TrackVersion = "1.4.4";
    state.Track.Header.TrackName = "Silverbrook Ring";
    state.Rules = RuleTable::defaults();
    state.Cars = {car("Red", "Ann", "ann@example.org")};

    const PreRaceInfo info = preRaceInfoOf(state);
    EXPECT_EQ(info.StartDate, StartDate);
    EXPECT_EQ(info.GameType, 1);
    EXPECT_EQ(info.Laps, 2);
    EXPECT_EQ(info.TrackName, "Silverbrook Ring");
    EXPECT_EQ(info.TrackFile, "silverbrook.trk");
    EXPECT_EQ(info.TrackVersion, "1.4.4");
    EXPECT_EQ(info.Rules, state.Rules);
    ASSERT_EQ(info.Cars.size(), 1u);
    // Equal addresses show that the record looks at the race's own cars without copying them, so
    // the RaceState has to stay alive as long as the record is used.
    EXPECT_EQ(info.Cars.data(), state.Cars.data());
    // The race state holds no program version, so this checks only that some version was filled in
    // and does not tie the test to one release.
    EXPECT_GE(info.VersionMajor + info.VersionMinor + info.VersionRevision, 1);
}

// Records what the block does to the game log.
class RecordingLog final : public Round0LogTarget {
public:
    // Leaves exactly one empty row, which the round 0 header then overwrites.
    void clearToOneRow() override { rows = {GameLogRow{}}; ++clears; }
    void WriteToGameLog(const GameLogRow& row) override
    {
        // The round 0 header takes the place of the single empty row.
        if (row.Text.starts_with("Round 0") && !rows.empty())
            rows.back() = row;
        else
            rows.push_back(row);
    }
    // Starting with two rows makes a skipped clear visible: the header would overwrite the second
    // one, and the first would stay on top and shift the whole comparison by a row.
    std::vector<GameLogRow> rows{GameLogRow{}, GameLogRow{}};
    int clears = 0;
};

TEST(PreRaceLogTest, WritingReplacesTheLogWithTheBlock)
{
    const std::vector<Car> cars{car("Red", "Ann", "")};
    const PreRaceInfo local = race(cars);
    RecordingLog log;
    // Clearing has to come before the first row is written, or the rows would be wiped again. The
    // result must match round0LogRows exactly, so no second list of texts is needed here.
    WriteRound0Log(local, fixedFormat(), log);
    EXPECT_EQ(log.clears, 1);
    expectRows(log.rows, round0LogRows(local, fixedFormat()));
}

TEST(PreRaceLogTest, SystemFormatGivesTwelveHourTimeWithTheDayPeriod)
{
    const StartDateFormat format = qtStartDateFormat();
    const std::string time = format.Time(StartDate);
    // The word for the half of the day depends on the system's language. The test therefore fixes
    // the nine characters up to the space and then asks only that something follows them.
    EXPECT_TRUE(time.starts_with("02:05:09 ")) << time;
    EXPECT_GT(time.size(), 9u);
    // A quarter of a day is six hours. A whole number is midnight, which the twelve-hour clock
    // must write as 12 and not as 00.
    EXPECT_TRUE(format.Time(45809.25).starts_with("06:00:00 "));
    EXPECT_TRUE(format.Time(45809.0).starts_with("12:00:00 "));
    // The wording and order of a long date also vary with the language, so the year is the one
    // part looked for.
    EXPECT_NE(format.LongDate(StartDate).find("2025"), std::string::npos) << format.LongDate(StartDate);
    // A number far beyond any calendar date gives an empty text.
    EXPECT_EQ(format.LongDate(1.0e300), "");
}

} // namespace
} // namespace tvo
