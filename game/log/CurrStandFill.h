#pragma once

#include "game/files/RaceState.h"
#include "platform/CellGrid.h"

#include <optional>
#include <string>

namespace tvo {

// Text colours of the standings' figures.
namespace StandingColor {
inline constexpr BgrColor Normal = 0xFFFFFF;
inline constexpr BgrColor Best = 0xAFFFAF;  // light green
inline constexpr BgrColor Worst = 0xAFAFFF; // light red
} // namespace StandingColor

// "###0.0" and "###0.00": at least one digit before the decimal separator, no group
// separator, rounded to the last decimal shown.
std::string formatDecimals(double value, int decimals, char decimalPoint);

// The gap text of running position i ("-", "Ret." or "+" and the spaces behind the first
// racing car), or nothing when the track or the car's lane gives no answer.
std::optional<std::string> gapText(const RaceState& race, int position, char decimalPoint);

// Writes columns 2 to 14 of every car row from the race, in running order, and colours the
// best and worst figure of each numeric column. Cells whose figure cannot be had (a status
// outside the table, a lap outside the car's laps, a position naming no car) keep their
// text. The figures are written and read back with this decimal separator.
void fillCurrStandGrid(CellGrid& grid, const RaceState& race, char decimalPoint);

} // namespace tvo
