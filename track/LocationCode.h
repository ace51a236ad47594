#pragma once

namespace tvo {

// A LocationCode names one space as lane index x 1000 + space index; -1 names none.
// Codes stay in the 16-bit range the files carry: lanes 0..32, spaces 0..999.
inline constexpr int NoSpace = -1;
inline constexpr int CodeLaneFactor = 1000;
inline constexpr int MaxCode = 32767;

// The code of space `space` of lane `lane` (no range check; see isWellFormedCode).
constexpr int makeCode(int lane, int space) { return lane * CodeLaneFactor + space; }
// Lane part of a code; -1 for a negative code.
constexpr int laneOf(int code) { return code < 0 ? -1 : code / CodeLaneFactor; }
// Space part of a code; -1 for a negative code.
constexpr int spaceOf(int code) { return code < 0 ? -1 : code % CodeLaneFactor; }
// True for a code in 0..32767: it may name a space (whether one exists is the model's business).
constexpr bool isWellFormedCode(int code) { return code >= 0 && code <= MaxCode; }

} // namespace tvo
