#pragma once

#include "tools/trackgen/CircuitPlan.h"

#include <vector>

namespace tvo::trackgen {

// The sample circuits shipped in data/Tracks: a 3-lane circuit driven clockwise with its pit
// on the right, and a 4-lane circuit driven anticlockwise with its pit on the left.
CircuitPlan kestrelBay();
CircuitPlan millbrookPark();
std::vector<CircuitPlan> sampleCircuits();

} // namespace tvo::trackgen
