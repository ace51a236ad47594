/*
 * Marks on the track where each allowed gear can take a car. For each gear DrawLaneDieIcons works
 * out the spaces reached by the die's lowest and highest roll, and DrawGearIcon draws that gear's
 * shape there. The lowest roll gives a small icon on the rear half of its space, the highest a
 * large one on the front half, so the two stay apart even when they fall on the same space.
 */
#include "game/view/GearIcons.h"

#include "game/files/RaceState.h"
#include "game/view/primitives/DrawPrimitives.h"
#include "track/Geometry.h"
#include "track/LocationCode.h"

#include <vector>

namespace tvo {

namespace {

constexpr BgrColor Outline = 0x000000;
constexpr float HalfOffset = 0.5f * SpaceHalfLength;
constexpr float LowRollSize = 0.6f;
constexpr float HighRollSize = 1.0f;

struct IconShape {
    BgrColor fill;
    std::vector<PointF> points; // in units of the icon size; none for the circle
};

// Indexed by gear. Entry 0 is a filler, and entry 6 has no points because that gear is drawn as a
// circle.
const std::array<IconShape, 7>& iconShapes()
{
    static const std::array<IconShape, 7> shapes{{
        {0, {}},
        {0x00FFFF, {{0, -0.4f}, {0.4f, 0.25f}, {-0.4f, 0.25f}}},
        {0x00A0FF, {{-0.3f, -0.3f}, {0.3f, -0.3f}, {0.3f, 0.3f}, {-0.3f, 0.3f}}},
        {0x0000FF, {{0, -0.4f}, {0.4f, 0}, {0, 0.4f}, {-0.4f, 0}}},
        {0x008000, {{0, -0.4f}, {0.38f, -0.12f}, {0.23f, 0.32f}, {-0.23f, 0.32f}, {-0.38f, -0.12f}}},
        {0x800080, {{0, -0.4f}, {0.34f, -0.2f}, {0.34f, 0.2f}, {0, 0.4f}, {-0.34f, 0.2f}, {-0.34f, -0.2f}}},
        {0xFF0000, {}},
    }};
    return shapes;
}

constexpr int CircleGear = 6;
constexpr float CircleRadius = 0.35f;

PointF iconCentre(const Space& space, IconHalf half)
{
    const PointF centre = space.Vtx[0];
    if (half == IconHalf::Centre)
        return centre;
    // The offset is made along the unrotated X axis and then turned about the centre, so front and
    // rear follow the direction of the space. It is half of the half length, a quarter of the
    // space.
    PointF at{centre.X + (half == IconHalf::Front ? HalfOffset : -HalfOffset), centre.Y};
    RotatePoint(at.X, at.Y, space.Rotation, centre.X, centre.Y);
    return at;
}

} // namespace

void DrawGearIcon(Surface& surface, const ViewTransform& view, const TrackModel& track, int gear, int lane,
                  int space, float size, IconHalf half)
{
    const Space* on = track.spaceAt(lane, space);
    if (!on || gear < 1 || gear > CircleGear)
        return;
    const PointF at = iconCentre(*on, half);
    // The icon size is a multiple of the half length: at 0.6, a point at -0.4 lies 0.24 half
    // lengths from the centre. Only the centre was rotated, so the shapes stay upright on turned
    // spaces.
    const float scale = SpaceHalfLength * size;
    const IconShape& shape = iconShapes()[static_cast<std::size_t>(gear)];
    if (gear == CircleGear) {
        // The circle is filled with what the surface holds: set the fill first.
        surface.setFillColor(shape.fill);
        surface.setFillStyle(FillStyles::Solid);
        DrawCircle(surface, view, at.X, at.Y, CircleRadius * scale, Outline, DrawModes::CopyPen, DrawStyles::Solid);
        return;
    }
    std::vector<PolyPoint> points;
    // Polygon points are whole world units, so rounding happens here, after scaling and moving.
    for (const PointF& p : shape.points)
        points.push_back({roundToInt(at.X + p.X * scale), roundToInt(at.Y + p.Y * scale)});
    DrawPolygon(surface, view, points, Outline, DrawModes::CopyPen, DrawStyles::Solid, shape.fill, FillStyles::Solid);
}

void DrawLaneDieIcons(Surface& surface, const ViewTransform& view, const RaceState& race,
                      const std::array<bool, 7>& gearAllowed, int location)
{
    const int lane = laneOf(location);
    const Lane* spaces = race.Track.laneAt(lane);
    // The empty-lane test also protects the remainder below from a division by zero.
    if (!spaces || spaces->Spaces.empty() || lane == race.GarageLane || lane == race.PitLane || race.CurrRound == 0)
        return;
    const int count = static_cast<int>(spaces->Spaces.size());
    const int space = spaceOf(location);
    for (int gear = 1; gear <= MaxGears; ++gear) {
        const GearDice& die = race.RaceClass.die(gear);
        // A die without faces is skipped before its rolls are asked for.
        if (!gearAllowed[static_cast<std::size_t>(gear)] || die.Faces.empty())
            continue;
        // The remainder carries the count past the lane's end: in a lane of 40 spaces, a roll of 5
        // from space 38 lands on 3. Where icons of several gears meet on one half, the higher gear
        // is drawn later and lies on top.
        DrawGearIcon(surface, view, race.Track, gear, lane, (space + die.lowestRoll()) % count, LowRollSize,
                     IconHalf::Rear);
        DrawGearIcon(surface, view, race.Track, gear, lane, (space + die.highestRoll()) % count, HighRollSize,
                     IconHalf::Front);
    }
}

} // namespace tvo
