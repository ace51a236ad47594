#pragma once

#include "game/view/TrackScene.h"

namespace tvo {

// Fills the dark strip between the front edge of a gap start space and the rear edge of the
// space after it. The last space of a lane has none after it and draws nothing.
void DrawGapFill(const TrackScene& scene, int lane, int space);

// Draws the sign of corner `index` at its flag points: a yellow box on a grey post, both
// outlined in black, with the corner's required stops printed in black at 7 points per
// zoom step.
void DrawCornerSign(const TrackScene& scene, int index);

// One line of the quick outline: from the centre of the space to the centre of the next one
// of its lane, white in XOR pen, when the centre lies near the view.
void DrawOutlineSegment(const TrackScene& scene, int lane, int space);

} // namespace tvo
