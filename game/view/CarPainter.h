#pragma once

#include "game/view/TrackScene.h"

namespace tvo {

// Draws a car of the race class's shape on the space at `location`, turned with the space
// (half a turn more when spun out), never scaled with it. Colour code 1 takes the body colour,
// 2 the wing colour, any other is the colour itself. Fill style 1 draws a ghost: each polygon
// outlined in its own colour only; any other fill style fills with a black outline. Nothing in
// round 0, for a car out of the race (status 20 or above), while cars are hidden, or for a
// location that names no space.
void DrawCar(const TrackScene& scene, int status, int location, BgrColor bodyColor, BgrColor wingColor,
             int drawMode, int drawStyle, int fillStyle);

// Draws hazard `index` in its kind's shape on its space, in the colours of the car that
// left it. A hazard whose kind, car or location names nothing is skipped.
void DrawHazard(const TrackScene& scene, int index);

} // namespace tvo
