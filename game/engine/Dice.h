#pragma once

namespace tvo {

class RaceEngine;

// The dice: which die is offered, the roll with its animation and the overshoot warning,
// the resolution of every kind of roll, the skip of a roll pause, and the gear choice on
// the driver card.
class Dice {
public:
    explicit Dice(RaceEngine& engine) : engine_(engine) {}

    // A face of the die: 0 the twenty-sided die, 1..6 a gear's die.
    int GetDieRoll(int die);
    void SelectDie(int die);
    void RollDie();
    void ResolveDieRoll(int roll);
    void SkipRollDelay();

    // Driver card: shows the car with its die, gear and labels; the gear frame; the choice.
    void ShowCar(int car);
    void HighlightGear(int gear);
    void SelectGear(int gear);

private:
    RaceEngine& engine_;
};

} // namespace tvo
