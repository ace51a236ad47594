#pragma once

#include "game/view/primitives/ViewTransform.h"
#include "track/TrackModel.h"

#include <optional>

namespace tvo {

struct PickedSpace {
    int lane;
    int space;
    friend bool operator==(const PickedSpace&, const PickedSpace&) = default;
};

// The first space, lanes and spaces in index order, that holds the screen point (x, y)
// strictly inside its stored corners. A space is tested only when its centre lies within
// two half lengths across and two half widths up or down of the point.
std::optional<PickedSpace> pickSpace(const TrackModel& model, const ViewTransform& view, float x, float y);

// The first corner whose flag box holds the screen point strictly inside.
std::optional<int> pickCornerFlag(const TrackModel& model, const ViewTransform& view, float x, float y);

} // namespace tvo
