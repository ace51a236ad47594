#pragma once

#include "track/TrackModel.h"

namespace tvo {

// A lane the cars race on: any lane but the exact names "Pit" and "Garages".
bool isRacingLane(const Lane& lane);

// Finish setting "Entire Car": every racing lane starts one space later, so that the lap
// counts when the whole car has crossed the line. The space records move one index down
// (space 0 becomes the last), every start position and link into a racing lane is
// renumbered to keep naming the same space, and the LanePosition values stay with the
// indexes. Of the pit and garage lanes only the pit entry (Adj(0), Adj(1) of pit space 0)
// and exit (Nxt(0), Nxt(1) of the last pit space) links move. Returns false where it stops:
// a racing lane without spaces or a code naming no lane; what was done before stays.
bool ShiftRacingLanes(TrackModel& track, int pitLane);

// Reshapes the ends of the pit lane so that they meet the track: the rear corners of pit
// space 0 move onto the spaces its Adj(0) and Adj(1) name, the front corners of the last pit
// space onto those its Nxt(0) and Nxt(1) name, each inner corner onto the pit space beside
// it. Which corners meet depends on whether the pit lane is one of the last two lanes.
// An empty link (-1) skips its join. Returns false at the first join whose link names no
// space, or for a pit lane of fewer than two spaces; the joins made before it stay.
bool JoinPitLaneEnds(TrackModel& track, int pitLane);

} // namespace tvo
