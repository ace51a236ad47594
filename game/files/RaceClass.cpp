/*
 * Builds the tool tip of a gear picture; the range check comes first because the gear indexes six
 * ordinals.
 */
#include "game/files/RaceClass.h"

namespace tvo {

std::string gearToolTip(int gear, const GearDice& die)
{
    static const char* const ordinal[] = {"1st", "2nd", "3rd", "4th", "5th", "6th"};
    if (gear < 1 || gear > MaxGears) return {};
    return std::string(ordinal[gear - 1]) + " Gear, " + std::to_string(die.lowestRoll()) + "-" +
           std::to_string(die.highestRoll());
}

} // namespace tvo
