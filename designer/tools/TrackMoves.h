#pragma once

#include "track/TrackModel.h"

namespace tvo {

// Moves every space and every corner flag of the track by (dx, dy) world units; the spaces'
// corners follow their centres. Background polygons stay.
void MoveTrack(TrackModel& model, float dx, float dy);

// Moves every vertex of a polygon; each coordinate becomes the whole number nearest to its
// new value, a half going to the even neighbour.
void MovePolygonBy(BackgroundPolygon& polygon, float dx, float dy);

} // namespace tvo
