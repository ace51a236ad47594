/*
 * Turns a space's stored corners into a drawable outline and tests whether a space's centre is
 * near enough to the view to be painted. buildSpacePolygon checks that the space exists, then
 * either copies the four corners or adds points halfway to the neighbours. Both sides of a joint
 * compute the same midpoint from the same two corners, so adjoining outlines meet without a crack.
 */
#include "game/view/SpacePolygon.h"

#include "game/view/primitives/ViewTransform.h"
#include "platform/Units.h"
#include "track/SpaceSymbol.h"
#include "track/TrackModel.h"

#include <cmath>

namespace tvo {

namespace {

PolyPoint whole(double x, double y) { return {roundToInt(x), roundToInt(y)}; }
PolyPoint whole(PointF p) { return whole(p.X, p.Y); }
// The sum is taken in double and rounded once, so swapping the two corners gives the same point.
PolyPoint midpoint(PointF a, PointF b) { return whole((double(a.X) + b.X) / 2, (double(a.Y) + b.Y) / 2); }

// Corners further apart than this on either axis are joined.
bool apart(PointF a, PointF b) { return std::fabs(a.X - b.X) > 2.0f || std::fabs(a.Y - b.Y) > 2.0f; }

bool plainSpace(const Lane& lane, int laneIndex, int space, int detail, SpacePolygonLanes lanes)
{
    if (detail == 0 || laneIndex == lanes.garageLane)
        return true;
    const int last = static_cast<int>(lane.Spaces.size()) - 1;
    return laneIndex == lanes.pitLane && (space == 0 || space == last);
}

SpacePolygon plain(const Space& s)
{
    SpacePolygon polygon;
    for (int k = 1; k <= 4; ++k)
        polygon.add(whole(s.Vtx[static_cast<std::size_t>(k)]));
    return polygon;
}

// Points are added around the outline: rear and front on one side, then front and rear on the
// other. Changing the order would make the edges cross. Four corners plus at most four joins just
// fill the eight places, and add does not check the bound.
SpacePolygon joined(const Space& s, const Space& prev, const Space& next)
{
    const bool rearJoins = s.GapPart != GapPartCode::GapEnd && s.GapPart != GapPartCode::FirstPartial;
    const bool frontJoins = s.GapPart != GapPartCode::GapStart && s.GapPart != GapPartCode::LastPartial;
    const auto& v = s.Vtx;
    SpacePolygon polygon;
    // Corners at x 100 and 106 on the same y are 6 apart, so a point at 103 is added; at 100 and
    // 102 the gap is not over 2 and the corner stands alone.
    if (rearJoins && apart(v[1], prev.Vtx[2]))
        polygon.add(midpoint(prev.Vtx[2], v[1]));
    polygon.add(whole(v[1]));
    polygon.add(whole(v[2]));
    if (frontJoins && apart(v[2], next.Vtx[1]))
        polygon.add(midpoint(v[2], next.Vtx[1]));
    if (frontJoins && apart(v[3], next.Vtx[4]))
        polygon.add(midpoint(v[3], next.Vtx[4]));
    polygon.add(whole(v[3]));
    polygon.add(whole(v[4]));
    if (rearJoins && apart(v[4], prev.Vtx[3]))
        polygon.add(midpoint(v[4], prev.Vtx[3]));
    return polygon;
}

} // namespace

SpacePolygon buildSpacePolygon(const TrackModel& track, int lane, int space, int detail, SpacePolygonLanes lanes)
{
    const Lane* l = track.laneAt(lane);
    const Space* s = track.spaceAt(lane, space);
    if (!l || !s)
        return {};
    if (plainSpace(*l, lane, space, detail, lanes))
        return plain(*s);
    const int n = static_cast<int>(l->Spaces.size());
    // Adding n keeps the index from going negative: in a lane of 20, space 0 has 19 before it, and
    // space 19 has 0 after it.
    const Space& prev = l->Spaces[static_cast<std::size_t>((space - 1 + n) % n)];
    const Space& next = l->Spaces[static_cast<std::size_t>((space + 1) % n)];
    return joined(*s, prev, next);
}

bool centreInView(const ViewTransform& view, PointF centre, double widthTwips, double heightTwips,
                  ViewMargins margins)
{
    const double zoom = view.zoom;
    const double sx = double(centre.X) * zoom + view.originX;
    const double sy = double(centre.Y) * zoom + view.originY;
    // The margins scale with the zoom like the spaces themselves: a side margin of 100 units at
    // zoom 0.5 accepts a centre up to 50 twips outside.
    return sx >= -margins.sides * zoom && sx <= widthTwips + margins.sides * zoom && sy >= -margins.top * zoom &&
           sy <= heightTwips + margins.bottom * zoom;
}

} // namespace tvo
