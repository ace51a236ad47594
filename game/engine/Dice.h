#pragma once

#include <memory>
#include <string>

namespace tvo {

class RaceEngine;
class Timer;

// The big die: which die is offered, the roll with its animation and the overshoot
// warning, what each kind of roll leads to, and the skip of the pause after a roll.
// With "Show Die Animation" checked the faces of a roll are shown one per tick of the die
// timer and the roll resolves after the last one; until then nothing is recorded. Without
// it the faces are drawn at once.
class Dice {
public:
    explicit Dice(RaceEngine& engine);
    ~Dice();
    Dice(const Dice&) = delete;
    Dice& operator=(const Dice&) = delete;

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

    // True while the faces of a roll are still being shown.
    bool isRolling() const { return rolling_; }
    // Ends a running roll without a result: the face is taken off and the wait stays.
    void cancelRoll();
    // True when the die exists: the twenty-sided die or a gear the race class has.
    bool isDefined(int die) const;

private:
    // Shows the label and draws 15 to 40 faces of the die on it, at once or one per tick.
    void startRoll();
    void showFace();
    void onRollTick();
    void finishRoll();
    // False when the player declined to roll after the overshoot warning.
    bool confirmOvershoot();
    void resolveGridRoll(int roll);
    void resolveGearRoll(int roll);
    void resolveCollisionRoll(int roll);
    void resolveEngineRoll(int roll);
    void resolveRoadHoldingRoll(int roll);
    void addHazard(int car, int shape);

    RaceEngine& engine_;
    std::unique_ptr<Timer> rollTimer_;
    int framesLeft_ = 0;
    bool rolling_ = false;
    int gridRerolls_ = 0;
};

} // namespace tvo
