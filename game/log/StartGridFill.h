#pragma once

#include "game/files/RaceState.h"
#include "platform/CellGrid.h"

#include <vector>

namespace tvo {

// Each car's name in capitals in the row of its grid place: column 2 for odd places,
// column 4 for even ones. A row without a car keeps its text.
void fillStartGridGrid(CellGrid& grid, const RaceState& race);

// The cars a click on the starting grid shows: on a name's side of its row (an odd row in
// columns 0 to 2, an even row in columns 3 and 4), every car on that grid place. Before
// the grid is settled every car's place is 0, so the spacer row shows them all.
std::vector<int> startGridClickCars(const RaceState& race, int row, int col);

// The car a click on the standings shows: the car of the row pair (car row and the
// separator below it); none on the header and the first separator.
struct StandingsClick {
    int car = -1;
    bool lapTrace = false; // on the lap length column: its current lap is traced too
};
StandingsClick currStandClick(const RaceState& race, int row, int col);

} // namespace tvo
