#pragma once

#include "track/TrackModel.h"

#include <optional>
#include <vector>

namespace tvo {

// Puts the lanes into their saved order: "Left" before "Right", the "Pit" and "Garages"
// pair as the first two lanes when the pit lies on the left of its entry space, else as the
// last two, garages beside the pit lane on the pit boxes' side; then renumbers every Nxt,
// Adj and StartPositions code. Returns the new index of every old lane, or nothing when it
// stops (more than six lanes, no "Pit" or "Garages" lane, an unlinked or empty pit lane, a
// pair that cannot move, a failed side test); the model is then unchanged. Negative codes
// and codes naming no lane are left as they are.
std::optional<std::vector<int>> NormalizeLaneOrder(TrackModel& model);

} // namespace tvo
