/*
 * Implements the checked lookups of the track model and its reset. A lookup by code splits the
 * code into lane and space and goes through the bounds checks of spaceAt and laneAt, so a code
 * that names nothing gives nullptr or NoSpace. The non-const versions call the const ones, which
 * keeps each check in one place.
 */
#include "track/TrackModel.h"

#include "track/LocationCode.h"

#include <cfloat>

namespace tvo {

// The geometry reproduces single-precision results exactly; that needs plain IEEE
// float arithmetic without extended intermediates.
static_assert(FLT_EVAL_METHOD == 0, "float expressions must be evaluated in float precision");

std::array<int, StartPositionCount> TrackModel::filledGrid()
{
    std::array<int, StartPositionCount> grid{};
    grid.fill(NoSpace);
    return grid;
}

const Lane* TrackModel::laneAt(int lane) const
{
    if (lane < 0 || static_cast<std::size_t>(lane) >= Lanes.size()) return nullptr;
    return &Lanes[static_cast<std::size_t>(lane)];
}

Lane* TrackModel::laneAt(int lane)
{
    // Casting const away is allowed here because this overload runs only on a non-const model.
    return const_cast<Lane*>(static_cast<const TrackModel&>(*this).laneAt(lane));
}

const Space* TrackModel::spaceAt(int lane, int space) const
{
    const Lane* l = laneAt(lane);
    if (!l || space < 0 || static_cast<std::size_t>(space) >= l->Spaces.size()) return nullptr;
    return &l->Spaces[static_cast<std::size_t>(space)];
}

Space* TrackModel::spaceAt(int lane, int space)
{
    return const_cast<Space*>(static_cast<const TrackModel&>(*this).spaceAt(lane, space));
}

const Space* TrackModel::spaceAt(int code) const
{
    if (code < 0) return nullptr;
    return spaceAt(laneOf(code), spaceOf(code));
}

Space* TrackModel::spaceAt(int code)
{
    return const_cast<Space*>(static_cast<const TrackModel&>(*this).spaceAt(code));
}

int TrackModel::nextAhead(int code) const
{
    // This also rules out an empty lane, so count is at least 1 and the modulo is defined. In a
    // lane of 40 spaces, space 39 gives (39 + 1) % 40 = 0.
    if (!spaceAt(code)) return NoSpace;
    const int lane = laneOf(code);
    const int count = static_cast<int>(Lanes[static_cast<std::size_t>(lane)].Spaces.size());
    return makeCode(lane, (spaceOf(code) + 1) % count);
}

const Corner* TrackModel::cornerOfSegment(int segment) const
{
    // Segment 5 gives index 2, segment 4 gives -1. The index can still lie beyond the list, as
    // segments are read from files unchecked.
    const int index = cornerIndexOfSegment(segment);
    if (index < 0 || static_cast<std::size_t>(index) >= Corners.size()) return nullptr;
    return &Corners[static_cast<std::size_t>(index)];
}

int TrackModel::lastLaneNamed(const std::string& name) const
{
    for (int i = static_cast<int>(Lanes.size()) - 1; i >= 0; --i)
        if (Lanes[static_cast<std::size_t>(i)].Name == name) return i;
    return -1;
}

void TrackModel::ClearTrackData()
{
    StartPositions = filledGrid();
    // Pointers and references to the former lanes and their spaces are invalid after this.
    Lanes.assign(5, Lane{});
    BackgroundPolygons.clear();
    Corners.clear();
}

} // namespace tvo
