#pragma once

#include "track/TrackModel.h"

namespace tvo {

// The lanes the designer's tagging races on. Pit and Garages are the last lanes of those
// names (0 when there is none); the racing lanes are 0 to the last but two when the pit
// lane stands at the end, else 2 to the last. first > last when there are too few lanes.
struct RacingLanes {
    int Pit = 0;
    int Garages = 0;
    int FirstLane = 0;
    int LastLane = -1;
};

RacingLanes racingLanesOf(const TrackModel& model);

} // namespace tvo
