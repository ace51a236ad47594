#pragma once

#include "track/TrackModel.h"

namespace tvo {

// The 3-lane template: "Left", "Middle", "Right" across the finish line at X = 0, ten
// team garages in a row and a pit lane of one space; no links, no grid, no corners, no
// polygons, a grass background. The track header is kept.
void NewTrack3Lane(TrackModel& model);

// Turns the 3-lane template into the 4-lane one: a new staggered "Left" lane above the
// others, the old "Left" and "Middle" renamed "Mid-Left" and "Mid-Right".
void WidenToFourLanes(TrackModel& model);

} // namespace tvo
