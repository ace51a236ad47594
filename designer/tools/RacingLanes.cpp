/*
 * Picks the racing lanes by where the pit lane stands: with seven lanes, a Pit of 4 or more gives
 * lanes 0 to 4, a lower one 2 to 6.
 */
#include "designer/tools/RacingLanes.h"

#include <algorithm>

namespace tvo {

RacingLanes racingLanesOf(const TrackModel& model)
{
    RacingLanes lanes;
    lanes.Pit = std::max(model.lastLaneNamed("Pit"), 0);
    lanes.Garages = std::max(model.lastLaneNamed("Garages"), 0);
    const int last = static_cast<int>(model.Lanes.size()) - 1;
    if (lanes.Pit >= last - 2) {
        lanes.FirstLane = 0;
        lanes.LastLane = last - 2;
    } else {
        lanes.FirstLane = 2;
        lanes.LastLane = last;
    }
    return lanes;
}

} // namespace tvo
