#pragma once

#include "track/TrackModel.h"

#include <vector>

namespace tvo {

// A marker the editor draws, in XOR, on the current space after a manual tag.
enum class TagMarker { Next, Adjacent };

// Toggles the space `current` (a LocationCode) as a next space of the space `primary`: an
// adjacent link to it is removed, an existing next link to it is removed and ends the
// command, else it becomes Nxt(0) in a higher lane, Nxt(1) in a lower one. The single and
// double arrows refuse the directions they do not point to. The last space of the "Pit"
// lane keeps up to two links in ascending order. Nothing happens when either code names no
// space or both lie in one lane. Returns the markers to draw, in order.
std::vector<TagMarker> SetNextSpace(TrackModel& model, int primary, int current);

// Toggles `current` as an adjacent space of `primary` in the first free Adj slot; a next
// link to it is removed first. Same conditions as SetNextSpace, without refusals.
std::vector<TagMarker> SetAdjacentSpace(TrackModel& model, int primary, int current);

} // namespace tvo
