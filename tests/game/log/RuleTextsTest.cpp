/*
 * Checks the texts of the race rules in two ways: a sweep over the rule definitions tests that
 * each rule has a text entry of the right kind, and fixed examples pin tool tips, captions and
 * list entries to the letter. Any edit to a pinned text has to be repeated here.
 */
#include "game/files/RuleTexts.h"

#include <gtest/gtest.h>

namespace tvo {
namespace {

namespace K = RuleKey;

TEST(RuleTextsTest, EveryRuleHasItsTexts)
{
    for (const RuleDef& def : RuleTable::definitions()) {
        SCOPED_TRACE(def.key);
        const RuleText* text = ruleText(def.key);
        // A missing text ends the test here, because the checks below read through the pointer.
        ASSERT_NE(text, nullptr);
        // Lists carry entries, and only they do.
        EXPECT_EQ(text->list != RuleList::None, def.control == RuleControl::Combo);
        EXPECT_EQ(!text->caption.empty(), def.control == RuleControl::Check || def.control == RuleControl::Option);
    }
    // An unknown key is no error: the lookup gives null and the tool tip comes back empty.
    EXPECT_EQ(ruleText("NoSuchRule"), nullptr);
    EXPECT_EQ(ruleToolTip("NoSuchRule"), "");
}

TEST(RuleTextsTest, ToolTipsStandAsTheDialogShowsThem)
{
    EXPECT_EQ(ruleToolTip(K::BadStarts), "Possible Bad Starts");
    EXPECT_EQ(ruleToolTip(K::Collisions), "Possibile Rear and Side Collisions (Body Wear)");
    EXPECT_EQ(ruleToolTip(K::TirePitStops), "Basic Pit Stops (Refresh Tire Wear)");
    EXPECT_EQ(ruleToolTip(K::CarConstruction), "Driver's construct their cars");
    EXPECT_EQ(ruleToolTip(K::SpecialGearingDice), "Drivers can choose to use specially-geared dice");
    // A rule may have a caption and still no tool tip; EngineForSpace is checked for both.
    EXPECT_EQ(ruleToolTip(K::EngineForSpace), "");
    EXPECT_EQ(ruleToolTip(K::FastPitRoll), "");
    EXPECT_EQ(ruleToolTip(K::RoadHoldingRoll), "Set the range for Road Holding Damage rolls");
    EXPECT_EQ(ruleToolTip(K::SlipstreamMove), "Set the number of spaces a Slipstream adds to the move");
    EXPECT_EQ(ruleToolTip(K::FinishNose), "Race complete when front of car crosses the finish line");
    EXPECT_EQ(ruleToolTip(K::FinishEntireCar), "Race complete when entire car crosses the finish line");
    EXPECT_EQ(ruleCaption(K::EngineForSpace), "Use 1 engine point for 1 extra space (1 per round)");
    EXPECT_EQ(ruleCaption(K::FinishEntireCar), "Entire Car");
}

TEST(RuleTextsTest, RangeListsHaveTheirEntries)
{
    // Entry i stands for the roll i + 1, so index 18 is 19. The last entry, where 20 would stand,
    // is "Automatic".
    const auto lower = ruleListEntries(RuleList::RollAndLower);
    ASSERT_EQ(lower.size(), 20u);
    EXPECT_EQ(lower[0], "1");
    EXPECT_EQ(lower[1], "2 (and lower)");
    EXPECT_EQ(lower[18], "19 (and lower)");
    EXPECT_EQ(lower[19], "Automatic");
    // The mirror image of the list above: "Automatic" takes the place of 1 at the front, and 20
    // stands bare because no roll is higher.
    const auto higher = ruleListEntries(RuleList::RollAndHigher);
    ASSERT_EQ(higher.size(), 20u);
    EXPECT_EQ(higher[0], "Automatic");
    EXPECT_EQ(higher[1], "2 (and higher)");
    EXPECT_EQ(higher[19], "20");
    const auto gears = ruleListEntries(K::SlipstreamGear);
    ASSERT_EQ(gears.size(), 6u);
    EXPECT_EQ(gears[0], "All Gears");
    EXPECT_EQ(gears[5], "6th Gear");
    EXPECT_TRUE(ruleListEntries(K::FlyingStartMove).empty());
}

TEST(RuleTextsTest, DefaultSelectionsShowTheDialogsFirstRunTexts)
{
    std::vector<std::string_view> shown;
    // The defaults are collected in the order of the definitions, so reordering the Combo rules
    // changes the expected list too.
    for (const RuleDef& def : RuleTable::definitions())
        if (def.control == RuleControl::Combo)
            shown.push_back(ruleListText(def.key, def.defaultValue));
    EXPECT_EQ(shown, (std::vector<std::string_view>{"1", "20", "5th Gear +", "4 (and lower)", "1", "10 (and lower)",
                                                    "4th Gear +", "4 (and lower)"}));
    // A value without an entry gives an empty text instead of reading past the list.
    EXPECT_EQ(ruleListText(K::EngineDamageGear, 0), "");
    EXPECT_EQ(ruleListText(K::EngineDamageGear, 7), "");
    EXPECT_EQ(ruleListText(K::BadStarts, 1), "");
}

} // namespace
} // namespace tvo
