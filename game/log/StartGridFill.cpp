/*
 * Writes the starting grid and turns clicks on the grid and the standings back into cars. Filling
 * and clicking both use the parity of the row to tell the left side from the right, so a change to
 * the layout has to be made in both functions.
 */
#include "game/log/StartGridFill.h"

#include "game/log/UpperCase.h"

namespace tvo {

namespace {

constexpr int LapLengthCol = 9;

} // namespace

void fillStartGridGrid(CellGrid& grid, const RaceState& race)
{
    grid.beginUpdate();
    // Row 0 is left out, so a car still at place 0 is not written.
    for (int place = 1; place < grid.rows(); ++place)
        for (const Car& car : race.Cars)
            if (car.StartGrid == place)
                grid.setText(place, place % 2 == 1 ? 2 : 4, upperCase(car.DriverName));
    grid.endUpdate();
}

std::vector<int> startGridClickCars(const RaceState& race, int row, int col)
{
    const bool onName = row % 2 == 1 ? col >= 0 && col <= 2 : col == 3 || col == 4;
    std::vector<int> cars;
    if (!onName)
        return cars;
    for (int c = 0; c < race.carCount(); ++c)
        if (race.Cars[static_cast<std::size_t>(c)].StartGrid == row)
            cars.push_back(c);
    return cars;
}

StandingsClick currStandClick(const RaceState& race, int row, int col)
{
    // Rows form pairs from row 2 on: rows 4 and 5 both give index 1, the second car in the
    // standings.
    if (row < 2)
        return {};
    const int car = race.carAt(row / 2 - 1);
    if (!race.car(car))
        return {};
    return {car, col == LapLengthCol};
}

} // namespace tvo
