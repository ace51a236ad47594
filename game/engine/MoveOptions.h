#pragma once

#include "game/engine/TurnControls.h"

#include <array>
#include <optional>

namespace tvo {

struct RaceState;
struct TrackModel;

// The legal next spaces of a move from one space, as the move buttons show them.
struct MoveOptions {
    std::array<bool, MoveButtonCount> enabled{};
    // Where the roll ends when the car stays in its lane; NoSpace when it is not to be
    // marked (pit or garage lane, or another car stands there).
    int finalSpace = -1;
    // On the last lap the pit lane counts as used for the rest of the move.
    bool pitLaneUsed = false;
};

// The space a move button leads to from `location`: 0 the side-0 link Nxt(0), 1 the next
// space of the lane, 2 the side-1 link Nxt(1); NoSpace for no existing space.
int moveTarget(const TrackModel& track, int location, int button);

// The rules of the move assistant for the current car standing (in its plotted move) on
// `location` with `remaining` spaces to go. None while nothing is left to move or the car
// is out of the race: the buttons then keep their state. A button is legal only when it
// leads to an existing space.
std::optional<MoveOptions> computeMoveOptions(const RaceState& race, int location, int remaining);

} // namespace tvo
