#pragma once

namespace tvo {

class RaceEngine;

// Which cars a move ends beside, ahead of or behind, flagged for collision rolls.
class CollisionCheck {
public:
    explicit CollisionCheck(RaceEngine& engine) : engine_(engine) {}

    // Flags the racing cars around `location`; true when any was flagged.
    bool CheckCollisions(int location);
    // 0 a car directly ahead, 1 directly behind, 2 beside.
    int FindLaneNeighbour(int location);

private:
    RaceEngine& engine_;
};

} // namespace tvo
