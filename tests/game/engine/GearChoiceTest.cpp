/*
 * Checks which gears a car may take for its next roll, what a drop through several gears costs,
 * and how the driver card follows the choice. The first two tests put tables straight through
 * allowedGears and dropCost; the others start from an engine halted at car 0's gear roll and act
 * on it with SelectGear, ShowCar and further steps. A choice lands in race.Snapshot, while the
 * points it is charged against are those of the car itself, so a new choice replaces the last one
 * and does not add to it. The controls are read through a reference and show the state after the
 * latest call.
 */
#include "support/ClassBuilder.h"
#include "support/EngineKit.h"

#include <gtest/gtest.h>

namespace tvo::test {
namespace {

using Gears = std::vector<int>;

// Turns flags indexed by gear into a list in ascending order, so expected lists must be ascending
// too. Slot 0 is not looked at.
Gears gearsOf(const std::array<bool, 7>& allowed)
{
    Gears gears;
    for (int g = 1; g <= 6; ++g)
        if (allowed[static_cast<std::size_t>(g)])
            gears.push_back(g);
    return gears;
}

TEST(GearChoice, AllowedGearsTable)
{
    struct Case {
        int gear;
        bool overRevving;
        int fuel, brakes, engine;
        bool garage;
        int numGears;
        Gears allowed;
    };
    // Without over-revving a car may go one gear up or down, or stay. With it, longer drops need
    // points: 3 to 1 needs fuel, so fuel 0 loses gear 1, and 5 to 1 needs an engine point, so
    // engine 0 loses gear 1 but keeps gear 2. The garage row leaves just the gear below, and
    // numGears cuts off the top.
    const Case cases[] = {
        {3, false, 3, 3, 3, false, 6, {2, 3, 4}},
        {3, true, 0, 3, 3, false, 6, {2, 3, 4}},
        {3, true, 3, 3, 3, false, 6, {1, 2, 3, 4}},
        {5, true, 1, 1, 0, false, 6, {2, 3, 4, 5, 6}},
        {5, true, 1, 1, 1, false, 6, {1, 2, 3, 4, 5, 6}},
        {6, true, 3, 3, 3, false, 6, {2, 3, 4, 5, 6}}, // a drop of five is never allowed
        {5, false, 3, 3, 3, true, 6, {4}},
        {0, true, 3, 3, 3, false, 6, {1}},
        {4, false, 3, 3, 3, false, 4, {3, 4}},
    };
    for (const Case& c : cases) {
        Car car;
        car.Gear = c.gear;
        car.Fuel = c.fuel;
        car.Brakes = c.brakes;
        car.Engine = c.engine;
        RuleTable rules;
        rules.set(RuleKey::OverRevving, c.overRevving ? 1 : 0);
        EXPECT_EQ(gearsOf(allowedGears(car, rules, c.numGears, c.garage)), c.allowed) << c.gear;
    }
}

TEST(GearChoice, DropCostTable)
{
    // The arguments are the present gear, the wanted gear, then fuel, brakes and engine; the flags
    // of the result come in that same order. A drop of one is free, two takes fuel, three adds
    // brakes and four adds the engine.
    EXPECT_EQ(dropCost(6, 5, 3, 3, 3), (DropCost{}));
    EXPECT_EQ(dropCost(6, 4, 3, 3, 3), (DropCost{true, false, false}));
    EXPECT_EQ(dropCost(6, 3, 3, 3, 3), (DropCost{true, true, false}));
    EXPECT_EQ(dropCost(6, 2, 3, 3, 1), (DropCost{true, true, true}));
    // An empty cost does not mean that the gear may be taken. A drop without the fuel for it, a
    // drop of five and a shift up give the same result as a free drop, so permission has to come
    // from allowedGears.
    EXPECT_EQ(dropCost(5, 3, 0, 3, 3), (DropCost{}));
    EXPECT_EQ(dropCost(6, 1, 3, 3, 3), (DropCost{}));
    EXPECT_EQ(dropCost(2, 4, 3, 3, 3), (DropCost{}));
}

// Car 0 in sixth gear waits for its gear roll in round 2, played here, with over-revving.
struct SixthGear : EngineKit {
    SixthGear()
    {
        options.StandardInfoComments = true;
        race.Rules.set(RuleKey::OverRevving, 1);
        addCars(2);
        // Set before the steps run: by the time the wait is reached, Snapshot.Gear and the
        // highlighted gear hold this 6.
        race.Cars[0].Gear = 6;
        // The race has to be past round 1, where SelectGear refuses any choice.
        step("ROUN");
        step("ROUN");
        step("DRVR 0");
        step("ROLL GEAR WAIT");
    }
};

TEST(GearChoice, ChosenDropIsPreviewedAndOnlyTheLastChoiceCounts)
{
    SixthGear kit;
    const TurnControls& controls = kit.engine->controls();
    // Six to three is a drop of three: one fuel and one brake point go, 3 to 2 each, and the
    // engine is spared.
    kit.engine->SelectGear(3);
    EXPECT_EQ(controls.DropPreview, (DropCost{true, true, false}));
    EXPECT_EQ(kit.race.Snapshot.Fuel, 2);
    EXPECT_EQ(kit.race.Snapshot.Brakes, 2);
    EXPECT_EQ(kit.race.Snapshot.Engine, 3);
    EXPECT_EQ(kit.race.Snapshot.Gear, 3);
    EXPECT_EQ(controls.HighlightedGear, 3);
    EXPECT_EQ(controls.CurrentDie, 3);

    // Gear 4 would cost fuel, but gear 5 is free. Fuel and brakes must come back to 3; charging
    // the Snapshot again and again would leave them lower.
    kit.engine->SelectGear(4);
    kit.engine->SelectGear(5);
    EXPECT_EQ(controls.DropPreview, DropCost{});
    EXPECT_EQ(kit.race.Snapshot.Fuel, 3);
    EXPECT_EQ(kit.race.Snapshot.Brakes, 3);
    EXPECT_EQ(kit.race.Snapshot.Gear, 5);

    // Changed on the car and not in the Snapshot, to show where the preview starts from: 1 less 1
    // for the drop of four gives 0.
    kit.race.Cars[0].Engine = 1;
    kit.engine->SelectGear(2);
    EXPECT_EQ(controls.DropPreview, (DropCost{true, true, true}));
    EXPECT_EQ(kit.race.Snapshot.Engine, 0);
}

TEST(GearChoice, RefusedChoicesChangeNothing)
{
    struct Case {
        const char* why;
        int gear;
        void (*prepare)(SixthGear&);
    };
    const Case cases[] = {
        {"gear 7", 7, [](SixthGear&) {}},
        {"gear 0", 0, [](SixthGear&) {}},
        {"a drop of five", 1, [](SixthGear&) {}},
        {"die withdrawn", 5, [](SixthGear& k) { k.engine->controls().DieFrameVisible = false; }},
        {"round 1", 5, [](SixthGear& k) { k.race.CurrRound = 1; }},
        {"another wait", 5, [](SixthGear& k) { k.step("ROLL CLSN WAIT"); }},
    };
    for (const Case& c : cases) {
        // A new kit for each row, as prepare changes the engine or the race for good.
        SixthGear kit;
        c.prepare(kit);
        // Read after prepare, because moving to another wait can itself change the die.
        const int die = kit.engine->controls().CurrentDie;
        kit.engine->SelectGear(c.gear);
        EXPECT_EQ(kit.race.Snapshot.Gear, 6) << c.why;
        EXPECT_EQ(kit.engine->controls().HighlightedGear, 6) << c.why;
        EXPECT_EQ(kit.engine->controls().CurrentDie, die) << c.why;
    }
}

TEST(GearChoice, TwentySidedWaitsKeepTheTwentySidedDie)
{
    for (const char* wait : {"ROLL CLSN WAIT", "ROLL ROAD WAIT", "ROLL PITS WAIT", "ROLL STRT WAIT"}) {
        SixthGear kit;
        kit.step(wait);
        // SelectGear refuses at these waits, so the highlight is moved directly. CurrentDie must
        // stay 0, the twenty-sided die, and not become 4.
        kit.engine->gears().HighlightGear(4);
        EXPECT_EQ(kit.engine->controls().HighlightedGear, 4) << wait;
        EXPECT_EQ(kit.engine->controls().CurrentDie, 0) << wait;
    }
}

TEST(GearChoice, OnlyThePlayerOfTheCurrentCarGetsTheDie)
{
    SixthGear kit;
    kit.race.Cars[1].Gear = 2;
    const TurnControls& controls = kit.engine->controls();
    kit.engine->ShowCar(1);
    EXPECT_FALSE(controls.DieFrameVisible);
    EXPECT_FALSE(controls.DieLabelVisible);
    EXPECT_FALSE(kit.shell.driverCommentEnabled);
    EXPECT_EQ(controls.HighlightedGear, 2);
    // The card lists the gears of the shown car, here one either side of 2, although car 0 is
    // still the one to roll.
    EXPECT_EQ(gearsOf(controls.GearAllowed), (Gears{1, 2, 3}));
    EXPECT_EQ(kit.race.Snapshot.Gear, 6); // the current car's choice stays
    kit.engine->ShowCar(0);
    EXPECT_TRUE(controls.DieFrameVisible);
    EXPECT_TRUE(kit.shell.driverCommentEnabled);
    EXPECT_EQ(controls.HighlightedGear, 6);
    EXPECT_FALSE(controls.DieLabelVisible); // the step still waits
    EXPECT_TRUE(kit.view.called("ShowCar 1"));
}

TEST(GearChoice, TheCardRemembersTheCarItShows)
{
    SixthGear kit;
    const TurnControls& controls = kit.engine->controls();
    kit.engine->ShowCar(1);
    EXPECT_EQ(controls.ShownCar, 1);
    // Refreshing the card also moves ShownCar, so the refusal below is seen to keep car 0 and not
    // the car shown first.
    kit.engine->gears().RefreshDriverCard(0);
    EXPECT_EQ(controls.ShownCar, 0);
    kit.engine->ShowCar(7); // no such car: the card keeps its car
    EXPECT_EQ(controls.ShownCar, 0);
}

TEST(GearChoice, ShowingTheCarDuringItsMoveKeepsTheSpacesLeftOnTheDie)
{
    SixthGear kit;
    // The roll of 25 leads on to MOVE WAIT with 25 spaces to go. From here the die label goes with
    // the moving car: hidden while car 1 is on the card, back again with car 0.
    kit.roll(25);
    ASSERT_EQ(kit.currentStep(), "MOVE WAIT");
    const TurnControls& controls = kit.engine->controls();
    kit.engine->ShowCar(0); // a click on the car in the standings
    EXPECT_TRUE(controls.DieLabelVisible);
    kit.engine->ShowCar(1);
    EXPECT_FALSE(controls.DieLabelVisible);
    kit.engine->ShowCar(0);
    EXPECT_TRUE(controls.DieLabelVisible);
    kit.engine->RollDie(); // refused: nothing is scripted, a draw would fail the test
    EXPECT_EQ(controls.RemainingMove, 25);
    EXPECT_EQ(kit.currentStep(), "MOVE WAIT");
}

TEST(GearChoice, EMailPlayersActOnTheirOwnCarWhateverTheLetterCase)
{
    struct Case {
        const char* local;
        bool mayAct;
    };
    // The first address equals that of car 0's player once letter case is ignored; the second
    // belongs to a different player.
    for (const Case c : {Case{"D0@Example.ORG", true}, Case{"d1@example.org", false}}) {
        SixthGear kit;
        kit.race.Game.Type = GameType::EMail;
        kit.options.LocalEMail = c.local;
        // The game type and the local player were changed after the card was filled, so the die
        // frame is only up to date after showing the car again.
        kit.engine->ShowCar(0);
        EXPECT_EQ(kit.engine->controls().DieFrameVisible, c.mayAct) << c.local;
    }
}

TEST(GearChoice, GearsOfAMoveBeingPlottedStayAsTheyWere)
{
    SixthGear kit;
    kit.step("MOVE WAIT");
    // Gear 2 would give 1, 2 and 3. The list expected below is still the one for gear 6 with
    // over-revving, so a refresh during the move must not work it out again.
    kit.race.Cars[0].Gear = 2;
    kit.engine->gears().RefreshDriverCard(0);
    EXPECT_EQ(gearsOf(kit.engine->controls().GearAllowed), (Gears{2, 3, 4, 5, 6}));
    EXPECT_TRUE(kit.view.called("RefreshDriverCard 0"));
}

} // namespace
} // namespace tvo::test
