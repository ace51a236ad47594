#pragma once

#include "track/TrackModel.h"

#include <array>

namespace tvo {

// The four corners rear-left, front-left, front-right, rear-right (clockwise on the screen)
// of a space centred at `centre`, turned by `rotation`, `scale` times SpaceHalfLength long.
std::array<PointF, 4> calcSpaceCorners(PointF centre, int rotation, float scale);

// Recomputes Vtx(1..4) of space `space` of lane `lane` from its centre, Rotation and Scale.
// Returns false, changing nothing, when the model has no such space.
bool CalcSpaceVertices(TrackModel& model, int lane, int space);
// The same for a space record held outside a model.
void calcSpaceVertices(Space& space);

// Derives a corner's flag cloth points Vtx(1) and Vtx(2) from its foot Vtx(0).
void calcCornerFlagPoints(Corner& corner);

} // namespace tvo
