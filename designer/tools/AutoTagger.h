#pragma once

#include "track/TrackModel.h"

#include <string>

namespace tvo {

// Links the straight spaces (even Segment) of the racing lanes to their neighbours: Nxt(0)
// and Adj(0) into the next higher lane, Nxt(1) and Adj(1) into the next lower one, Adj(2)
// and Adj(3) in place of the Nxt links on a space with the heavy arrow (25). Each lane
// synchronises with its neighbours at its first straight space and after every corner, on
// the first space of the same segment ahead of it; then both step on together. Then pairs
// the pit spaces from the first box of team 1 (30) on with the garages by position. Fields
// it does not write keep their values. Returns the number of pit boxes paired (at most ten).
int AutoTagSpaces(TrackModel& model);

// The box text of Auto-Tag, with a line on the pairs when fewer than ten were made.
std::string tagsCreatedText(int pairs);

} // namespace tvo
