#include "game/view/primitives/DrawPrimitives.h"

#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace tvo {

namespace {

// Rounds to the nearest whole pixel, halves to the even neighbour; empty beyond 32 bits.
std::optional<std::int32_t> wholePixel(double twips)
{
    const double exact = twips / TwipsPerPixel;
    if (!(std::fabs(exact) <= 2147483647.0))
        return std::nullopt; // also not a number
    // Adding and taking away 1.5 × 2^52 rounds in the current (nearest-even) mode, in line
    // and much faster than the library call.
    constexpr double shift = 6755399441055744.0;
    const double pixel = (exact + shift) - shift;
    if (pixel < std::numeric_limits<std::int32_t>::min() || pixel > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(pixel);
}

} // namespace

std::optional<PixelPoint> polygonPixel(const ViewTransform& view, PolyPoint point)
{
    // A whole-number world coordinate times the zoom is formed in double precision.
    const auto x = wholePixel(double(view.zoom) * point.X + double(view.originX));
    const auto y = wholePixel(double(view.zoom) * point.Y + double(view.originY));
    if (!x || !y)
        return std::nullopt;
    return PixelPoint{*x, *y};
}

void DrawPolygon(Surface& surface, const ViewTransform& view, std::span<const PolyPoint> points,
                 BgrColor foreColor, int drawMode, int drawStyle, BgrColor fillColor,
                 int fillStyle)
{
    // Shapes of the track have a handful of vertices; only long ones need the heap.
    std::array<PixelPoint, 32> local;
    std::vector<PixelPoint> heap(points.size() > local.size() ? points.size() : 0);
    const std::span<PixelPoint> pixels = heap.empty() ? std::span(local).first(points.size()) : std::span(heap);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto pixel = polygonPixel(view, points[i]);
        if (!pixel)
            return;
        pixels[i] = *pixel;
    }
    surface.setForeColor(foreColor);
    surface.setDrawMode(drawMode);
    surface.setDrawStyle(drawStyle);
    surface.setFillColor(fillColor);
    surface.setFillStyle(fillStyle);
    surface.polygon(pixels);
}

void DrawLine(Surface& surface, const ViewTransform& view, float x1, float y1, float x2,
              float y2, BgrColor colour, int drawMode, int drawStyle)
{
    surface.setDrawMode(drawMode);
    surface.setDrawStyle(drawStyle);
    surface.line(view.screenX(x1), view.screenY(y1), view.screenX(x2), view.screenY(y2), colour);
}

void DrawCircle(Surface& surface, const ViewTransform& view, float x, float y, float radius,
                BgrColor colour, int drawMode, int drawStyle)
{
    surface.setDrawMode(drawMode);
    surface.setDrawStyle(drawStyle);
    surface.circle(view.screenX(x), view.screenY(y), radius * view.zoom, colour);
}

} // namespace tvo
