#pragma once

#include <string>
#include <string_view>

namespace tvo {

class RaceEngine;

// Executes "ROLL" steps: the waits that offer the die, the computer's rolls for players who
// are not at this machine, and the results with their log lines, outcomes and pauses.
class RollSteps {
public:
    explicit RollSteps(RaceEngine& engine) : engine_(engine) {}

    bool execute(std::string& text);

private:
    void executeWait(std::string_view operand);
    void executeAuto(std::string_view operand);
    void executeResult(std::string_view operand, int roll);
    void startOutcome(int roll);
    void pitOutcome(int roll);
    // 10 blanks, "Waiting for ", the driver's name and the ending.
    void waitLine(std::string_view ending);

    RaceEngine& engine_;
};

} // namespace tvo
