#pragma once

namespace tvo {

inline constexpr int HazardShapeCount = 6;

// A mark left on the track by a collision or engine damage. Never stored in the game file.
struct Hazard {
    int Location = -1; // LocationCode of the space
    int Color = 0;     // index 0..5 into RaceClass::HazardShape
    int Car = 0;       // car that caused it; colour codes 1 and 2 take its colours

    bool operator==(const Hazard&) const = default;
};

} // namespace tvo
