/*
 * Checks the driver card, which works in two stages. refresh() writes a car's names, wear rows and
 * pit-stop marks from the race into a lasting record, read through drawn(); shown() returns a face
 * based on that record with the gears and the points at stake in the current turn laid over it.
 * The record carries over from one refresh to the next, so several tests depend on the order of
 * their refreshes. Which rows are drawn depends on the optional rules, the round and the car's
 * remaining points.
 */
#include "game/view/DriverCard.h"

#include "game/files/RaceState.h"
#include "support/ClassBuilder.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace tvo::test {
namespace {

using namespace CardPicture;

// Two cars in round 2 of a one-lap race; every optional rule off until a test turns one on.
struct CardRace {
    CardRace()
    {
        // Gives car class 1 a template of 12 tire points and 3 points in the other wear rows; the
        // expected row strings below are counted from these numbers.
        race.RaceClass = ClassBuilder().wear(1, 12, 3, 3, 3, 3, 3).build();
        race.Game.Laps = 1;
        for (int i = 0; i < 2; ++i) {
            Car car;
            car.TeamName = "Team " + std::to_string(i);
            car.DriverName = "Driver " + std::to_string(i);
            car.Color = {0xFFFFFF, 0x200010};
            car.TireType = 2;
            giveWearPoints(car, race.RaceClass.ClassCar[1]);
            car.Gear = 3;
            race.Cars.push_back(car);
        }
        // A rule left on would draw its rows as well, and the tests that expect hidden rows would
        // fail.
        for (std::string_view key : {RuleKey::Overshooting, RuleKey::Braking, RuleKey::OverRevving, RuleKey::Blocking,
                                     RuleKey::Collisions, RuleKey::EngineDamage, RuleKey::RoadHolding,
                                     RuleKey::FullPitStops})
            race.Rules.set(key, 0);
        race.CurrRound = 2;
        // The log is indexed by round, so two empty rounds precede the rows of round 2. CurrStep 1
        // then points at "ROLL GEAR WAIT", the step at which a gear is being chosen.
        race.GameLog.assign({{}, {}, {"DRVR 0", "ROLL GEAR WAIT"}});
        race.CurrStep = 1;
    }
    Car& car(int i) { return race.Cars[static_cast<std::size_t>(i)]; }
    RaceState race;
    DriverCard card;
};

std::string row(const DriverCardFace& face, WearRow kind)
{
    // One letter per position: W whole, S slashed, - hidden (lower case: not shown).
    std::string text;
    for (int i = 0; i < DriverCardPoints; ++i) {
        const WearSymbol& s = face.symbol(kind, i);
        const char letter = s.spent ? 'S' : 'W';
        // A hidden symbol gives '-' whether or not it is spent, so tests that care about the
        // picture behind it have to look at the symbol itself.
        text += s.visible ? letter : '-';
    }
    return text;
}

TEST(DriverCard, WearRowsFollowTheTemplateAndTheSecondRowIsNeverHiddenByARefresh)
{
    CardRace r;
    r.race.Rules.set(RuleKey::Overshooting, 1);
    r.car(0).Tires = 10;
    r.card.refresh(r.race, 0);
    // Template 12, count 10: 0-9 whole, 10 seen slashed, 11 not yet seen, 12-14 hidden.
    EXPECT_EQ(row(r.card.drawn(), WearRow::Tires), "WWWWWWWWWWS----");
    EXPECT_EQ(r.card.drawn().symbol(WearRow::Tires, 0).picture, Spinout);
    EXPECT_EQ(r.card.drawn().symbol(WearRow::Tires, 5).picture, Tire);
    EXPECT_EQ(r.card.drawn().symbol(WearRow::Tires, 10).picture, SlashedTire);
    EXPECT_EQ(r.card.drawn().symbol(WearRow::Tires, 11).picture, SlashedTire) << "drawn but not shown";

    // Spends all the tires on the same card. Position 10 stays visible because the earlier refresh
    // had shown it, while position 11 was never shown and remains hidden, which gives eleven S and
    // four dashes.
    r.car(0).Tires = 0;
    r.card.refresh(r.race, 0);
    EXPECT_EQ(row(r.card.drawn(), WearRow::Tires), "SSSSSSSSSSS----");
    EXPECT_EQ(r.card.drawn().symbol(WearRow::Tires, 0).picture, SlashedSpinout);

    // A template above 15 shows all 15.
    r.race.RaceClass.ClassCar[1].Tires = 20;
    r.car(0).Tires = 20;
    r.card.refresh(r.race, 0);
    EXPECT_EQ(row(r.card.drawn(), WearRow::Tires), "WWWWWWWWWWWWWWW");
}

TEST(DriverCard, EachRowIsDrawnByItsRulesAndOtherwiseKeepsItsState)
{
    struct Case {
        std::string_view rule;
        std::vector<WearRow> rows;
    };
    const Case cases[] = {
        {RuleKey::Overshooting, {WearRow::Tires}},
        {RuleKey::Braking, {WearRow::Brakes}},
        {RuleKey::OverRevving, {WearRow::Brakes, WearRow::Fuel}},
        {RuleKey::Blocking, {WearRow::Tires, WearRow::Brakes, WearRow::Body, WearRow::Engine}},
        {RuleKey::Collisions, {WearRow::Body}},
        {RuleKey::EngineDamage, {WearRow::Engine}},
        {RuleKey::RoadHolding, {WearRow::RoadHold}},
    };
    for (const Case& c : cases) {
        // A new card for every rule, since a row that its rule doesn't draw keeps whatever the
        // card held before.
        CardRace r;
        r.race.Rules.set(c.rule, 1);
        r.card.refresh(r.race, 0);
        for (int kind = 0; kind < WearRowCount; ++kind) {
            // A row may be listed under several rules, such as the brakes under Braking,
            // OverRevving and Blocking; any one of them is enough to draw it. Looking at symbol 0
            // will do, as each row has at least one point.
            const bool drawn = std::ranges::find(c.rows, static_cast<WearRow>(kind)) != c.rows.end();
            EXPECT_EQ(r.card.drawn().symbol(static_cast<WearRow>(kind), 0).visible, drawn)
                << c.rule << " row " << kind;
        }
    }
    // The road-holding row of car 0 stays on the card when car 1 is shown with the rule off.
    CardRace r;
    r.race.Rules.set(RuleKey::RoadHolding, 1);
    r.car(0).RoadHold = 1;
    r.card.refresh(r.race, 0);
    r.race.Rules.set(RuleKey::RoadHolding, 0);
    r.card.refresh(r.race, 1);
    // Car 1 still has its 3 road-holding points, so a redrawn row would read WWW; WSS shows that
    // the row is car 0's, with 1 of 3 points left.
    EXPECT_EQ(row(r.card.drawn(), WearRow::RoadHold), "WSS------------");
    EXPECT_EQ(r.card.drawn().symbol(WearRow::RoadHold, 0).picture, Explosion);
    EXPECT_EQ(r.card.drawn().symbol(WearRow::RoadHold, 1).picture, SlashedRoadHolding);
}

TEST(DriverCard, NamesOnTheirColoursAndInRoundZeroNothingElse)
{
    CardRace r;
    r.race.Rules.set(RuleKey::Overshooting, 1);
    r.race.Rules.set(RuleKey::FullPitStops, 1);
    // Round 0 must win over the two rules switched on above: the names and colours are filled in,
    // but the tires, the tire type, the repair mark and the stops stay hidden.
    r.race.CurrRound = 0;
    r.card.refresh(r.race, 1);
    const DriverCardFace& face = r.card.drawn();
    EXPECT_EQ(face.car, 1);
    EXPECT_EQ(face.teamName, "Team 1");
    EXPECT_EQ(face.driverName, "Driver 1");
    EXPECT_EQ(face.teamColor, 0xFFFFFFu);
    EXPECT_EQ(face.teamTextColor, 0x000000u) << "black on a light colour";
    EXPECT_EQ(face.driverColor, 0x200010u);
    EXPECT_EQ(face.driverTextColor, 0xFFFFFFu) << "white on a dark colour";
    EXPECT_EQ(row(face, WearRow::Tires), "---------------");
    EXPECT_FALSE(face.tireType[2]);
    EXPECT_FALSE(face.repairShown);
    EXPECT_FALSE(face.stops[0].visible);

    r.race.CurrRound = 1;
    r.car(1).Stops = 2;
    r.card.refresh(r.race, 1);
    // Exactly one of the four flags is set, at the index given by the car's TireType of 2.
    EXPECT_EQ(r.card.drawn().tireType, (std::array<bool, 4>{false, false, true, false}));
    EXPECT_TRUE(r.card.drawn().repairShown);
    // All three lights appear under the full pit stop rule; with Stops at 2 the third differs from
    // the first two in its second flag.
    EXPECT_EQ(r.card.drawn().stops, (std::array<StopLight, 3>{{{true, true}, {true, true}, {true, false}}}));
}

TEST(DriverCard, GearsFrameAndTheCostOfAChosenDropFollowTheTurn)
{
    CardRace r;
    r.race.Rules.set(RuleKey::OverRevving, 1);
    r.race.Rules.set(RuleKey::EngineDamage, 1);
    r.car(0).Engine = 1;
    r.card.refresh(r.race, 0);
    TurnControls controls;
    // Indexed by gear, 0 to 6. An allowed gear shows the icon of its own number and a barred one
    // the icon six higher, so gears 5 and 6 give 11 and 12; gear 0 keeps icon 0 although it is not
    // allowed.
    controls.GearAllowed = {false, true, true, true, true, false, false};
    controls.HighlightedGear = 2;
    controls.DropPreview = {true, true, true};
    // The preview applies only while the car on the card is the current car; the card was
    // refreshed for car 0.
    r.race.CurrCar = 0;
    r.race.Snapshot.Fuel = 2;   // three fuel points, the highest about to go
    r.race.Snapshot.Brakes = 2;
    r.race.Snapshot.Engine = 0; // the last engine point
    DriverCardFace face = r.card.shown(r.race, controls);
    EXPECT_EQ(face.gearIcon, (std::array<int, 7>{0, 1, 2, 3, 4, 11, 12}));
    EXPECT_EQ(face.gearFramed, (std::array<bool, 7>{false, false, true, false, false, false, false}));
    // The snapshot value is the index of the symbol to strike: Fuel 2 strikes position 2, the last
    // of three, and Engine 0 strikes the only engine point.
    EXPECT_EQ(row(face, WearRow::Fuel), "WWS------------");
    EXPECT_EQ(face.symbol(WearRow::Fuel, 2).picture, SlashedFuel);
    EXPECT_EQ(row(face, WearRow::Brakes), "WWS------------");
    EXPECT_EQ(face.symbol(WearRow::Engine, 0).picture, SlashedExplosion);
    // shown() must not write its strikes into the record, or a preview would survive after the
    // player picks another gear.
    EXPECT_EQ(r.card.drawn().symbol(WearRow::Fuel, 2).picture, Fuel) << "the record stays whole";

    // Another car than the current one shows no preview.
    r.race.CurrCar = 1;
    face = r.card.shown(r.race, controls);
    EXPECT_EQ(row(face, WearRow::Fuel), "WWW------------");

    // In round 0 the gears keep their greyed pictures.
    r.race.CurrRound = 0;
    // Gears 1 to 4 change to icons 7 to 10 even though the controls still allow them.
    EXPECT_EQ(r.card.shown(r.race, controls).gearIcon, (std::array<int, 7>{0, 7, 8, 9, 10, 11, 12}));
}

TEST(DriverCard, PointsSpentInTheMoveBeingPlottedAreStruckThrough)
{
    CardRace r;
    r.race.Rules.set(RuleKey::Overshooting, 1);
    r.race.Rules.set(RuleKey::Braking, 1);
    r.car(0).Tires = 5;
    r.card.refresh(r.race, 0);
    TurnControls controls;
    // Brake points are flagged by position, so a point in the middle of the row can be struck:
    // WSW. Tires are struck by count instead.
    controls.BrakeSpent[1] = true;
    r.race.Snapshot.Tires = 3;
    // Adds a third row to round 2, and CurrStep moves to 2 so that the step in hand is the wait
    // for the move.
    r.race.GameLog.assign({{}, {}, {"DRVR 0", "ROLL GEAR 4", "MOVE WAIT"}});
    r.race.CurrStep = 2;
    const DriverCardFace face = r.card.shown(r.race, controls);
    EXPECT_EQ(row(face, WearRow::Brakes), "WSW------------");
    EXPECT_EQ(face.symbol(WearRow::Brakes, 1).picture, SlashedBrake);
    // The record has 5 tire points and the snapshot 3, so positions 3 and 4 are struck for this
    // move; position 5 was already slashed by the refresh.
    EXPECT_EQ(row(face, WearRow::Tires).substr(0, 6), "WWWSSS");

    // Once the move is recorded only the brake points stay struck (the tires are the record's).
    r.race.GameLog.assign({{}, {}, {"DRVR 0", "ROLL GEAR 4", "MOVE 5   6"}});
    // With a finished move in the log the snapshot's 3 no longer counts: positions 0 to 4 are
    // whole again, following the record's 5.
    EXPECT_EQ(row(r.card.shown(r.race, controls), WearRow::Tires).substr(0, 6), "WWWWWS");
}

} // namespace
} // namespace tvo::test
