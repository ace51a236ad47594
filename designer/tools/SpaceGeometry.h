#pragma once

#include "track/TrackModel.h"

#include <optional>

namespace tvo {

// A space's place: its centre and rotation.
struct SpacePlace {
    PointF centre;
    int rotation = 0;
    friend bool operator==(const SpacePlace&, const SpacePlace&) = default;
};

// (old + angle + 360) mod 360, the remainder taking the dividend's sign.
int turnedRotation(int rotation, int angle);

// The centre of the space that follows one of length `scale` at `centre` heading `rotation`:
// (scale + 1) half lengths straight ahead.
PointF pendingCentre(PointF centre, float scale, int rotation);

// The centre of a space of length `scale` touching its predecessor `p` straight ahead.
PointF centreBehind(const Space& p, float scale);

// Where ResetSpace puts a space of that length: behind its predecessor, or for space 0 at the
// start place of its lane's index. Nothing when a lane or space the rule reads is missing.
std::optional<SpacePlace> resetPlace(const TrackModel& model, int lane, int space, float scale);

// Moves spaces `from` to the end of `lane` rigidly, so that space `from` goes from `old` to `now`.
void moveLaneRest(TrackModel& model, int lane, int from, SpacePlace old, SpacePlace now);

} // namespace tvo
