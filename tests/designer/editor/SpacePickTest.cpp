/*
 * Checks which space or corner flag lies under a screen point. The tests give positions in world
 * units and pass them through `View` to get the screen coordinates that `pickSpace` and
 * `pickCornerFlag` take. Expected hits are lane and index pairs for spaces, and plain indices for
 * flags.
 */
#include "designer/editor/SpacePick.h"

#include "track/SpaceVertices.h"

#include <gtest/gtest.h>

namespace tvo {
namespace {

// The centre and the scale must be set before `calcSpaceVertices`, which derives the stored
// corners from them.
Space spaceAt(float x, float y, int rotation = 0, float scale = 1)
{
    Space s;
    s.Vtx[0] = {x, y};
    s.Rotation = rotation;
    s.Scale = scale;
    calcSpaceVertices(s);
    return s;
}

// Screen = world × 2 + (1000, 1000).
constexpr ViewTransform View{1000, 1000, 2};

TEST(SpacePick, FirstHitInLaneThenSpaceOrderStrictlyInsideTheStoredCornersNearTheCentre)
{
    TrackModel m;
    m.Lanes.resize(3);
    m.Lanes[0].Spaces = {spaceAt(1000, 0)};
    m.Lanes[1].Spaces = {spaceAt(600, 0), spaceAt(0, 0), spaceAt(50, 0)};
    m.Lanes[2].Spaces = {spaceAt(-150, 0), spaceAt(0, 1000, 90, 1.5f), spaceAt(0, 2000, 0, 3)};
    // At scale 1 a space reaches 100 to either side of its centre. So x = 100 is the edge of {1,
    // 1} but inside {1, 2}, which is centred on 50 and ends at 150.
    struct Case {
        const char* name;
        float worldX, worldY;
        std::optional<PickedSpace> hit;
    };
    const std::vector<Case> cases = {
        {"overlap: the lower lane, then the lower index", 30, 10, PickedSpace{1, 1}},
        {"only the later lane reaches there", -120, 0, PickedSpace{2, 0}},
        {"a point on an edge is no hit", 100, 0, PickedSpace{1, 2}},
        {"on the outer edge of the last one", 150, 0, std::nullopt},
        {"a turned space's far end lies outside the centre window", 0, 1120, std::nullopt},
        {"near its centre it is picked", 0, 1080, PickedSpace{2, 1}},
        {"a long space's far end lies outside the centre window", 250, 2000, std::nullopt},
        {"beside the track", 300, 300, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pickSpace(m, View, View.screenX(c.worldX), View.screenY(c.worldY)), c.hit) << c.name;
    // The corners are not recalculated, so they still enclose x = -120. The pick fails because the
    // centre is now 480 away.
    m.Lanes[2].Spaces[0].Vtx[0] = {-600, 0}; // the centre window goes by the stored centre
    EXPECT_EQ(pickSpace(m, View, View.screenX(-120), View.screenY(0)), std::nullopt);
}

TEST(SpacePick, FlagBoxIsOpenOnEveryBorder)
{
    TrackModel m;
    Corner a, b;
    a.Vtx = {PointF{0, 0}, PointF{20, -250}, PointF{180, -90}};
    b.Vtx = {PointF{0, 0}, PointF{10, -260}, PointF{190, -80}};
    m.Corners = {a, b};
    EXPECT_EQ(pickCornerFlag(m, View, View.screenX(100), View.screenY(-100)), 0);
    // x = 20 is the left border of the first box, so the wider second box, starting at 10, takes
    // the hit.
    EXPECT_EQ(pickCornerFlag(m, View, View.screenX(20), View.screenY(-100)), 1);
    EXPECT_EQ(pickCornerFlag(m, View, View.screenX(100), View.screenY(-80)), std::nullopt);
    EXPECT_EQ(pickCornerFlag(TrackModel{}, View, 0, 0), std::nullopt);
}

} // namespace
} // namespace tvo
