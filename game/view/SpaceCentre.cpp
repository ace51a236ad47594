/*
 * Looks up world positions by location code or by car; a failed lookup gives an empty result
 * instead of a default point, so callers must test it before use.
 */
#include "game/view/SpaceCentre.h"

#include "game/files/RaceState.h"
#include "track/TrackModel.h"

namespace tvo {

std::optional<WorldPos> spaceCentre(const TrackModel& track, int location)
{
    const Space* space = track.spaceAt(location);
    if (!space)
        return std::nullopt;
    return WorldPos{space->Vtx[0].X, space->Vtx[0].Y};
}

std::optional<WorldPos> carCentre(const RaceState& race, int car)
{
    const Car* c = race.car(car);
    if (!c)
        return std::nullopt;
    return spaceCentre(race.Track, c->Location);
}

} // namespace tvo
