/*
 * Pins the geometry helpers to exact results, including single-precision rounding, the sign of
 * areas and points lying on an edge. Most comparisons use EXPECT_EQ without a tolerance, so even a
 * change in the order of arithmetic or in precision may fail them.
 */
#include "track/Geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tvo {
namespace {

TEST(Geometry, RotationsAreFloatExact)
{
    struct Case { int angle; float x, y; };
    // (110, 0) turned about (100, 0); the single-precision angle leaves a trace off the axes.
    const Case cases[] = {
        {90, 100.0f, 10.0f},
        {30, 108.6602554321289f, 5.0f},
        {-90, 100.0f, -10.0f},
        {270, 100.0f, -10.0f},
        {180, 90.0f, -8.74227794156468e-07f},
        {360, 110.0f, 1.748455588312936e-06f},
        {0, 110.0f, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<float>(RotateX(110, 0, c.angle, 100, 0)), c.x) << c.angle;
        EXPECT_EQ(static_cast<float>(RotateY(110, 0, c.angle, 100, 0)), c.y) << c.angle;
        float x = 110, y = 0;
        // The in-place version must agree with RotateX and RotateY once those are cast to float.
        RotatePoint(x, y, c.angle, 100, 0);
        EXPECT_EQ(x, c.x) << c.angle;
        EXPECT_EQ(y, c.y) << c.angle;
    }
}

TEST(Geometry, RotatePointUsesThePointAsGiven)
{
    // If y were worked out from the already changed x, it would come out near -4.37e-07 instead of
    // 10.
    float x = 10, y = 0;
    RotatePoint(x, y, 90, 0, 0);
    EXPECT_EQ(x, -4.37113897078234e-07f);
    EXPECT_EQ(y, 10.0f);
}

TEST(Geometry, TriangleAreaSign)
{
    EXPECT_EQ(TriangleArea(0, 0, 1, 0, 0, 1), 0.5);
    EXPECT_EQ(TriangleArea(0, 0, 0, 1, 1, 0), -0.5);
    EXPECT_EQ(TriangleArea(0, 0, 1, 1, 2, 2), 0.0);
}

TEST(Geometry, PointInQuadIsStrictAndNeedsClockwiseCorners)
{
    struct Case { double px, py; bool reversed; bool inside; };
    const Case cases[] = {
        {0, 0, false, true},
        {100, 0, false, false},   // on the edge
        {-100, -50, false, false}, // on a corner
        {0, 60, false, false},
        {0, 0, true, false},      // corners 4, 3, 2, 1
    };
    for (const Case& c : cases) {
        const bool in = c.reversed
            ? PointInQuad(c.px, c.py, -100, 50, 100, 50, 100, -50, -100, -50)
            : PointInQuad(c.px, c.py, -100, -50, 100, -50, 100, 50, -100, 50);
        EXPECT_EQ(in, c.inside) << c.px << "," << c.py << (c.reversed ? " reversed" : "");
    }
}

TEST(Geometry, LineOffsetY)
{
    EXPECT_EQ(LineOffsetY(0, 10, 0, 0, 10, 0), 10.0f);
    // Swapping the line's ends must not flip the sign: a point at larger y stays positive.
    EXPECT_EQ(LineOffsetY(0, 10, 10, 0, 0, 0), 10.0f);
    // Moving the first end to x = 0.1 gives a slope of 10 / -0.1 = -100. At x = 5 the line is at
    // -100 * 4.9 = -490, so the offset is 490; at x = -5 it is at 510, giving -510.
    EXPECT_EQ(LineOffsetY(5, 0, 0, 0, 0, 10), 490.0f);   // vertical line, nudged
    EXPECT_EQ(LineOffsetY(-5, 0, 0, 0, 0, 10), -510.0f);
    EXPECT_EQ(LineOffsetY(3, -4, 0, 0, 10, 0), -4.0f);   // above the line
    // Floats near 3e6 are 0.25 apart, so adding 0.1 rounds back to the same x and the slope
    // divides by zero.
    EXPECT_FALSE(std::isfinite(LineOffsetY(0, 0, 3e6f, 0, 3e6f, 10))); // the nudge is lost
}

} // namespace
} // namespace tvo
