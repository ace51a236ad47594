#pragma once

#include "game/engine/TurnControls.h"

#include <array>

namespace tvo {

class RaceEngine;
struct Car;
class RuleTable;

// Gears 1..6 a car may choose this turn (index 0 unused): at most one up; one down, or up
// to four with over-revving, a drop of two needing a fuel point, of three also a brake
// point, of four also an engine point; at most fourth gear in the garage lane; never a gear
// the race class does not have.
std::array<bool, 7> allowedGears(const Car& car, const RuleTable& rules, int numGears, bool inGarageLane);

// What a drop from gear `from` to gear `to` costs: fuel from two gears, brakes from three,
// the engine from four; a kind the car has no point of left is left out.
DropCost dropCost(int from, int to, int fuel, int brakes, int engine);

// The engine half of the driver card: whether the player at this machine may act on the
// shown car (and so gets the die), which gears may be chosen, the frame of the chosen gear
// with the die it puts on the die image, and the cost of a drop shown before the roll.
class GearChoice {
public:
    explicit GearChoice(RaceEngine& engine) : engine_(engine) {}

    // Puts the car on the driver card and offers the die only to the player who may act.
    void ShowCar(int car);
    // Refills the card for the car: the allowed gears (kept while a move is plotted).
    void RefreshDriverCard(int car);
    // Frames the gear; while the die is offered also puts on the die the one the current
    // wait needs and takes the gear as the choice of this turn.
    void HighlightGear(int gear);
    // The player's choice of gear before a movement roll; refused unless allowed.
    void SelectGear(int gear);

    // True while the current step waits for a roll of the twenty-sided die.
    bool waitsForTwentySidedRoll() const;

private:
    void updateGears(int car);
    void previewDropCost(int gear);

    RaceEngine& engine_;
};

} // namespace tvo
