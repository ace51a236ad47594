#pragma once

#include "game/view/primitives/ViewTransform.h"
#include "platform/Surface.h"

#include <array>

namespace tvo {

struct RaceState;
struct TrackModel;

// Where on its space a gear icon sits: the centre, the front half ("Right") or the rear
// half ("Left"), half a space length from the centre along the space.
enum class IconHalf { Centre, Front, Rear };

// Paints the small coloured icon of a gear (1 triangle, 2 square, 3 diamond, 4 pentagon,
// 5 hexagon, 6 circle) on a space, black outlined and filled solid; the icon is not turned
// with the space, only its place is. size 1 is the full icon. Any other gear, or a space
// that does not exist, draws nothing.
void DrawGearIcon(Surface& surface, const ViewTransform& view, const TrackModel& track, int gear, int lane,
                  int space, float size, IconHalf half);

// Shows, in the lane of the car at `location`, where the lowest roll (a small icon in the
// rear half) and the highest roll (a full icon in the front half) of each allowed gear would
// end, counting round the lane. Nothing in round 0 or on the pit or garage lane.
void DrawLaneDieIcons(Surface& surface, const ViewTransform& view, const RaceState& race,
                      const std::array<bool, 7>& gearAllowed, int location);

} // namespace tvo
