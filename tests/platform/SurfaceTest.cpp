/*
 * Checks that the recording surface logs drawing calls with the pen and fill state of that moment,
 * and that twips outside the pixel range are rejected.
 */
#include "platform/RecordingSurface.h"

#include <gtest/gtest.h>

namespace tvo {
namespace {

using Kind = SurfaceCall::Kind;

TEST(RecordingSurface, LogsEachCallWithTheStateInForce)
{
    RecordingSurface s;
    s.setForeColor(0x0000FF);
    s.setFillColor(0x00FF00);
    s.setFillStyle(FillStyles::Cross);
    s.setDrawMode(DrawModes::XorPen);
    s.line(1, 2, 3, 4, 0xFFFFFF);
    // Changed after the line was drawn: the line must still report width 1 and the polygon 2, so
    // each call keeps a copy of the state.
    s.setDrawWidth(2);
    const PixelPoint points[] = {{1, 2}, {3, 4}, {5, 0}};
    s.polygon(points);
    s.printText(10, 20, " 3");

    // The setters used above add no calls of their own.
    ASSERT_EQ(s.calls().size(), 3u);
    const SurfaceCall& line = s.calls()[0];
    EXPECT_EQ(line.kind, Kind::Line);
    EXPECT_EQ(line.args, (std::vector<double>{1, 2, 3, 4}));
    // The colour passed to line() wins over the fore colour, which the polygon uses.
    EXPECT_EQ(line.colour, 0xFFFFFFu);
    EXPECT_EQ(line.state.drawMode, DrawModes::XorPen);
    EXPECT_EQ(line.state.drawWidth, 1);
    const SurfaceCall& polygon = s.calls()[1];
    EXPECT_EQ(polygon.points, (std::vector<PixelPoint>{{1, 2}, {3, 4}, {5, 0}}));
    EXPECT_EQ(polygon.colour, 0x0000FFu);
    EXPECT_EQ(polygon.state.fillStyle, FillStyles::Cross);
    EXPECT_EQ(polygon.state.drawWidth, 2);
    EXPECT_EQ(s.calls()[2].text, " 3");
}

TEST(RecordingSurface, SettingTheBackColourClears)
{
    RecordingSurface s;
    s.setBackColor(0x4B4B4B);
    ASSERT_EQ(s.calls().size(), 1u);
    EXPECT_EQ(s.calls()[0].kind, Kind::Clear);
    EXPECT_EQ(s.calls()[0].colour, 0x4B4B4Bu);
    s.setDrawWidth(0);
    EXPECT_EQ(s.state().drawWidth, 1) << "a pen is at least one pixel wide";
}

TEST(Surface, DrawableTwipsStayWithinThePixelRange)
{
    // At 15 twips to the pixel this is -2147483647 pixels, which fits an int; the next value is
    // one past the largest int.
    EXPECT_TRUE(isDrawableTwips(-15.0 * 2147483647.0));
    EXPECT_FALSE(isDrawableTwips(15.0 * 2147483648.0));
    EXPECT_FALSE(isDrawableTwips(std::nan("")));
    EXPECT_FALSE(isDrawableTwips(-std::numeric_limits<double>::infinity()));
}

} // namespace
} // namespace tvo
