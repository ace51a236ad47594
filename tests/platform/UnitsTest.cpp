/*
 * Checks that rounding and unit conversion give the same defined result for halves, huge values
 * and NaN in any rounding mode, and that versions compare by major, minor and revision in turn.
 */
#include "platform/Units.h"
#include "platform/Version.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <limits>

namespace tvo {
namespace {

TEST(Units, RoundsHalvesToTheEvenNeighbourInEveryRoundingMode)
{
    struct Case { double x; int expected; };
    const Case cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
        {2.4999, 2}, {2.5001, 3}, {-2.5001, -3}, {7.0, 7}, {0.0, 0}, {32767.5, 32768}, {-32768.5, -32768},
    };
    // The rounding mode is state of the thread, so it is put back after the loop to keep later
    // tests unaffected.
    for (const int mode : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        std::fesetround(mode);
        for (const Case& c : cases)
            EXPECT_EQ(roundToInt(c.x), c.expected) << c.x << " in mode " << mode;
        // This is 2 to the power 52 plus 1. Doubles of that size hold whole numbers only, so a
        // method that adds 0.5 could shift the result.
        EXPECT_EQ(roundHalfEven(4503599627370497.0), 4503599627370497.0) << "no fraction left";
    }
    std::fesetround(FE_TONEAREST);
}

TEST(Units, ConvertsWithoutUndefinedResults)
{
    // Converting an out-of-range double to int is undefined in C++, so the value is held at the
    // nearest limit, and NaN becomes 0.
    EXPECT_EQ(roundToInt(1e300), std::numeric_limits<int>::max());
    EXPECT_EQ(roundToInt(-1e300), std::numeric_limits<int>::min());
    EXPECT_EQ(roundToInt(std::numeric_limits<double>::quiet_NaN()), 0);
    // A pixel is 15 twips: 800 * 15 = 12000, and 2055 / 15 = 137.
    EXPECT_EQ(pixelsToTwips(800), 12000);
    EXPECT_DOUBLE_EQ(twipsToPixels(2055), 137.0);
    EXPECT_EQ(roundToInt(twipsToPixels(pixelsToTwips(-13))), -13);
}

TEST(Version, ComesFromTheBuildAndComparesPartByPart)
{
    EXPECT_EQ(gameVersion.text(), std::to_string(build::GameMajor) + "." + std::to_string(build::GameMinor) + "." +
                                      std::to_string(build::GameRevision));
    EXPECT_EQ((ProgramVersion{1, 4, 4}.text()), "1.4.4");
    // The major number decides first, so a revision of 96 doesn't outweigh it.
    EXPECT_LT((ProgramVersion{0, 9, 96}), (ProgramVersion{1, 0, 0}));
    EXPECT_LT((ProgramVersion{1, 3, 9}), (ProgramVersion{1, 4, 0}));
    EXPECT_EQ(designerVersion, (ProgramVersion{build::DesignerMajor, build::DesignerMinor, build::DesignerRevision}));
}

} // namespace
} // namespace tvo
