/*
 * Checks the geometry derived from a space's centre, rotation and scale, and from the foot of a
 * corner flag. The free function is compared with exact floats first, then tested for containment
 * over many angles, and finally the model version is shown to store the same corners in the space
 * itself.
 */
#include "track/Geometry.h"
#include "track/SpaceVertices.h"

#include <gtest/gtest.h>

namespace tvo {
namespace {

TEST(SpaceVertices, CornersAreFloatExact)
{
    // Scale stretches only the length: the half length is 100 times the scale, the half width
    // stays 50. At 90 degrees the corner (-100, -50) turns to about (50, -100). The tiny residues
    // near the origin are expected values too, because the comparison has no tolerance; around
    // 562.5 they vanish in float rounding.
    struct Case { PointF centre; int rotation; float scale; std::array<PointF, 4> corners; };
    const Case cases[] = {
        {{0, 0}, 0, 1.0f, {{{-100, -50}, {100, -50}, {100, 50}, {-100, 50}}}},
        {{0, 0}, 0, 0.5f, {{{-50, -50}, {50, -50}, {50, 50}, {-50, 50}}}},
        {{0, 0}, 90, 1.0f, {{{50.000003814697266f, -100}, {49.999996185302734f, 100},
                              {-50.000003814697266f, 100}, {-49.999996185302734f, -100}}}},
        {{100, 50}, 30, 1.5f, {{{-4.903809070587158f, -68.30126953125f}, {254.90380859375f, 81.69873046875f},
                                 {204.90380859375f, 168.30126953125f}, {-54.90380859375f, 18.301267623901367f}}}},
        {{512.5f, -200}, 90, 1.0f, {{{562.5f, -300}, {562.5f, -100}, {462.5f, -100}, {462.5f, -300}}}},
    };
    for (const Case& c : cases) {
        const auto corners = calcSpaceCorners(c.centre, c.rotation, c.scale);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(corners[i].X, c.corners[i].X) << "rotation " << c.rotation << " corner " << i + 1;
            EXPECT_EQ(corners[i].Y, c.corners[i].Y) << "rotation " << c.rotation << " corner " << i + 1;
        }
    }
}

TEST(SpaceVertices, CentreLiesInsideAtEveryRotation)
{
    for (int rotation = -720; rotation <= 720; rotation += 15) {
        for (float scale : {0.5f, 1.0f, 2.0f}) {
            const PointF c{312.5f, -87.25f};
            const auto q = calcSpaceCorners(c, rotation, scale);
            EXPECT_TRUE(PointInQuad(c.X, c.Y, q[0].X, q[0].Y, q[1].X, q[1].Y, q[2].X, q[2].Y, q[3].X, q[3].Y))
                << rotation << " " << scale;
        }
    }
}

TEST(SpaceVertices, ModelSpaceIsRecomputedInPlaceAndMissingSpacesAreRefused)
{
    TrackModel model;
    model.Lanes.resize(1);
    Space s;
    // Element 0 is the centre and the input; elements 1 to 4 receive the corners, so Vtx[2]
    // matches the second corner of the 30 degree case above.
    s.Vtx[0] = {100, 50};
    s.Rotation = 30;
    s.Scale = 1.5f;
    s.Symbol = 26;
    model.Lanes[0].Spaces.push_back(s);

    ASSERT_TRUE(CalcSpaceVertices(model, 0, 0));
    const Space& out = model.Lanes[0].Spaces[0];
    EXPECT_EQ(out.Vtx[2].X, 254.90380859375f);
    EXPECT_EQ(out.Vtx[4].Y, 18.301267623901367f);
    EXPECT_EQ(out.Symbol, 26);

    // A refused index, whether one past the end or negative, must leave the whole model as it was.
    const TrackModel before = model;
    EXPECT_FALSE(CalcSpaceVertices(model, 0, 1));
    EXPECT_FALSE(CalcSpaceVertices(model, 1, 0));
    EXPECT_FALSE(CalcSpaceVertices(model, -1, 0));
    EXPECT_EQ(model, before);
}

// The two cloth points are fixed offsets from the foot, (20, -250) and (180, -90): a foot at (500,
// 400) gives (520, 150) and (680, 310).
TEST(SpaceVertices, CornerFlagPoints)
{
    struct Case { PointF foot, cloth1, cloth2; };
    const Case cases[] = {
        {{500, 400}, {520, 150}, {680, 310}},
        {{310.5f, -412}, {330.5f, -662}, {490.5f, -502}},
    };
    for (const Case& c : cases) {
        Corner corner;
        corner.Vtx[0] = c.foot;
        calcCornerFlagPoints(corner);
        EXPECT_EQ(corner.Vtx[1], c.cloth1);
        EXPECT_EQ(corner.Vtx[2], c.cloth2);
    }
}

} // namespace
} // namespace tvo
