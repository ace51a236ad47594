/*
 * Finds what lies under a screen point by a linear search through the model. Record corners are
 * converted to screen coordinates, so the point itself is never converted back to the world. Where
 * shapes overlap, the lowest index wins.
 */
#include "designer/editor/SpacePick.h"

#include "track/Geometry.h"

namespace tvo {

namespace {

bool holds(const Space& s, const ViewTransform& v, float x, float y)
{
    const float cx = v.screenX(s.Vtx[0].X);
    const float cy = v.screenY(s.Vtx[0].Y);
    const float reachX = 2 * v.zoom * SpaceHalfLength;
    const float reachY = 2 * v.zoom * SpaceHalfWidth;
    // A cheap test on the centre alone, made before the four corners are converted. The reach
    // follows the zoom but not the space's own Scale.
    if (!(x - reachX < cx && cx < x + reachX && y - reachY < cy && cy < y + reachY))
        return false;
    const auto sx = [&](int k) { return v.screenX(s.Vtx[static_cast<std::size_t>(k)].X); };
    const auto sy = [&](int k) { return v.screenY(s.Vtx[static_cast<std::size_t>(k)].Y); };
    return PointInQuad(x, y, sx(1), sy(1), sx(2), sy(2), sx(3), sy(3), sx(4), sy(4));
}

} // namespace

std::optional<PickedSpace> pickSpace(const TrackModel& model, const ViewTransform& view, float x, float y)
{
    for (std::size_t lane = 0; lane < model.Lanes.size(); ++lane) {
        const auto& spaces = model.Lanes[lane].Spaces;
        for (std::size_t k = 0; k < spaces.size(); ++k)
            if (holds(spaces[k], view, x, y))
                return PickedSpace{static_cast<int>(lane), static_cast<int>(k)};
    }
    return std::nullopt;
}

// Tests the same box that DrawCornerFlag draws as the cloth, so a click on the pole misses. Vtx[1]
// must be the upper left corner and Vtx[2] the lower right; if they are swapped on either axis, no
// point can match.
std::optional<int> pickCornerFlag(const TrackModel& model, const ViewTransform& view, float x, float y)
{
    for (std::size_t i = 0; i < model.Corners.size(); ++i) {
        const Corner& c = model.Corners[i];
        if (view.screenX(c.Vtx[1].X) < x && x < view.screenX(c.Vtx[2].X) && view.screenY(c.Vtx[1].Y) < y &&
            y < view.screenY(c.Vtx[2].Y))
            return static_cast<int>(i);
    }
    return std::nullopt;
}

} // namespace tvo
