#pragma once

#include <string>

namespace tvo {

class RaceEngine;

// The big die: which die is offered, the roll with its animation and the overshoot
// warning, what each kind of roll leads to, and the skip of the pause after a roll.
class Dice {
public:
    explicit Dice(RaceEngine& engine) : engine_(engine) {}

    // A face of the die: 0 the twenty-sided die, 1..6 a gear's die; 0 for a die the race
    // class does not have.
    int GetDieRoll(int die);
    // Puts the die on the die image.
    void SelectDie(int die);
    // Rolls the die on the die image and acts on the face; refused while a result shows.
    void RollDie();
    // Acts on a face by the step that waits for it; any other step ignores it.
    void ResolveDieRoll(int roll);
    // Cuts the pause after the current roll result short.
    void SkipRollDelay();

    // The rolling die: 15 to 40 faces shown on the label; the last one counts.
    int animate();
    // True when the die exists: the twenty-sided die or a gear the race class has.
    bool isDefined(int die) const;

private:
    // False when the player declined to roll after the overshoot warning.
    bool confirmOvershoot();
    void resolveGridRoll(int roll);
    void resolveGearRoll(int roll);
    void resolveCollisionRoll(int roll);
    void resolveEngineRoll(int roll);
    void resolveRoadHoldingRoll(int roll);
    void addHazard(int car, int shape);

    RaceEngine& engine_;
};

} // namespace tvo
