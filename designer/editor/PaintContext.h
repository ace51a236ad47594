#pragma once

#include "designer/editor/DesignView.h"
#include "designer/editor/EditorState.h"
#include "designer/editor/ViewOptions.h"
#include "track/Geometry.h"
#include "track/TrackModel.h"

namespace tvo {

// What the designer's painters draw from and on: the view, the track, the editing state
// (the painters widen its TrackExtents) and the view options, read afresh at every call.
struct PaintContext {
    DesignView& view;
    const TrackModel& model;
    EditorState& state;
    const ViewOptions& options;
};

// The point (dx, dy) from the centre, turned about the centre by whole degrees.
inline PointF turnedFrom(PointF centre, float dx, float dy, int rotation)
{
    return {static_cast<float>(RotateX(centre.X + dx, centre.Y + dy, rotation, centre.X, centre.Y)),
            static_cast<float>(RotateY(centre.X + dx, centre.Y + dy, rotation, centre.X, centre.Y))};
}

} // namespace tvo
