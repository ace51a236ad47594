#pragma once

#include "track/Geometry.h"
#include "track/TrackRecords.h"

namespace tvo {

// Maps points of a space's own frame (origin at the centre, +X along the travel) to world
// coordinates: shifted to the centre and turned about it by the rotation.
struct SpaceFrame {
    float cx = 0;
    float cy = 0;
    int rotation = 0;

    PointF world(float x, float y) const
    {
        const float wx = cx + x, wy = cy + y;
        return {float(RotateX(wx, wy, rotation, cx, cy)), float(RotateY(wx, wy, rotation, cx, cy))};
    }
    // The world point rounded to whole units, for a polygon vertex.
    PolyPoint vertex(float x, float y) const;
};

} // namespace tvo
