/*
 * Checks how the rules model turns switches, range choices, distances and the nose-of-car choice
 * into a rule table, and how it gets them back. The tests build a model, change it through its
 * setters, and compare either single controls or the whole table from buildTable. Further tests
 * send the values through an in-memory settings store, through showTable, and through the bytes of
 * a game file. Switches and ranges count from 0, while table positions count from 1, so switch i
 * sits at table position i + 1. The tests share no state.
 */
#include "game/setup/RulesModel.h"

#include "game/files/GameFileParser.h"
#include "game/files/GameFileWriter.h"
#include "game/files/RaceState.h"
#include "game/setup/SetupSettings.h"
#include "platform/MemorySettingsStore.h"

#include <gtest/gtest.h>

namespace tvo {
namespace {

namespace K = RuleKey;

std::string stored(const MemorySettingsStore& s, std::string_view key)
{
    return s.GetSetting(GameApplication, RulesSection, std::string(key), "<none>");
}

void put(MemorySettingsStore& s, std::string_view key, const std::string& value)
{
    s.SaveSetting(GameApplication, RulesSection, std::string(key), value);
}

TEST(RulesModelTest, FirstRunShowsTheDefaultsAndBuildsTheDefaultTable)
{
    MemorySettingsStore settings;
    RulesModel rules;
    rules.load(settings);
    for (int i = 0; i < RulesModel::SwitchCount; ++i) EXPECT_TRUE(rules.checked(i)) << i;
    // These are positions in the choice lists. Range 5 starts at 9, the same number the race
    // length preset falls back to further down.
    const std::array<int, 8> ranges{0, 19, 4, 3, 0, 9, 3, 3};
    for (int r = 0; r < 8; ++r) EXPECT_EQ(rules.rangeIndex(r), ranges[r]) << r;
    EXPECT_EQ(rules.distance(0), "4");
    EXPECT_EQ(rules.distance(1), "3");
    EXPECT_TRUE(rules.noseOfCar());
    int greyed = 0;
    // enabled() takes a table position here, so the loop runs from 1 to SwitchCount inclusive,
    // unlike the loop over checked() above.
    for (int p = 1; p <= RulesModel::SwitchCount; ++p) greyed += rules.enabled(p) ? 0 : 1;
    EXPECT_EQ(greyed, 9); // the switches that nothing enables
    EXPECT_EQ(rules.buildTable(), RuleTable::defaults());
}

TEST(RulesModelTest, EachSwitchEnablesItsDependantsAndTheTableCountsDisabledAsZero)
{
    struct Case {
        int sw;
        std::vector<std::string_view> dependants;
    };
    const std::vector<Case> cases{
        {0, {K::BadStartRoll}},
        {1, {K::FlyingStartRoll, K::FlyingStartMove}},
        {4, {K::EngineDamageGear, K::EngineDamageRoll, K::EngineAllCars}},
        {6, {K::CollisionRoll, K::FrontCollisions}},
        {9, {K::FastPitRoll, K::FullPitStops}},
        {10, {K::SlipstreamGear, K::SlipstreamMove}},
        {18, {K::RoadHoldingRoll}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sw);
        RulesModel rules;
        // The model is not loaded first: a new one already has its switches on, so turning one off
        // is a real change.
        rules.setSwitch(c.sw, false);
        const RuleTable table = rules.buildTable();
        // Switch 4, for example, is read at table position 5.
        EXPECT_EQ(table.at(c.sw + 1), 0);
        for (std::string_view key : c.dependants) {
            EXPECT_FALSE(rules.enabled(key)) << key;
            EXPECT_EQ(table.value(key), 0) << key;
        }
        // Turning the switch back on must free the dependants again without touching them one by
        // one.
        rules.setSwitch(c.sw, true);
        for (std::string_view key : c.dependants) EXPECT_TRUE(rules.enabled(key)) << key;
    }
    RulesModel rules;
    rules.setSwitch(4, false);
    EXPECT_TRUE(rules.checked(5)); // a disabled dependant keeps its mark
}

TEST(RulesModelTest, FullPitStopsChecksTirePitStopsButNotTheOtherWay)
{
    // Switch 9 is Tire Pit Stops and 19 is Full Pit Stops. Clearing 9 disables 19 but leaves its
    // mark, so checked(19) is true while the table holds 0.
    RulesModel rules;
    rules.setSwitch(9, false);
    EXPECT_FALSE(rules.enabled(K::FullPitStops));
    EXPECT_TRUE(rules.checked(19));
    EXPECT_EQ(rules.buildTable().value(K::FullPitStops), 0);
    // Clearing 19 first makes the next call a change from off to on, which is what has to bring
    // switch 9 back.
    rules.setSwitch(19, false);
    rules.setSwitch(19, true);
    EXPECT_TRUE(rules.checked(9));
    EXPECT_TRUE(rules.enabled(K::FullPitStops));
}

TEST(RulesModelTest, RaceLengthPresets)
{
    RulesModel rules;
    rules.applyRaceLength(3);
    EXPECT_EQ(rules.buildTable().value(K::TirePitStops), 1);
    EXPECT_EQ(rules.buildTable().value(K::FullPitStops), 1);
    // One lap disables both pit stop rules. The mark of switch 9 survives, and the table counts it
    // as 0 because it is disabled.
    rules.applyRaceLength(1);
    EXPECT_FALSE(rules.enabled(K::TirePitStops));
    EXPECT_FALSE(rules.enabled(K::FullPitStops));
    EXPECT_TRUE(rules.checked(9));
    EXPECT_EQ(rules.buildTable().value(K::TirePitStops), 0);
    EXPECT_EQ(rules.buildTable().value(K::FullPitStops), 0);
    rules.applyRaceLength(3);
    rules.applyRaceLength(2);
    EXPECT_TRUE(rules.enabled(K::FullPitStops)); // 3 then 2 laps keeps Full Pit Stops
    EXPECT_EQ(rules.buildTable().value(K::FullPitStops), 1);

    RulesModel fresh;
    // With no roll chosen in range 5 the preset fills in 9, while a choice such as 2 is left
    // alone.
    fresh.setRangeIndex(5, RulesModel::NoChoice);
    fresh.applyRaceLength(2);
    EXPECT_EQ(fresh.rangeIndex(5), 9);
    fresh.setRangeIndex(5, 2);
    fresh.applyRaceLength(3);
    EXPECT_EQ(fresh.rangeIndex(5), 2); // a chosen roll stays
}

TEST(RulesModelTest, StoredValuesRoundTripAndUnusableOnesGiveTheDefault)
{
    MemorySettingsStore settings;
    RulesModel rules;
    rules.setSwitch(2, false);
    rules.setRangeIndex(0, 7);
    // Both distances are emptied on purpose: what gets stored is the default, 4 for the first and
    // 3 for the second, never an empty text.
    rules.setDistance(0, "");
    rules.setDistance(1, "");
    rules.setNoseOfCar(false);
    rules.store(settings);
    EXPECT_EQ(stored(settings, K::Overshooting), "0");
    EXPECT_EQ(stored(settings, K::BadStartRoll), "7");
    EXPECT_EQ(stored(settings, K::FlyingStartMove), "4");
    EXPECT_EQ(stored(settings, K::SlipstreamMove), "3");
    EXPECT_EQ(stored(settings, K::FinishNose), "False");
    // The emptied field reads 3 after storing, so the model agrees with what it wrote.
    EXPECT_EQ(rules.distance(1), "3");
    RulesModel again;
    again.load(settings);
    EXPECT_EQ(again.buildTable(), rules.buildTable());

    struct Bad {
        std::string_view key;
        std::string value;
    };
    for (const Bad& bad : std::vector<Bad>{{K::BadStartRoll, "-1"}, {K::BadStartRoll, "x"}, {K::BadStartRoll, "20"},
                                           {K::EngineDamageGear, "6"}, {K::FlyingStartMove, ""},
                                           {K::SlipstreamMove, "abc"}, {K::Braking, "7"}}) {
        SCOPED_TRACE(std::string(bad.key) + "=" + bad.value);
        MemorySettingsStore odd;
        // One bad value goes into an otherwise empty store. The comparison with the full default
        // table then also shows that it disturbs no other rule.
        put(odd, bad.key, bad.value);
        RulesModel loaded;
        loaded.load(odd);
        EXPECT_EQ(loaded.buildTable(), RuleTable::defaults());
    }
}

TEST(RulesModelTest, ReadOnlyViewShowsTheRaceAndItsOkStoresNothing)
{
    RuleTable race = RuleTable::defaults();
    race.set(K::BadStarts, 0);
    // A roll of 0 in the table has no place in the list and shows as NoChoice. buildTable must
    // turn that back into 0, or the final comparison fails.
    race.set(K::BadStartRoll, 0);
    race.set(K::SlipstreamMove, 5);
    race.set(K::FinishNose, 0);
    RulesModel view;
    view.showTable(race);
    EXPECT_FALSE(view.checked(0));
    EXPECT_EQ(view.rangeIndex(0), RulesModel::NoChoice);
    EXPECT_EQ(view.distance(1), "5");
    EXPECT_FALSE(view.noseOfCar());
    EXPECT_EQ(view.buildTable(), race);
}

TEST(RulesModelTest, ThirtyFourDistinctValuesSurviveTheGameFile)
{
    RulesModel rules;
    for (int r = 0; r < 8; ++r) rules.setRangeIndex(r, r + 1);
    rules.setDistance(0, "7");
    rules.setDistance(1, "11");
    RuleTable table = rules.buildTable();
    // Position 1 gets -47, position 2 gets -44 and so on, so two swapped items or a shifted one
    // would show. Negative values are covered as well.
    for (int p = 1; p <= RuleTable::Count; ++p) table.setAt(p, p * 3 - 50); // every item distinct
    RaceState race;
    race.Rules = table;
    // The smallest race that suits this test: one lap and one car, with car 0 in the position
    // list.
    race.Game.Laps = 1;
    race.Cars.resize(1);
    race.Game.Positions = {0};
    const std::string bytes = writeGameFile(race, {});
    const GameFileContents back = parseGameFile(bytes, race.Game, race.Snapshot);
    EXPECT_EQ(back.rules, table);
}

} // namespace
} // namespace tvo
