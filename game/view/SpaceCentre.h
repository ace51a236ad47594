#pragma once

#include "game/view/Viewport.h"

#include <optional>

namespace tvo {

struct RaceState;
struct TrackModel;

// The centre Vtx(0) of the space a LocationCode names; none for -1, -999 or a code that
// names no space of the track.
std::optional<WorldPos> spaceCentre(const TrackModel& track, int location);
// The centre of the space under car `car`; none for a car that does not exist or stands
// on no space.
std::optional<WorldPos> carCentre(const RaceState& race, int car);

} // namespace tvo
