#pragma once

namespace tvo {

class RaceEngine;

// Plotting a move space by space: the legal next spaces, each space checked against the
// lanes, the pits, the finish, corner stops and tires, brake points and the undo of spaces.
class MovePlotter {
public:
    explicit MovePlotter(RaceEngine& engine) : engine_(engine) {}

    // Sets the move buttons to the legal next spaces from `location` and has the view
    // paint them (or erase them in grey).
    void ShowMoveOptions(int location, unsigned color, int fillStyle);
    void AddMoveSpace(int location);
    void ValidateMoveSpace();
    void UseBrakePoint(int index);
    void StepBack();
    void ResetMove();
    // The die label changed: Step Back, Reset and Accept follow the remaining move.
    void RemainingMoveChanged();

private:
    RaceEngine& engine_;
};

} // namespace tvo
