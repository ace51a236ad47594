#pragma once

#include "track/TrackModel.h"

namespace tvo {

// Every space of `lane` after `space` gets its predecessor's LanePosition plus 1.
void ReorderLane(TrackModel& model, int lane, int space);

// Paints the ten pit boxes 30, 35, 31, 36, ... 39 onto the ten spaces of the last "Pit" lane
// (lane 0 without one) from `space` on. Each box is first taken off any other space, which
// becomes a plain space, so every team keeps one box. Returns false, changing nothing, when
// fewer than ten spaces follow.
bool CreatePitPaint(TrackModel& model, int space);

} // namespace tvo
