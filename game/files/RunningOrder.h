#pragma once

#include "game/files/RaceState.h"

namespace tvo {

// The running order Game.Positions: who drives next within a round and in which order
// the standings list the cars. Entries that name no car never move and never match.

// The first race position from start on whose car is still in the race; the number of
// cars when there is none, and start itself when start lies past the last position.
int NextRacingPosition(const RaceState& race, int start);

// Orders the cars by their grid rolls (held in Location during the grid phase), lowest
// first, with an unstable selection sort. CurrPos is not touched.
void SortPositionsByLocation(RaceState& race);

// Orders the cars by the race situation (retired last, more laps first, higher Pos
// first, higher gear first on equal Pos) and keeps CurrPos on its car.
void SortRunningOrder(RaceState& race);

} // namespace tvo
