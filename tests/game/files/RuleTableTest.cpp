/*
 * Pins down the table of 34 rules: its keys, its order, its default values and its lookups. A rule
 * can be reached by key or by a position that counts from 1, while the definitions array counts
 * from 0, so position p is definition p - 1. Both ways lead to the same stored value.
 */
#include "game/files/RuleTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tvo {
namespace {

TEST(RuleTableTest, ThirtyFourUniqueKeysInControlOrder)
{
    const auto& defs = RuleTable::definitions();
    static_assert(RuleTable::Count == 34);
    std::set<std::string_view> keys;
    for (const auto& def : defs) keys.insert(def.key);
    // A repeated key would collapse in the set and make it smaller than 34.
    EXPECT_EQ(keys.size(), 34u);
    EXPECT_FALSE(keys.count(RuleKey::FinishEntireCar));

    // The four control arrays follow each other, each in index order.
    const RuleControl order[] = {RuleControl::Check, RuleControl::Combo, RuleControl::Text, RuleControl::Option};
    const int sizes[] = {23, 8, 2, 1};
    // Position runs on through the groups while the index restarts: 23 + 8 + 2 + 1 = 34.
    int position = 0;
    for (int group = 0; group < 4; ++group)
        for (int index = 0; index < sizes[group]; ++index, ++position) {
            EXPECT_EQ(defs[position].control, order[group]) << position;
            EXPECT_EQ(defs[position].controlIndex, index) << position;
        }
}

TEST(RuleTableTest, PositionsOfKeysAsTheGameFileStoresThem)
{
    struct Case { std::string_view key; int position; };
    // The group borders show here: 23 is the last check box, 24 to 31 are the combos, 32 and 33
    // the texts and 34 the option.
    const Case cases[] = {
        {"BadStarts", 1}, {"Over-Revving", 8}, {"TirePitStops", 10}, {"RoadHolding", 19},
        {"FullPitStops", 20}, {"EngineForSpace", 23}, {"BadStartRoll", 24}, {"FastPitRoll", 29},
        {"RoadHoldingRoll", 31}, {"FlyingStartMove", 32}, {"SlipstreamMove", 33}, {"FinishNose", 34},
    };
    for (const auto& c : cases) EXPECT_EQ(RuleTable::positionOf(c.key), c.position) << c.key;
    EXPECT_EQ(RuleTable::positionOf("FinishEntireCar"), std::nullopt);
    EXPECT_EQ(RuleTable::positionOf("badstarts"), std::nullopt);
}

TEST(RuleTableTest, DefaultsOfAnUntouchedDialog)
{
    const RuleTable rules = RuleTable::defaults();
    for (int p : {12, 13, 14, 15, 16, 17, 18, 22, 23}) EXPECT_EQ(rules.at(p), 0) << p;
    for (int p : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 19, 20, 21}) EXPECT_EQ(rules.at(p), 1) << p;
    const int ranges[] = {1, 20, 5, 4, 1, 10, 4, 4};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(rules.at(24 + i), ranges[i]) << 24 + i;
    EXPECT_EQ(rules.value(RuleKey::FlyingStartMove), 4);
    EXPECT_EQ(rules.value(RuleKey::SlipstreamMove), 3);
    EXPECT_EQ(rules.value(RuleKey::FinishNose), FinishNoseOfCar);

    const auto& defs = RuleTable::definitions();
    // Index 24 is position 25, whose value above is 20. The default setting is the control's own
    // state as text, not the rule's value.
    EXPECT_EQ(defs[24].defaultSetting, "19");
    EXPECT_EQ(defs[33].defaultSetting, "True");
}

TEST(RuleTableTest, LookupBySameKeyOrPositionAndUnknownsAreHarmless)
{
    RuleTable rules;
    EXPECT_TRUE(rules.set(RuleKey::CollisionRoll, 7));
    EXPECT_EQ(rules.at(28), 7);
    EXPECT_TRUE(rules.setAt(34, -1));
    EXPECT_EQ(rules.value("FinishNose"), -1);
    EXPECT_FALSE(rules.set("NoSuchRule", 5));
    EXPECT_EQ(rules.value("NoSuchRule"), 0);
    EXPECT_FALSE(rules.setAt(0, 5));
    EXPECT_FALSE(rules.setAt(35, 5));
    EXPECT_EQ(rules.at(35), 0);
    EXPECT_EQ(rules.values().size(), 34u);
    EXPECT_FALSE(rules.isOn(RuleKey::Blocking));
    // A switch is on at 1 only.
    for (const int value : {1, 2, -1, 5})
        EXPECT_EQ(rules.set(RuleKey::Blocking, value) && rules.isOn(RuleKey::Blocking), value == 1) << value;
}

} // namespace
} // namespace tvo
