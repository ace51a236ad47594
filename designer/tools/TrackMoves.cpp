#include "designer/tools/TrackMoves.h"

#include "track/SpaceVertices.h"

#include <cmath>

namespace tvo {

namespace {
int movedBy(int coordinate, float offset) { return static_cast<int>(std::nearbyint(static_cast<float>(coordinate) + offset)); }
} // namespace

void MoveTrack(TrackModel& model, float dx, float dy)
{
    for (Lane& lane : model.Lanes)
        for (Space& space : lane.Spaces) {
            space.Vtx[0].X += dx;
            space.Vtx[0].Y += dy;
            calcSpaceVertices(space);
        }
    for (Corner& corner : model.Corners)
        for (PointF& point : corner.Vtx) {
            point.X += dx;
            point.Y += dy;
        }
}

void MovePolygonBy(BackgroundPolygon& polygon, float dx, float dy)
{
    for (PolyPoint& point : polygon.Vtxs) {
        point.X = movedBy(point.X, dx);
        point.Y = movedBy(point.Y, dy);
    }
}

} // namespace tvo
