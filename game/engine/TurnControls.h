#pragma once

#include "platform/Units.h"

#include <array>
#include <string>

namespace tvo {

inline constexpr int MoveButtonCount = 3; // 0 one lane to side 0, 1 straight on, 2 to side 1
inline constexpr int DriverCardPoints = 15; // brake and tire pictures on the driver card

// The points a chosen drop of two or more gears will cost, shown struck through on the
// driver card before the roll: the highest remaining point of each kind, which is
// Snapshot.Fuel, Snapshot.Brakes or Snapshot.Engine once the cost is taken off.
struct DropCost {
    bool Fuel = false;
    bool Brakes = false;
    bool Engine = false;
    bool operator==(const DropCost&) const = default;
};

// The turn state that the game window shows in its controls: the die, the die label (the
// spaces still to move), the move buttons and the gear pictures. The engine owns and
// changes these values; the window only mirrors them and forwards input.
struct TurnControls {
    // Spaces still to move, shown on the die label. Change it through
    // RaceEngine::setRemainingMove so that the move buttons follow.
    int RemainingMove = 0;
    bool DieLabelVisible = false;      // a roll result is on show
    BgrColor DieLabelColor = 0;
    int CurrentDie = 0;                // 0 the twenty-sided die, 1..6 a gear's die
    bool DieFrameVisible = false;      // the die is offered at this machine
    bool MoveFrameVisible = false;     // a move is being plotted
    std::array<bool, MoveButtonCount> MoveBtnEnabled{};
    int MoveFinalSpace = -1;           // where the roll ends in the lane, marked when free; -1 none
    bool AcceptMoveEnabled = false;
    bool StepBackEnabled = false;
    bool ResetMoveEnabled = false;
    std::array<bool, 7> GearAllowed{}; // index 1..6: the gear may be chosen this turn
    int HighlightedGear = 0;           // the gear frame shown on the driver card
    int ShownCar = -1;                 // the car the driver card shows, -1 none yet
    DropCost DropPreview;              // the cost of the chosen gear, struck through on the card
    std::array<bool, DriverCardPoints> BrakeSpent{}; // brake points spent in this move
    bool RaceViewVisible = false;      // the track view and driver card are shown
    std::string CurrStandCaption = "Current Standings";
};

} // namespace tvo
