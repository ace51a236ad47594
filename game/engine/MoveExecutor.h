#pragma once

#include <string>
#include <vector>

namespace tvo {

class RaceEngine;
struct Car;

// Applies a plotted move: speed, corners, stops, laps and the finish, overtakes, the "MOVE"
// step, collisions, wear and engine flags, then the next step of the turn. Only a car still
// racing changes its lap, pit status or position; one that retired while plotting only
// walks its spaces for the lap statistics.
class MoveExecutor {
public:
    explicit MoveExecutor(RaceEngine& engine) : engine_(engine) {}

    void AcceptMove();

private:
    // Speed of the move and the trap speed; returns the speed before the move.
    float updateSpeed(int spaces);
    // Walks the spaces entered and returns the "MOVE" step text.
    std::string walk(const std::vector<int>& moves, float oldSpeed);
    void bookStops();
    void logOvertakes();
    void issueWear();
    void flagEngineDamage();

    RaceEngine& engine_;
};

} // namespace tvo
