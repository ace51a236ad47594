/*
 * Turns a centre line into the closed outline of a road. roadOutline takes one cross angle per
 * vertex from roadCrossAngles, then crossPoint sets a point HalfRoad to either side of the vertex
 * and turns it by that angle. Angles are whole degrees and the finished points whole coordinates.
 */
#include "designer/tools/RoadPolygon.h"

#include "platform/Units.h"
#include "track/Geometry.h"

#include <cmath>

namespace tvo {

namespace {

constexpr double Pi = 3.14159265358979;
constexpr float HalfRoad = SpaceHalfLength / 2;

int slopeAngle(PolyPoint p, PolyPoint q)
{
    const auto dx = static_cast<float>(q.X - p.X);
    const auto dy = static_cast<float>(q.Y - p.Y);
    if (dx == 0)
        return 90;
    return roundToInt(std::atan(static_cast<double>(dy / dx)) * 180 / Pi);
}

// Needs at least one vertex, as size() - 1 would wrap on an empty line; roadCrossAngles calls it
// only for existing ones.
int crossAngleAt(const std::vector<PolyPoint>& c, std::size_t i)
{
    const std::size_t last = c.size() - 1;
    if (last == 0)
        return 90;
    if (i == 0)
        return roadCrossAngle(c[0], c[1]);
    if (i == last)
        return roadCrossAngle(c[last - 1], c[last]);
    // Dividing by 2.0 keeps the half for roundToInt: 90 and 45 give 67.5, then 68.
    return roundToInt((roadCrossAngle(c[i - 1], c[i]) + roadCrossAngle(c[i], c[i + 1])) / 2.0);
}

// The point h from the centre on the side where x starts at centre.X + offset, turned by -A.
PolyPoint crossPoint(PolyPoint centre, float offset, int crossAngle)
{
    const auto cx = static_cast<float>(centre.X);
    const auto cy = static_cast<float>(centre.Y);
    auto x = static_cast<float>(roundToInt(cx + offset));
    float y = cy;
    RotatePoint(x, y, -crossAngle, cx, cy);
    return {roundToInt(x), roundToInt(y)};
}

} // namespace

int roadCrossAngle(PolyPoint p, PolyPoint q)
{
    const int a = slopeAngle(p, q);
    return a >= 0 ? 90 - a : -90 - a;
}

std::vector<int> roadCrossAngles(const std::vector<PolyPoint>& centre)
{
    std::vector<int> angles(centre.size());
    for (std::size_t i = 0; i < centre.size(); ++i)
        angles[i] = crossAngleAt(centre, i);
    return angles;
}

std::vector<PolyPoint> roadOutline(const std::vector<PolyPoint>& centre)
{
    const std::size_t n = centre.size();
    const std::vector<int> angles = roadCrossAngles(centre);
    std::vector<PolyPoint> outline(2 * n);
    for (std::size_t i = 0; i < n; ++i) {
        outline[i] = crossPoint(centre[i], -HalfRoad, angles[i]);
        // Filled from the back so that the points form a ring: with three vertices, vertex 0 fills
        // 0 and 5, vertex 2 fills 2 and 3.
        outline[2 * n - 1 - i] = crossPoint(centre[i], HalfRoad, angles[i]);
    }
    return outline;
}

} // namespace tvo
