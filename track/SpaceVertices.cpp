/*
 * Derives the drawn points of spaces and corner flags from the few values a track file stores.
 * Centre, rotation and scale of a space give its four corners, which go to Vtx[1] to Vtx[4];
 * Vtx[0] stays the centre, so a repeated call gives the same result. A corner flag gets two points
 * at fixed offsets from its foot.
 */
#include "track/SpaceVertices.h"

#include "track/Geometry.h"

namespace tvo {

std::array<PointF, 4> calcSpaceCorners(PointF centre, int rotation, float scale)
{
    const double cx = centre.X;
    const double cy = centre.Y;
    const double halfLength = static_cast<double>(scale) * SpaceHalfLength;
    // The edges are rounded to float before the turn, so the turn starts from single-precision
    // corners. The scale stretches only the length, not the width.
    const float rear = static_cast<float>(cx - halfLength);
    const float front = static_cast<float>(halfLength + cx);
    const float left = static_cast<float>(cy - SpaceHalfWidth);
    const float right = static_cast<float>(cy + SpaceHalfWidth);
    const PointF unturned[4] = {{rear, left}, {front, left}, {front, right}, {rear, right}};

    const AngleTurn turn(rotation);
    std::array<PointF, 4> corners{};
    for (int i = 0; i < 4; ++i) {
        const PointF p = unturned[i];
        corners[static_cast<std::size_t>(i)] = {static_cast<float>(turn.x(p.X, p.Y, centre.X, centre.Y)),
                                                static_cast<float>(turn.y(p.X, p.Y, centre.X, centre.Y))};
    }
    return corners;
}

void calcSpaceVertices(Space& space)
{
    const std::array<PointF, 4> corners = calcSpaceCorners(space.Vtx[0], space.Rotation, space.Scale);
    for (std::size_t i = 0; i < 4; ++i) space.Vtx[i + 1] = corners[i];
}

bool CalcSpaceVertices(TrackModel& model, int lane, int space)
{
    Space* s = model.spaceAt(lane, space);
    if (!s) return false;
    calcSpaceVertices(*s);
    return true;
}

void calcCornerFlagPoints(Corner& corner)
{
    const double x = corner.Vtx[0].X;
    const double y = corner.Vtx[0].Y;
    const double h = SpaceHalfLength;
    corner.Vtx[1] = {static_cast<float>(x + 0.2 * h), static_cast<float>(y - 2.5 * h)};
    corner.Vtx[2] = {static_cast<float>(x + 1.8 * h), static_cast<float>(y - 0.9 * h)};
}

} // namespace tvo
