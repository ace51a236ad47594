#pragma once

#include "game/view/TrackScene.h"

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

// Draws the lap's trace: a ghost of the car (outlined in its colours) on every space and the
// gear icon at the centre of each move's first space. The car painter leaves the ghosts out
// in round 0 and while cars are hidden; the icons stay. Nothing is erased: the next full
// repaint clears the trace.
void ShowLapTrace(const TrackScene& scene, int car, int lap);

} // namespace tvo
