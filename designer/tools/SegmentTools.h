#pragma once

#include "track/TrackModel.h"

#include <string>

namespace tvo {

// Numbers the spaces of the racing lanes by straights and corners: the count goes up at
// every change between a corner arrow (26 to 28) and any other symbol, from space 1 on
// (space 0 keeps its number), so corners are odd; the spaces after a lane's last arrow join
// segment 0, the lap's first straight. Returns the highest count over the lanes numbered.
int AssignSegments(TrackModel& model);

// The box text of Assign Segments: the count, then half of it with `decimalPoint`.
std::string segmentsCreatedText(int count, char decimalPoint);

enum class TagSpaces { All, Corner, Straight };

// Sets every Nxt and Adj link of the chosen spaces of every lane to -1; corner spaces are
// the ones carrying a corner arrow.
void ClearTags(TrackModel& model, TagSpaces which);

// The question each clear command asks.
std::string clearTagsQuestion(TagSpaces which);

} // namespace tvo
