#pragma once

#include "track/TrackModel.h"

#include <vector>

namespace tvo {

enum class TagLetter { Primary, Next, Adjacent };

// One letter to draw, on the space it stands on.
struct LetterMark {
    TagLetter letter;
    int lane;
    int space;
    bool operator==(const LetterMark&) const = default;
};

// The tag letters that marking space (lane, space) draws around the primary space: P on the
// primary itself; N on the space after it in its lane (not in "Garages"), on space 0 when the
// primary ends a racing lane that is not a last partial one, and on its Nxt spaces; A on the
// space before it (not in "Pit" or "Garages"), on the last space when the primary starts a
// racing lane that is not a first partial one, and on its Adj spaces. A letter that applies
// twice is listed twice: drawn twice in XOR it does not show. A primary that names no space
// marks nothing.
std::vector<LetterMark> tagLetters(const TrackModel& model, int primary, int lane, int space, bool drawNext,
                                   bool drawAdjacent);

} // namespace tvo
