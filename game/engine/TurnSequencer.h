#pragma once

namespace tvo {

class RaceEngine;
enum class RollTimer;

// Decides what comes next when no player is asked: the start of round 1, the end of a
// turn (collision rolls, pit stop, next driver), the pauses after roll results, and the
// filing of finished and retired cars.
class TurnSequencer {
public:
    explicit TurnSequencer(RaceEngine& engine) : engine_(engine) {}

    void StartRace();
    void ContinueTurn();
    void SetCarRaceStatus(int car, int status);
    void TakeSnapshot();

    // A roll timer fired: it stops itself first, then issues what follows the roll.
    void OnRollTimer(RollTimer timer);

private:
    void gridRollDone();
    void badStartDone();
    void goodStartDone();
    void collisionRollDone();
    void engineRollDone();
    void goodPitDone();
    void badPitDone();
    // The results when no car is racing, else the advance to the next driver.
    void passTurn();
    // "DRVR ADVN" and the wait of the next driver.
    void advanceTurn();
    // The first car by number, other than `except`, still racing with the flag set; -1 for none.
    int firstFlaggedCar(bool collision, int except) const;

    RaceEngine& engine_;
};

} // namespace tvo
