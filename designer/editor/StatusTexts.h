#pragma once

#include "designer/editor/EditorState.h"
#include "track/TrackModel.h"

#include <string>
#include <utility>
#include <vector>

namespace tvo {

// "Lane 2, Right": the current lane counted from 0 and its name.
std::string laneStatusText(const TrackModel& model, int lane);

// The space panels of the status bar with their texts, by key, in the order they are written:
// space (counted from 1), X and Y of the buffer's centre in "####0.00", angle, length; and
// Segment and Corner only while the current space exists (the pending space keeps them).
std::vector<std::pair<std::string, std::string>> spaceStatusTexts(const TrackModel& model, const EditorState& state,
                                                                  char decimalSeparator);

// A number in seven significant digits with the user's decimal separator.
std::string shownNumber(double value, char decimalSeparator);

} // namespace tvo
