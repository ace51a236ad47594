#pragma once

#include "game/view/primitives/ViewTransform.h"

namespace tvo {

struct TrackModel;

// Hit tests of a mouse press on the track view; positions are twips within the view.

// The first corner (in index order) whose sign box, between the screen positions of its
// flag points Vtx(1) and Vtx(2), holds the point strictly inside; -1 for none.
int cornerSignAt(const TrackModel& track, const ViewTransform& view, float x, float y);

// The LocationCode of the space under the point, or NoSpace. Where spaces overlap on screen
// the last in scan order wins: the highest lane, then the highest index. Each space is first
// tested against the screen box of its own corners, so a press on any part of a long space
// is found, then against its quadrilateral.
int hitSpace(const TrackModel& track, const ViewTransform& view, float x, float y);

// How many spaces a run along a lane of n spaces takes from index li to the pressed index
// hs with `remaining` spaces to move (passing from the last space to space 0 where it
// wraps), or 0 when the press lies out of reach.
int runReach(int li, int hs, int remaining, int n);

} // namespace tvo
