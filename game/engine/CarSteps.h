#pragma once

#include "game/engine/RollSteps.h"

#include <string>

namespace tvo {

class RaceEngine;
struct Car;

// Executes the steps of a car's own actions: "SHFT", "ROLL", "MOVE" and "WEAR".
class CarSteps {
public:
    explicit CarSteps(RaceEngine& engine);

private:
    bool executeShift(std::string& text);
    bool executeMove(std::string& text);
    bool executeWear(std::string& text);

    void waitForMove();
    void moveEntered();
    // The current car's last body point is gone; a hit car also costs the mover a point.
    void crash();

    RaceEngine& engine_;
    RollSteps rolls_;
};

} // namespace tvo
