#pragma once

#include "track/TrackRecords.h"

#include <array>
#include <span>

namespace tvo {

struct TrackModel;
struct ViewTransform;

// The outline of one space in whole world units: 4 corners, or up to 8 with the joins to
// its neighbours.
struct SpacePolygon {
    std::array<PolyPoint, 8> points{};
    int count = 0;

    std::span<const PolyPoint> span() const { return std::span(points).first(static_cast<std::size_t>(count)); }
    void add(PolyPoint p) { points[static_cast<std::size_t>(count++)] = p; }
};

// Which lanes are drawn plain: the garage lane always, the pit lane at its two ends.
struct SpacePolygonLanes {
    int pitLane = -1;
    int garageLane = -1;
};

// The polygon of space `space` of lane `lane`: plain at detail 0, in the garage lane and at
// the pit lane's ends; otherwise each corner further than 2 units from its neighbour's
// matching corner is joined to it at their midpoint, except the front edge of a gap start or
// last partial space and the rear edge of a gap end or first partial space. Lanes are
// circular. An empty polygon when the space does not exist.
SpacePolygon buildSpacePolygon(const TrackModel& track, int lane, int space, int detail, SpacePolygonLanes lanes);

// How far beyond the view's edges a centre may lie, in world units (times the zoom on screen).
struct ViewMargins {
    double sides = 0;
    double top = 0;
    double bottom = 0;
};

// The space painters reach one space length beyond the sides, one width above and below.
inline constexpr ViewMargins SpaceMargins{2 * SpaceHalfLength, 2 * SpaceHalfWidth, 2 * SpaceHalfWidth};

// True when the screen position of the centre lies on the view of the given size in twips
// or within the margins, bounds included.
bool centreInView(const ViewTransform& view, PointF centre, double widthTwips, double heightTwips,
                  ViewMargins margins);

} // namespace tvo
