/*
 * Shifts and turns a point in floating point and rounds last, so rounding errors are not rotated.
 */
#include "game/view/SpaceFrame.h"

#include "platform/Units.h"

namespace tvo {

PolyPoint SpaceFrame::vertex(float x, float y) const
{
    const float wx = cx + x, wy = cy + y;
    return {roundToInt(RotateX(wx, wy, rotation, cx, cy)), roundToInt(RotateY(wx, wy, rotation, cx, cy))};
}

} // namespace tvo
