/*
 * Picks the podium names by walking the results from the front and skipping empty entries until
 * the shown places are used up.
 */
#include "game/log/Podium.h"

namespace tvo {

Podium podiumOf(const RaceState& race)
{
    Podium podium;
    podium.secondShown = race.carCount() != 1;
    podium.thirdShown = race.carCount() >= 3;
    const int places = podium.thirdShown ? 3 : podium.secondShown ? 2 : 1;
    int place = 0;
    for (std::size_t k = 0; k < race.Results.size() && place < places; ++k) {
        if (race.Results[k] == EmptyResult)
            continue;
        if (const Car* car = race.car(race.Results[k]))
            podium.names[static_cast<std::size_t>(place)] = car->DriverName;
        // A result whose car is not found still takes its place, with an empty name.
        ++place;
    }
    return podium;
}

} // namespace tvo
