#include "designer/tools/TrackOutline.h"

#include "platform/Units.h"
#include "track/Geometry.h"

#include <algorithm>

namespace tvo {

namespace {

bool isTurnSpace(const std::vector<Space>& spaces, int i)
{
    const int rotation = spaces[static_cast<std::size_t>(i)].Rotation;
    return rotation != spaces[static_cast<std::size_t>(i - 1)].Rotation
        || rotation != spaces[static_cast<std::size_t>(i + 1)].Rotation;
}

// Outline points of the turn spaces first..last of a lane that lie strictly between space 0
// and space `end`.
void appendTurnPoints(std::vector<PolyPoint>& out, const Lane* lane, int first, int last, int end, int side)
{
    if (!lane)
        return;
    const std::vector<Space>& spaces = lane->Spaces;
    for (int i = std::max(first, 1); i <= last && i < end; ++i)
        if (isTurnSpace(spaces, i))
            out.push_back(outlinePoint(spaces[static_cast<std::size_t>(i)], side));
}

int lastIndex(const Lane* lane) { return lane ? static_cast<int>(lane->Spaces.size()) - 1 : -1; }

struct PassLimits {
    int first = 0;
    int last = 0;
};

// Lane 2 is walked from just after its space beside the end of lane 0 to two spaces before
// its space that leads into the start of lane 0; the last match of each wins.
PassLimits laneTwoPass(const TrackModel& model)
{
    PassLimits limits;
    const Lane* two = model.laneAt(2);
    const int endOfLaneZero = lastIndex(model.laneAt(0));
    for (int i = 0; i <= lastIndex(two); ++i) {
        const Space& s = two->Spaces[static_cast<std::size_t>(i)];
        if (endOfLaneZero >= 0 && std::ranges::find(s.Adj, endOfLaneZero) != s.Adj.end())
            limits.first = i + 1;
        if (std::ranges::find(s.Nxt, 0) != s.Nxt.end())
            limits.last = i - 2;
    }
    return limits;
}

} // namespace

PolyPoint outlinePoint(const Space& space, int side)
{
    const PointF c = space.Vtx[0];
    const float y = c.Y + static_cast<float>(side) * SpaceHalfLength;
    return {roundToInt(RotateX(c.X, y, space.Rotation, c.X, c.Y)), roundToInt(RotateY(c.X, y, space.Rotation, c.X, c.Y))};
}

TrackOutlineVertices trackOutlineVertices(const TrackModel& model)
{
    TrackOutlineVertices out;
    const Lane* lastLane = model.Lanes.empty() ? nullptr : &model.Lanes.back();
    const int lastOfLastLane = lastIndex(lastLane);
    appendTurnPoints(out.concrete, lastLane, 0, lastOfLastLane, lastOfLastLane - 1, -1);
    const PassLimits pass = laneTwoPass(model);
    appendTurnPoints(out.grass, model.laneAt(2), pass.first, pass.last, lastIndex(model.laneAt(2)), +1);
    const Lane* zero = model.laneAt(0);
    appendTurnPoints(out.grass, zero, 0, lastIndex(zero), lastIndex(zero), +1);
    return out;
}

} // namespace tvo
