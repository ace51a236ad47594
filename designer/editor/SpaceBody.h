#pragma once

#include "game/view/primitives/ViewTransform.h"
#include "platform/Units.h"
#include "track/TrackRecords.h"

#include <vector>

namespace tvo {

// The filled body of a space: its four corners for the lanes "Pit" and "Garages", else its
// corners joined halfway to the corners of the previous and next spaces of the lane (a closed
// loop) where those are more than 2.0 apart, except across gaps and partial ends. 4 to 8
// points, each coordinate rounded half to even. Empty when the lane has no such space.
std::vector<PolyPoint> spaceBodyPolygon(const Lane& lane, int space);

// The fill colour of a space's body in the filled view, by its Symbol.
BgrColor spaceFillColour(int symbol);

// The colour of team 1 to 10 in the pit lane and garage glyphs (team 1 black).
BgrColor teamGlyphColour(int team);

// True when a space centred there lies too far left of or above the view to be drawn:
// the far bounds (width + zoom) × 2 L and (height + zoom) × 2 B cull nothing in practice.
bool isBodyCulled(PointF centre, const ViewTransform& view, int widthTwips, int heightTwips);

} // namespace tvo
