/*
 * Renumbers the positions along a lane and paints the row of pit boxes, changing the spaces in
 * place.
 */
#include "designer/tools/LaneTools.h"

#include "track/SpaceSymbol.h"

#include <algorithm>

namespace tvo {

namespace {

// Box k of the painted row: teams 1, 6, 2, 7, ... alternate between the two halves.
int paintedBox(int k) { return SpaceSymbol::FirstPitBox + (k % 2 == 0 ? k / 2 : 5 + k / 2); }

void takeOff(TrackModel& model, int symbol)
{
    for (Lane& lane : model.Lanes)
        for (Space& s : lane.Spaces)
            if (s.Symbol == symbol)
                s.Symbol = SpaceSymbol::Regular;
}

} // namespace

void ReorderLane(TrackModel& model, int lane, int space)
{
    Lane* row = model.laneAt(lane);
    if (!row || space < 0)
        return;
    // Runs forward because each position builds on the one just written: from 4.5 the following
    // spaces get 5.5, 6.5 and so on.
    for (std::size_t k = static_cast<std::size_t>(space) + 1; k < row->Spaces.size(); ++k)
        row->Spaces[k].LanePosition = row->Spaces[k - 1].LanePosition + 1.0f;
}

bool CreatePitPaint(TrackModel& model, int space)
{
    Lane* pit = model.laneAt(std::max(model.lastLaneNamed("Pit"), 0));
    if (!pit || space < 0 || static_cast<int>(pit->Spaces.size()) - space < SpaceSymbol::PitBoxes)
        return false;
    for (int k = 0; k < SpaceSymbol::PitBoxes; ++k) {
        // Taking the box off must come first; afterwards it would also clear the space just
        // painted.
        takeOff(model, paintedBox(k));
        pit->Spaces[static_cast<std::size_t>(space + k)].Symbol = paintedBox(k);
    }
    return true;
}

} // namespace tvo
