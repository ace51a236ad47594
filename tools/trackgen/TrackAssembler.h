#pragma once

#include "tools/trackgen/CircuitLayout.h"
#include "tools/trackgen/CircuitPlan.h"
#include "track/TrackModel.h"

namespace tvo::trackgen {

// Spaces of the pit lane and where it lies along the main straight: pit space i stands
// beside the row PitFirstRow + i of the racing lanes (negative rows lie before the line),
// so the lane starts before the finish line and ends after it.
inline constexpr int PitSpaces = 12;
inline constexpr int PitFirstRow = -6;
inline constexpr int PitBoxes = 10;   // pit spaces 1..10, beside the ten garages

// Builds the whole track model of a circuit: racing lanes with their links, the pit lane
// with its entry, exit and ten boxes, the garages, the starting grid, the corners, the
// scenery and the header. The lanes come in the order the designer saves them.
TrackModel assembleTrack(const CircuitPlan& plan);

} // namespace tvo::trackgen
