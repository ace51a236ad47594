#pragma once

#include <string>

namespace tvo {

class RaceEngine;

// Executes the steps of a car's own actions: "SHFT", "ROLL", "MOVE" and "WEAR".
class CarSteps {
public:
    explicit CarSteps(RaceEngine& engine);

private:
    bool executeShift(std::string& text);
    bool executeRoll(std::string& text);
    bool executeMove(std::string& text);
    bool executeWear(std::string& text);

    RaceEngine& engine_;
};

} // namespace tvo
