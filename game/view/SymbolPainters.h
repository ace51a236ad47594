#pragma once

#include "game/view/primitives/ViewTransform.h"
#include "platform/Surface.h"

namespace tvo {

// The marks that stand on a space, each built in the space's own frame (origin at the
// centre, +X the direction of travel) and turned about the centre by the space's rotation.
// Lines go through DrawLine, squares through DrawPolygon, in copy pen and solid style.

// The arrow of symbol 25 (heavy, two-pixel pen), 26 (light), 27 and 28 (a second arrow
// turned 15 degrees to the left or right about the tail). The shaft grows with the scale,
// the barbs keep their width. The pen width is 1 afterwards.
void DrawArrowSymbol(Surface& surface, const ViewTransform& view, float cx, float cy, int rotation, float scale,
                     int symbol);
// The white bracket of a start grid position near the front of the space.
void DrawGridMarker(Surface& surface, const ViewTransform& view, float cx, float cy, int rotation);
// The chessboard of the finish line: across the centre (50), the rear quarter (51) or the
// front quarter (52) of the space; the first square is black.
void DrawFinishCheckers(Surface& surface, const ViewTransform& view, float cx, float cy, int rotation, int symbol);
// The outline of a team's pit box along the side 0 edge of the space, in the team's colour.
void DrawPitBoxMarker(Surface& surface, const ViewTransform& view, float cx, float cy, int rotation, BgrColor color);

} // namespace tvo
