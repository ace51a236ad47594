#pragma once

#include "track/TrackModel.h"

#include <vector>

namespace tvo {

// The point SpaceHalfLength from the space's centre, square to its direction of travel: side
// -1 is the side of its corners 1 and 2, side +1 that of corners 3 and 4.
PolyPoint outlinePoint(const Space& space, int side);

// The vertices of the two outline polygons of a track; only spaces where a lane turns give one.
struct TrackOutlineVertices {
    // Along the last lane on side -1, from its second space to its third-to-last.
    std::vector<PolyPoint> concrete;
    // Along lane 2 on side +1, from just after its space beside the end of lane 0 to two
    // spaces before the one that leads into lane 0, then along lane 0 from its second space to
    // its second-to-last.
    std::vector<PolyPoint> grass;
};

TrackOutlineVertices trackOutlineVertices(const TrackModel& model);

} // namespace tvo
