/*
 * Moves or turns the whole track in place, or moves a single background polygon. For a space only
 * the centre Vtx[0] and the rotation are changed directly, and calcSpaceVertices has to follow to
 * bring the corners into line.
 */
#include "designer/tools/TrackMoves.h"

#include "designer/tools/PolygonVertices.h"
#include "designer/tools/SpaceGeometry.h"
#include "track/Geometry.h"
#include "track/SpaceVertices.h"

#include <utility>

namespace tvo {

void MoveTrack(TrackModel& model, float dx, float dy)
{
    for (Lane& lane : model.Lanes)
        for (Space& space : lane.Spaces) {
            space.Vtx[0].X += dx;
            space.Vtx[0].Y += dy;
            calcSpaceVertices(space);
        }
    // Each flag point takes the same shift, so the flags need no recalculation.
    for (Corner& corner : model.Corners)
        for (PointF& point : corner.Vtx) {
            point.X += dx;
            point.Y += dy;
        }
}

void RotateTrack(TrackModel& model, int angle)
{
    for (Lane& lane : model.Lanes)
        for (Space& space : lane.Spaces) {
            RotatePoint(space.Vtx[0].X, space.Vtx[0].Y, angle, 0, 0);
            space.Rotation = turnedRotation(space.Rotation, angle);
            calcSpaceVertices(space);
        }
    for (Corner& corner : model.Corners) {
        // Only the foot is turned; calcCornerFlagPoints then sets the flag's points anew from it.
        RotatePoint(corner.Vtx[0].X, corner.Vtx[0].Y, angle, 0, 0);
        calcCornerFlagPoints(corner);
    }
}

void MovePolygonBy(BackgroundPolygon& polygon, float dx, float dy)
{
    polygon.Vtxs = movedVertices(std::move(polygon.Vtxs), dx, dy);
}

} // namespace tvo
