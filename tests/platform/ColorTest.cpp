/*
 * Checks the conversions between packed BGR integers and QColor in both directions, and the
 * packing of three channels into one value, against a single table of colours.
 */
#include "platform/QtColor.h"

#include <gtest/gtest.h>

namespace tvo {
namespace {

TEST(Color, BgrValuesKeepBlueInTheHighByte)
{
    struct Case { BgrColor value; int r, g, b; };
    // Red sits in the low byte, so 0x00FFFF is red 255 plus green 255, which is yellow.
    const Case cases[] = {
        {0x0000FF, 255, 0, 0},     // red
        {0x00FFFF, 255, 255, 0},   // yellow
        {0x008000, 0, 128, 0},     // green
        {0xFF0000, 0, 0, 255},     // blue
        {0x4B4B4B, 75, 75, 75},    // dark grey
    };
    for (const Case& c : cases) {
        const QColor q = toQColor(c.value);
        EXPECT_EQ(q.red(), c.r) << std::hex << c.value;
        EXPECT_EQ(q.green(), c.g) << std::hex << c.value;
        EXPECT_EQ(q.blue(), c.b) << std::hex << c.value;
        EXPECT_EQ(fromQColor(q), c.value);
        EXPECT_EQ(bgr(c.r, c.g, c.b), c.value);
    }
}

} // namespace
} // namespace tvo
