#pragma once

#include "track/TrackModel.h"

#include <string>

namespace tvo {

// Spaces between the rows of the normal and the tight grid.
inline constexpr int NormalGridRowStep = 3;
inline constexpr int TightGridRowStep = 2;

enum class GridResult { Created, NoFrontRow, LanesTooShort };

// Builds positions 3 to 20 from the pole and second place: each row `rowStep` spaces behind
// the one ahead, each column in the lane of its front position; a row behind space 0 continues
// from the end of its lane. Refused, with the grid unchanged, while either front position is
// unset or names no space, or its lane has fewer than 9 × rowStep + 1 spaces.
GridResult CreateStartGrid(TrackModel& model, int rowStep);

// The refusal's box text.
std::string gridRefusalText(GridResult result, int rowStep);

// Positions 1 to 20 become -1; element 0 stays.
void ClearStartGrid(TrackModel& model);

} // namespace tvo
