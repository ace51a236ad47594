#pragma once

#include "track/TrackModel.h"

namespace tvo {

// Moves every space and every corner flag of the track by (dx, dy) world units; the spaces'
// corners follow their centres. Background polygons stay.
void MoveTrack(TrackModel& model, float dx, float dy);

// Turns every space and every corner flag's foot about the world origin; the flags keep their
// shape and the spaces' rotations stay in 0 to 359.
void RotateTrack(TrackModel& model, int angle);

// Moves every vertex of a polygon; each coordinate becomes the whole number nearest to its
// new value, a half going to the even neighbour.
void MovePolygonBy(BackgroundPolygon& polygon, float dx, float dy);

} // namespace tvo
