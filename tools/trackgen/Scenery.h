#pragma once

#include "tools/trackgen/CircuitLayout.h"
#include "tools/trackgen/CircuitPlan.h"
#include "track/TrackModel.h"

#include <vector>

namespace tvo::trackgen {

// The background polygons of a circuit, bottom first: paddock, gravel traps outside the
// bends, grandstand and pit building at detail 2; lakes, roofs and trees at detail 3; kerbs,
// windows and more trees at detail 4. Nothing but the kerbs and the gravel reaches the road.
std::vector<BackgroundPolygon> buildScenery(const CircuitPlan& plan, const CircuitLayout& layout,
                                            const TrackModel& model);

// A colour written &HBBGGRR from its red, green and blue parts.
constexpr int rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

} // namespace tvo::trackgen
