/*
 * Checks how a gear die turns a move into a speed, and what a class answers for gears it lacks.
 */
#include "game/files/RaceClass.h"
#include "support/ClassBuilder.h"

#include <gtest/gtest.h>

namespace tvo {
namespace {

TEST(GearDiceTest, SpeedOfAMoveByItsLength)
{
    // Four speeds serve moves 1 to 4; a move of 9 takes the last speed, 0 the first, and an empty
    // die gives 0.
    const GearDice die{{1, 1, 2, 2}, {27, 34, 41, 48}};
    EXPECT_EQ(die.speedFor(1), 27);
    EXPECT_EQ(die.speedFor(4), 48);
    EXPECT_EQ(die.speedFor(9), 48);
    EXPECT_EQ(die.speedFor(0), 27);
    EXPECT_EQ(GearDice{}.speedFor(3), 0);
    EXPECT_EQ(die.lowestRoll(), 1);
    EXPECT_EQ(die.highestRoll(), 2);
}

TEST(RaceClassTest, GearsAboveTheClassHaveNoDieAndNoToolTip)
{
    const RaceClass cls = test::ClassBuilder().gears(3).build();
    // Three gears make four entries, because index 0 is an empty die.
    EXPECT_EQ(cls.GearDice.size(), 4u);
    EXPECT_TRUE(cls.GearDice[0].Faces.empty());
    EXPECT_EQ(cls.GearToolTip[3], "3rd Gear, 4-8");
    EXPECT_EQ(cls.GearToolTip[4], "");
    EXPECT_FALSE(cls.hasGear(4));
    EXPECT_TRUE(cls.die(4).Faces.empty());
    EXPECT_EQ(cls.die(2).Faces.size(), 6u);
}

} // namespace
} // namespace tvo
