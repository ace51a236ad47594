/*
 * Checks how a car shape in relative coordinates becomes pixel polygons, with the body and wing
 * codes replaced by the given colours and other colours kept.
 */
#include "game/setup/CarPreview.h"

#include <gtest/gtest.h>

namespace tvo {
namespace {

TEST(CarPreviewTest, VerticesScaledRoundedAndCentredWithTheirColours)
{
    const std::vector<ShapePoly> shape{
        {BodyColorCode, {{0.5f, -0.3f}, {-1.0f, 0.0f}, {0.0f, 1.0f}}},
        {WingColorCode, {{0.25f, 0.5f}}},
        {0x808080, {{-0.75f, -0.5f}}},
    };
    const auto polygons = previewVertices(shape, 97, 49, 0x0000FF, 0x00FF00);
    ASSERT_EQ(polygons.size(), 3u);
    // For this 97 by 49 area x is scaled by 50 and y by 25, rounded, moved by 48.5 and 24.5, then
    // rounded again, halves going to the even number: 0.5 gives 25, then 73.5, then 74.
    EXPECT_EQ(polygons[0].points, (std::vector<PixelPoint>{{74, 16}, {-2, 24}, {48, 50}}));
    EXPECT_EQ(polygons[0].fill, 0x0000FF);
    EXPECT_EQ(polygons[1].fill, 0x00FF00);
    EXPECT_EQ(polygons[1].points, (std::vector<PixelPoint>{{60, 36}})); // 12.5 → 12, then 60.5 → 60
    EXPECT_EQ(polygons[2].fill, 0x808080);
    EXPECT_EQ(polygons[2].points, (std::vector<PixelPoint>{{10, 12}})); // -37.5 → -38, 10.5 → 10
}

} // namespace
} // namespace tvo
