#pragma once

#include "track/TrackRecords.h"

#include <vector>

namespace tvo {

// The cross angle of the segment from p to q in whole degrees: 90 minus its slope angle for a
// falling or level slope, -90 minus it for a rising one, so a level segment gives 90. The
// direction of travel plays no part; a vertical segment or a repeated point gives 0.
int roadCrossAngle(PolyPoint p, PolyPoint q);

// The cross angle at every vertex of a centre line: that of the segment at either end (90 for a
// single vertex), the mean of the two segments' angles, rounded half to even, between them.
std::vector<int> roadCrossAngles(const std::vector<PolyPoint>& centre);

// The outline of a road SpaceHalfLength wide about the centre line: a pair of points square
// to the line at every centre vertex, one side from the first vertex to the last and back
// along the other, 2N + 2 vertices for N + 1; an empty line gives an empty outline.
std::vector<PolyPoint> roadOutline(const std::vector<PolyPoint>& centre);

} // namespace tvo
