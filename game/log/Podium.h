#pragma once

#include "game/files/RaceState.h"

#include <array>
#include <string>

namespace tvo {

// The three places of the podium window: the first three filled results from the front,
// so finishers in finishing order, then retired cars from the last to retire. Second
// place is not shown in a race of one car, third place not in a race of fewer than three.
// A place without a filled result keeps an empty name.
struct Podium {
    std::array<std::string, 3> names;
    bool secondShown = false;
    bool thirdShown = false;
};

Podium podiumOf(const RaceState& race);

} // namespace tvo
