/*
 * Finds what lies under a point of the view and how far a run along a lane reaches. The hit tests
 * bring the track's world points to the screen with the view transform and compare them there with
 * the point, so zoom and origin need no inverse. The reach is pure index arithmetic on a closed
 * lane.
 */
#include "game/view/TrackHitTest.h"

#include "track/Geometry.h"
#include "track/LocationCode.h"
#include "track/TrackModel.h"

#include <algorithm>
#include <array>

namespace tvo {

namespace {

struct ScreenPoint {
    double x = 0;
    double y = 0;
};

ScreenPoint onScreen(const ViewTransform& view, PointF world)
{
    return {double(world.X) * view.zoom + view.originX, double(world.Y) * view.zoom + view.originY};
}

bool strictlyBetween(double value, double a, double b)
{
    // The ends may come in either order; with equal ends nothing lies between, so a sign box
    // without width or height is never hit.
    return std::min(a, b) < value && value < std::max(a, b);
}

bool spaceHolds(const Space& space, const ViewTransform& view, double x, double y)
{
    std::array<ScreenPoint, 4> c;
    // The four corners are Vtx[1] to Vtx[4], hence the shift by one.
    for (std::size_t i = 0; i < c.size(); ++i)
        c[i] = onScreen(view, space.Vtx[i + 1]);
    const auto [minX, maxX] = std::minmax({c[0].x, c[1].x, c[2].x, c[3].x});
    const auto [minY, maxY] = std::minmax({c[0].y, c[1].y, c[2].y, c[3].y});
    if (x < minX || x > maxX || y < minY || y > maxY)
        return false;
    return PointInQuad(x, y, c[0].x, c[0].y, c[1].x, c[1].y, c[2].x, c[2].y, c[3].x, c[3].y);
}

} // namespace

int cornerSignAt(const TrackModel& track, const ViewTransform& view, float x, float y)
{
    for (std::size_t k = 0; k < track.Corners.size(); ++k) {
        const ScreenPoint a = onScreen(view, track.Corners[k].Vtx[1]);
        const ScreenPoint b = onScreen(view, track.Corners[k].Vtx[2]);
        if (strictlyBetween(x, a.x, b.x) && strictlyBetween(y, a.y, b.y))
            return static_cast<int>(k);
    }
    return -1;
}

int hitSpace(const TrackModel& track, const ViewTransform& view, float x, float y)
{
    // The scan goes on after a hit, so that a later space replaces an earlier one.
    int hit = NoSpace;
    for (std::size_t lane = 0; lane < track.Lanes.size(); ++lane) {
        const std::vector<Space>& spaces = track.Lanes[lane].Spaces;
        for (std::size_t index = 0; index < spaces.size(); ++index)
            if (spaceHolds(spaces[index], view, x, y))
                hit = makeCode(static_cast<int>(lane), static_cast<int>(index));
    }
    return hit;
}

int runReach(int li, int hs, int remaining, int n)
{
    if (n <= 0 || remaining <= 0 || li < 0 || li >= n || hs < 0 || hs >= n)
        return 0;
    // With n = 10, li = 8 and 4 to move, the run wraps and ends at 12 % 10 = 2: a press on 1 gives
    // 1 + 10 - 8 = 3, a press on 5 gives 0.
    const int distance = hs > li ? hs - li : hs + n - li;
    if (li + remaining <= n - 1)
        return hs > li && hs <= li + remaining ? distance : 0;
    return hs > li || hs <= (li + remaining) % n ? distance : 0;
}

} // namespace tvo
