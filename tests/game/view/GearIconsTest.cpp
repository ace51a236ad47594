#include "game/view/GearIcons.h"

#include "game/files/RaceState.h"
#include "platform/RecordingSurface.h"
#include "support/ClassBuilder.h"
#include "support/EngineKit.h"
#include "track/LocationCode.h"

#include <cmath>
#include <gtest/gtest.h>
#include <ostream>

namespace tvo::test {
namespace {

// Fifteen twips per world unit: one pixel is one world unit.
const ViewTransform onePixelPerUnit{0, 0, 15};

// An icon as drawn: its fill, the middle of its extent across (every shape is symmetric
// about its vertical axis) and its width, in world units; the lane by its height.
struct Icon {
    BgrColor fill;
    double x;
    double width;
    int lane = 0;
    bool operator==(const Icon&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Icon& i)
    {
        return out << "{fill " << std::hex << i.fill << std::dec << " x " << i.x << " width " << i.width << " lane "
                   << i.lane << "}";
    }
};

// The icons drawn, in order. Lanes of the simple track lie 100 units apart.
std::vector<Icon> icons(const RecordingSurface& surface)
{
    std::vector<Icon> found;
    for (const SurfaceCall& call : surface.calls()) {
        if (call.kind == SurfaceCall::Kind::Circle) {
            found.push_back({call.state.fillColor, call.args[0] / 15, 2 * call.args[2] / 15,
                             static_cast<int>(std::lround(call.args[1] / 15 / 100))});
            continue;
        }
        if (call.kind != SurfaceCall::Kind::Polygon)
            continue;
        int left = call.points[0].x, right = left, top = call.points[0].y, bottom = top;
        for (const PixelPoint& p : call.points) {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
        found.push_back({call.state.fillColor, (left + right) / 2.0, static_cast<double>(right - left),
                         static_cast<int>(std::lround((top + bottom) / 200.0))});
    }
    return found;
}

TEST(GearIcon, SixShapesAndColoursPlacedAlongTheSpaceButNotTurned)
{
    TrackModel track = simpleTrack(3, 16);
    Space& space = track.Lanes[0].Spaces[2]; // centre (400, 0)
    struct Case {
        int gear;
        int rotation;
        IconHalf half;
        float size;
        std::vector<PixelPoint> points; // empty: the circle
        BgrColor fill;
    };
    const Case cases[] = {
        {1, 0, IconHalf::Front, 1.0f, {{450, -40}, {490, 25}, {410, 25}}, 0x00FFFF},
        {1, 90, IconHalf::Front, 1.0f, {{400, 10}, {440, 75}, {360, 75}}, 0x00FFFF},
        {2, 0, IconHalf::Rear, 0.5f, {{335, -15}, {365, -15}, {365, 15}, {335, 15}}, 0x00A0FF},
        {3, 180, IconHalf::Front, 1.0f, {{350, -40}, {390, 0}, {350, 40}, {310, 0}}, 0x0000FF},
        {4, 0, IconHalf::Centre, 1.0f, {{400, -40}, {438, -12}, {423, 32}, {377, 32}, {362, -12}}, 0x008000},
        {5, 0, IconHalf::Centre, 1.0f, {{400, -40}, {434, -20}, {434, 20}, {400, 40}, {366, 20}, {366, -20}}, 0x800080},
    };
    for (const Case& c : cases) {
        space.Rotation = c.rotation;
        RecordingSurface surface;
        DrawGearIcon(surface, onePixelPerUnit, track, c.gear, 0, 2, c.size, c.half);
        ASSERT_EQ(surface.calls().size(), 1u) << "gear " << c.gear;
        const SurfaceCall& call = surface.calls()[0];
        EXPECT_EQ(call.points, c.points) << "gear " << c.gear << " turned " << c.rotation;
        EXPECT_EQ(call.state.fillColor, c.fill) << "gear " << c.gear;
        EXPECT_EQ(call.state.fillStyle, FillStyles::Solid);
        EXPECT_EQ(call.state.foreColor, 0x000000u);
        EXPECT_EQ(call.state.drawMode, DrawModes::CopyPen);
    }

    // The circle of sixth gear is filled blue although the surface held another fill.
    space.Rotation = 0;
    RecordingSurface surface;
    surface.setFillStyle(FillStyles::Transparent);
    surface.setFillColor(0x123456);
    DrawGearIcon(surface, onePixelPerUnit, track, 6, 0, 2, 1.0f, IconHalf::Rear);
    EXPECT_EQ(icons(surface), (std::vector<Icon>{{0xFF0000, 350, 70, 0}}));
    EXPECT_EQ(surface.calls()[0].state.fillStyle, FillStyles::Solid);
    EXPECT_EQ(surface.calls()[0].colour, 0x000000u);

    for (int gear : {0, 7, -1})
        DrawGearIcon(surface, onePixelPerUnit, track, gear, 0, 2, 1.0f, IconHalf::Rear);
    DrawGearIcon(surface, onePixelPerUnit, track, 1, 0, 16, 1.0f, IconHalf::Rear);
    DrawGearIcon(surface, onePixelPerUnit, track, 1, 5, 0, 1.0f, IconHalf::Rear);
    EXPECT_EQ(surface.calls().size(), 1u) << "no other gear and no missing space draws";
}

// Three racing lanes of 16 spaces 200 units apart, then a garage and a pit lane.
struct LaneRace {
    LaneRace()
    {
        race.Track = simpleTrack(5, 16);
        race.GarageLane = 3;
        race.PitLane = 4;
        race.RaceClass = ClassBuilder().build();
        race.CurrRound = 2;
    }
    std::vector<Icon> draw(std::array<bool, 7> allowed, int location)
    {
        RecordingSurface surface;
        DrawLaneDieIcons(surface, onePixelPerUnit, race, allowed, location);
        return icons(surface);
    }
    RaceState race;
};

constexpr std::array<bool, 7> allGears{false, true, true, true, true, true, true};

TEST(LaneDieIcons, LowestAndHighestRollOfEachAllowedGearInTheCarsLane)
{
    LaneRace r;
    // Gears 2 (2-4) and 4 (7-12) from Middle 3: small rear icons on spaces 5 and 10, full
    // front icons on spaces 7 and 15 (space s is centred at 200 s).
    const std::vector<Icon> two = r.draw({false, false, true, false, true, false, false}, makeCode(1, 3));
    EXPECT_EQ(two, (std::vector<Icon>{{0x00A0FF, 950, 36, 1},
                                      {0x00A0FF, 1450, 60, 1},
                                      {0x008000, 1950, 46, 1},
                                      {0x008000, 3050, 76, 1}}));
    EXPECT_EQ(r.draw(allGears, makeCode(1, 3)).size(), 12u);
    EXPECT_TRUE(r.draw({}, makeCode(1, 3)).empty());

    // From space 14 the rolls count on from space 0 of the same lane: gear 1 rolls 1-2.
    EXPECT_EQ(r.draw({false, true, false, false, false, false, false}, makeCode(2, 14)),
              (std::vector<Icon>{{0x00FFFF, 2950, 48, 2}, {0x00FFFF, 50, 80, 2}}));

    // A die whose lowest and highest face are equal puts both icons on one space.
    r.race.RaceClass = ClassBuilder().faces(1, {3, 3, 3, 3}).build();
    EXPECT_EQ(r.draw({false, true, false, false, false, false, false}, makeCode(0, 0)),
              (std::vector<Icon>{{0x00FFFF, 550, 48, 0}, {0x00FFFF, 650, 80, 0}}));
}

TEST(LaneDieIcons, NoneInThePitOrGarageLaneOrInRoundZero)
{
    LaneRace r;
    EXPECT_TRUE(r.draw(allGears, makeCode(3, 2)).empty()) << "garage lane";
    EXPECT_TRUE(r.draw(allGears, makeCode(4, 2)).empty()) << "pit lane";
    EXPECT_TRUE(r.draw(allGears, makeCode(9, 2)).empty()) << "no such lane";
    r.race.CurrRound = 0;
    EXPECT_TRUE(r.draw(allGears, makeCode(1, 2)).empty()) << "round 0";
}

} // namespace
} // namespace tvo::test
