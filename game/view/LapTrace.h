#pragma once

#include "game/view/primitives/ViewTransform.h"
#include "platform/Surface.h"

#include <functional>
#include <vector>

namespace tvo {

class GameLog;
struct RaceState;
struct TrackModel;

// One space a car entered in the traced lap; the first space of each move carries the gear
// of that move (0 on the others, and while no shift of the car was recorded yet).
struct LapTraceMark {
    int location = 0;
    int gear = 0;
    bool operator==(const LapTraceMark&) const = default;
};

// The spaces car `car` entered in lap `lap`, read from the recorded steps of every round: a
// lap begins on entering any space with index 0 (in any lane) and lap 0 is never traced. The
// gear is the one the car last shifted into. Steps come from files and mail: a location that
// names no space and a shift without a gear digit are passed over, and so is a move still
// being plotted ("MOVE WAIT").
std::vector<LapTraceMark> lapTrace(const GameLog& log, const TrackModel& track, int car, int lap);

// Draws the lap's trace: a ghost car on every space through drawGhost (the car painter, which
// leaves the ghosts out in round 0 and while cars are hidden) and the gear icon at the centre
// of each move's first space. Nothing is erased; the next full repaint clears it.
void ShowLapTrace(Surface& surface, const ViewTransform& view, const RaceState& race, int car, int lap,
                  const std::function<void(int location)>& drawGhost);

} // namespace tvo
