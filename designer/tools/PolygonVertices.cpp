/*
 * Picks and edits the vertices of background polygons. Picking compares the pointer with vertices
 * converted to screen twips, while editing works in whole world units. The editing functions take
 * the vertex list by value and return the changed copy, so the caller's polygon changes only when
 * the result is stored.
 */
#include "designer/tools/PolygonVertices.h"

#include "platform/Units.h"

#include <cstdint>

namespace tvo {

namespace {

// Added in 64 bits, since the sum of two large coordinates can overflow an int.
int midway(int a, int b) { return roundToInt((static_cast<std::int64_t>(a) + b) / 2.0); }

bool insideStrictly(float low, float value, float high) { return low < value && value < high; }

} // namespace

PolyPoint worldVertex(const ViewTransform& view, float x, float y)
{
    // Undoes the view's shift, then its scale: with origin 100 and zoom 2, x = 205 gives 52.5,
    // rounded to 52. The zoom must not be zero.
    return {roundToInt((x - view.originX) / view.zoom), roundToInt((y - view.originY) / view.zoom)};
}

bool hitsVertex(const ViewTransform& view, PolyPoint v, float x, float y)
{
    constexpr auto t = static_cast<float>(TwipsPerPixel);
    const auto vx = static_cast<float>(v.X);
    const auto vy = static_cast<float>(v.Y);
    return insideStrictly(view.screenX(vx - t), x, view.screenX(vx + t))
        && insideStrictly(view.screenY(vy - t), y, view.screenY(vy + t));
}

std::vector<VertexRef> verticesHit(const std::vector<BackgroundPolygon>& polygons, const ViewTransform& view,
                                   float x, float y)
{
    std::vector<VertexRef> hits;
    for (std::size_t p = 0; p < polygons.size(); ++p)
        for (std::size_t v = 0; v < polygons[p].Vtxs.size(); ++v)
            if (hitsVertex(view, polygons[p].Vtxs[v], x, y))
                hits.push_back({static_cast<int>(p), static_cast<int>(v)});
    return hits;
}

std::vector<PolyPoint> rectangleVertices(PolyPoint first, PolyPoint second)
{
    return {first, {second.X, first.Y}, second, {first.X, second.Y}};
}

PolyPoint movedVertex(PolyPoint v, float dx, float dy)
{
    // Added as double because a float cannot hold every whole number above 16777216 exactly.
    return {roundToInt(static_cast<double>(v.X) + dx), roundToInt(static_cast<double>(v.Y) + dy)};
}

std::vector<PolyPoint> movedVertices(std::vector<PolyPoint> vertices, float dx, float dy)
{
    for (PolyPoint& v : vertices)
        v = movedVertex(v, dx, dy);
    return vertices;
}

std::vector<PolyPoint> withVertexAfter(std::vector<PolyPoint> vertices, int index)
{
    const auto at = static_cast<std::size_t>(index);
    const PolyPoint& from = vertices.at(at);
    // The remainder closes the polygon: after the last of four vertices, index 3, comes vertex 0.
    const PolyPoint& to = vertices[(at + 1) % vertices.size()];
    // Computed before the insertion, which invalidates the two references.
    const PolyPoint middle{midway(from.X, to.X), midway(from.Y, to.Y)};
    vertices.insert(vertices.begin() + index + 1, middle);
    return vertices;
}

std::vector<PolyPoint> withoutVertex(std::vector<PolyPoint> vertices, int index)
{
    vertices.erase(vertices.begin() + index);
    return vertices;
}

} // namespace tvo
