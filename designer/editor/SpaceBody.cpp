/*
 * Works out the shape and colours of a space's body and whether it can be skipped when drawing.
 * The polygon is built from the space's own corners plus joint points shared with its lane
 * neighbours, so adjoining bodies meet without a wedge between them. The colour functions share
 * one team table, and culling needs only the centre and the view.
 */
#include "designer/editor/SpaceBody.h"

#include "track/SpaceSymbol.h"

#include <array>
#include <cmath>

namespace tvo {

namespace {

constexpr std::array<BgrColor, 10> GarageTeamColors = {
    0xFFFFFF, 0x00FFFF, 0x008000, 0x0000FF, 0x800000, 0xE4E4E4, 0x00E6E6, 0x006400, 0x0000E4, 0x640000,
};

constexpr BgrColor BodyGrey = 0xC0C0C0;
constexpr BgrColor SpecialGrey = 0x4B4B4B;
constexpr float MeetDistance = 2.0f;

PolyPoint whole(PointF p) { return {roundToInt(p.X), roundToInt(p.Y)}; }

// Each axis is tested on its own, so corners that differ by exactly 2.0 in both X and Y still
// count as meeting.
bool apart(PointF a, PointF b) { return std::fabs(a.X - b.X) > MeetDistance || std::fabs(a.Y - b.Y) > MeetDistance; }

PolyPoint midpoint(PointF a, PointF b)
{
    return {roundToInt(static_cast<float>((a.X + b.X) / 2)), roundToInt(static_cast<float>((a.Y + b.Y) / 2))};
}

// Adds the joint point of corners a and b when they are apart and the side is joined.
void join(std::vector<PolyPoint>& points, PointF a, PointF b, bool joined)
{
    if (joined && apart(a, b))
        points.push_back(midpoint(a, b));
}

} // namespace

std::vector<PolyPoint> spaceBodyPolygon(const Lane& lane, int space)
{
    const int n = static_cast<int>(lane.Spaces.size());
    if (space < 0 || space >= n)
        return {};
    const Space& s = lane.Spaces[static_cast<std::size_t>(space)];
    if (lane.Name == "Pit" || lane.Name == "Garages")
        return {whole(s.Vtx[1]), whole(s.Vtx[2]), whole(s.Vtx[3]), whole(s.Vtx[4])};
    // Adding n before the remainder keeps the index from going negative: with n = 10, space 0 has
    // 9 before it and space 9 has 0 after it. A lane of one space is its own neighbour.
    const Space& p = lane.Spaces[static_cast<std::size_t>((space + n - 1) % n)];
    const Space& next = lane.Spaces[static_cast<std::size_t>((space + 1) % n)];
    // Corners 1 and 4 are the rear, 2 and 3 the front. Codes 2 (gap end) and 3 (first partial)
    // leave the rear open; 1 (gap start) and 4 (last partial) leave the front open.
    const bool rearJoined = s.GapPart != 2 && s.GapPart != 3;
    const bool frontJoined = s.GapPart != 1 && s.GapPart != 4;
    std::vector<PolyPoint> points;
    points.reserve(8);
    // The points are added in order around the outline, with each joint between the corners it
    // links; another order would make the polygon cross itself.
    join(points, p.Vtx[2], s.Vtx[1], rearJoined);
    points.push_back(whole(s.Vtx[1]));
    points.push_back(whole(s.Vtx[2]));
    join(points, s.Vtx[2], next.Vtx[1], frontJoined);
    join(points, s.Vtx[3], next.Vtx[4], frontJoined);
    points.push_back(whole(s.Vtx[3]));
    points.push_back(whole(s.Vtx[4]));
    join(points, s.Vtx[4], p.Vtx[3], rearJoined);
    return points;
}

BgrColor spaceFillColour(int symbol)
{
    // The first garage symbol takes entry 0, so isGarage must not accept more symbols than the
    // table has colours.
    if (SpaceSymbol::isGarage(symbol))
        return GarageTeamColors[static_cast<std::size_t>(symbol - SpaceSymbol::FirstGarage)];
    return symbol == SpaceSymbol::Special ? SpecialGrey : BodyGrey;
}

BgrColor teamGlyphColour(int team)
{
    if (team < 1 || team > 10)
        return 0;
    // The table's entry for team 1 is white, so that team is set to black here; team 2 reads entry
    // 1. A team out of range also gets 0, which is black.
    return team == 1 ? 0x000000 : GarageTeamColors[static_cast<std::size_t>(team - 1)];
}

bool isBodyCulled(PointF centre, const ViewTransform& view, int widthTwips, int heightTwips)
{
    const float sx = view.screenX(centre.X);
    const float sy = view.screenY(centre.Y);
    // The near bounds scale with the zoom: at zoom 0.5 a centre is culled once it lies more than
    // one SpaceHalfLength left of the screen's origin.
    if (sx > (static_cast<float>(widthTwips) + view.zoom) * 2 * SpaceHalfLength || sx < -2 * SpaceHalfLength * view.zoom)
        return true;
    return sy > (static_cast<float>(heightTwips) + view.zoom) * 2 * SpaceHalfWidth || sy < -2 * SpaceHalfWidth * view.zoom;
}

} // namespace tvo
