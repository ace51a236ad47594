#pragma once

#include "game/view/primitives/ViewTransform.h"
#include "platform/Surface.h"
#include "track/TrackRecords.h"

#include <cstdint>
#include <optional>
#include <span>

namespace tvo {

// The pixel of a world vertex: (zoom × x + origin) / TwipsPerPixel, rounded half to even.
// Empty when the pixel does not fit a 32-bit coordinate.
std::optional<PixelPoint> polygonPixel(const ViewTransform& view, PolyPoint point);

// Sets the fore colour, draw mode, draw style, fill colour and fill style (they stay set) and
// draws the polygon through the surface's pixel polygon. The caller's points are not changed.
// A polygon with a vertex beyond the pixel range is not drawn and changes no state.
void DrawPolygon(Surface& surface, const ViewTransform& view, std::span<const PolyPoint> points,
                 BgrColor foreColor, int drawMode, int drawStyle, BgrColor fillColor,
                 int fillStyle);

// Sets the draw mode and draw style and draws the line in colour at the current draw width;
// the fore colour and the fill state stay as they are.
void DrawLine(Surface& surface, const ViewTransform& view, float x1, float y1, float x2,
              float y2, BgrColor colour, int drawMode, int drawStyle);

// Sets the draw mode and draw style and draws the circle outlined in colour; its interior
// follows the fill colour and fill style the surface holds.
void DrawCircle(Surface& surface, const ViewTransform& view, float x, float y, float radius,
                BgrColor colour, int drawMode, int drawStyle);

} // namespace tvo
