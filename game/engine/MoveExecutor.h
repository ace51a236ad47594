#pragma once

namespace tvo {

class RaceEngine;

// Applies a plotted move: speed, corners, stops, laps and the finish, overtakes, the "MOVE"
// step, collisions, wear and engine flags, then the next step of the turn.
class MoveExecutor {
public:
    explicit MoveExecutor(RaceEngine& engine) : engine_(engine) {}

    void AcceptMove();

private:
    RaceEngine& engine_;
};

} // namespace tvo
