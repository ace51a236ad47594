/*
 * Checks the range and spread of SystemRandom and the strict replay of ScriptedRandom. Fixed seeds
 * keep the statistical checks repeatable.
 */
#include "platform/ScriptedRandom.h"
#include "platform/SystemRandom.h"

#include <gtest/gtest.h>

#include <array>

namespace tvo {
namespace {

TEST(SystemRandom, RollsCoverTheRangeEvenly)
{
    SystemRandom random(20240601);
    std::array<int, 20> counts{};
    const int draws = 200000;
    for (int i = 0; i < draws; ++i) {
        const int face = random.roll(20);
        // Stops the test before a bad face could index outside counts.
        ASSERT_GE(face, 0);
        ASSERT_LT(face, 20);
        ++counts[face];
    }
    // Each face is expected 10000 times, give or take 1000.
    for (int count : counts)
        EXPECT_NEAR(count, draws / 20, draws / 20 / 10);
    EXPECT_EQ(random.roll(1), 0);
    EXPECT_EQ(random.roll(0), 0);
    EXPECT_EQ(random.roll(-5), 0);
}

TEST(SystemRandom, RealsStayBelowOne)
{
    SystemRandom random(7);
    double sum = 0;
    for (int i = 0; i < 100000; ++i) {
        const double r = random.real();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        sum += r;
    }
    EXPECT_NEAR(sum / 100000, 0.5, 0.01);
}

TEST(SystemRandom, TwoGeneratorsMadeTogetherDiffer)
{
    SystemRandom a, b;
    int same = 0;
    for (int i = 0; i < 32; ++i)
        same += a.roll(1000000) == b.roll(1000000);
    // One pair matches with a chance of about one in a million, whereas equal seeds would match
    // all 32 times.
    EXPECT_LT(same, 4);
}

TEST(ScriptedRandom, GivesTheScriptInOrderAndRejectsTheUnscripted)
{
    ScriptedRandom random{3, 0, 19};
    random.addReals({0.25});
    EXPECT_EQ(random.roll(20), 3);
    EXPECT_EQ(random.roll(6), 0);
    EXPECT_DOUBLE_EQ(random.real(), 0.25);
    EXPECT_THROW(random.roll(6), UnexpectedRandom) << "19 is no face of 0..5";
    // The refused roll did not use up the 19, so a die with enough faces still gets it.
    EXPECT_EQ(random.roll(20), 19);
    EXPECT_THROW(random.roll(20), UnexpectedRandom);
    EXPECT_THROW(random.real(), UnexpectedRandom);
    EXPECT_EQ(random.failures().size(), 3u);
}

} // namespace
} // namespace tvo
