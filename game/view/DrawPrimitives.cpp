/*
 * Turns world coordinates into screen positions and draws polygons, lines and circles on a
 * surface. Polygon corners are rounded to whole pixels here, while lines and circles use the
 * view's own conversion. The modes and colours set on the surface are not restored afterwards.
 */
#include "game/view/DrawPrimitives.h"

#include <cmath>
#include <limits>
#include <vector>

namespace tvo {

namespace {

// Rounds to the nearest whole pixel, halves to the even neighbour; empty beyond 32 bits.
std::optional<std::int32_t> wholePixel(double twips)
{
    // Halves go to even under the default rounding mode: 2.5 becomes 2 and 3.5 becomes 4.
    const double pixel = std::nearbyint(twips / TwipsPerPixel);
    // The range is tested before the cast, because converting a double that does not fit the
    // integer is undefined. A NaN would pass both comparisons, hence the separate finite test.
    if (!std::isfinite(pixel) || pixel < std::numeric_limits<std::int32_t>::min() ||
        pixel > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(pixel);
}

} // namespace

std::optional<PixelPoint> polygonPixel(const ViewTransform& view, PolyPoint point)
{
    // A whole-number world coordinate times the zoom is formed in double precision.
    const auto x = wholePixel(double(view.zoom) * point.x + double(view.originX));
    const auto y = wholePixel(double(view.zoom) * point.y + double(view.originY));
    if (!x || !y)
        return std::nullopt;
    return PixelPoint{*x, *y};
}

void DrawPolygon(Surface& surface, const ViewTransform& view, std::span<const PolyPoint> points,
                 BgrColor foreColor, int drawMode, int drawStyle, BgrColor fillColor,
                 int fillStyle)
{
    std::vector<PixelPoint> pixels;
    pixels.reserve(points.size());
    // All corners are converted before any surface setting changes, so one that does not fit drops
    // the whole polygon and leaves the surface as it was.
    for (const PolyPoint& point : points) {
        const auto pixel = polygonPixel(view, point);
        if (!pixel)
            return;
        pixels.push_back(*pixel);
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

// Sets no fill: the circle takes the fill colour and style the surface already holds, so a caller
// wanting a filled one sets them first.
void DrawCircle(Surface& surface, const ViewTransform& view, float x, float y, float radius,
                BgrColor colour, int drawMode, int drawStyle)
{
    surface.setDrawMode(drawMode);
    surface.setDrawStyle(drawStyle);
    surface.circle(view.screenX(x), view.screenY(y), radius * view.zoom, colour);
}

} // namespace tvo
