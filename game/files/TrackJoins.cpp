#include "game/files/TrackJoins.h"

#include "track/LocationCode.h"

#include <algorithm>
#include <optional>

namespace tvo {

bool isRacingLane(const Lane& lane) { return lane.Name != "Pit" && lane.Name != "Garages"; }

namespace {

// The code of the space before the one `code` names when that space lies in a racing lane;
// pit and garage codes and -1 stay. Nothing when the code names no lane or an empty racing lane.
std::optional<int> oneSpaceBack(const TrackModel& track, int code)
{
    if (code < 0) return code;
    const Lane* lane = track.laneAt(laneOf(code));
    if (!lane) return std::nullopt;
    if (!isRacingLane(*lane)) return code;
    const int m = static_cast<int>(lane->Spaces.size());
    if (m == 0) return std::nullopt;
    return makeCode(laneOf(code), (spaceOf(code) + m - 1) % m);
}

bool renumber(const TrackModel& track, int& code)
{
    const std::optional<int> back = oneSpaceBack(track, code);
    if (!back) return false;
    code = *back;
    return true;
}

bool shiftLane(TrackModel& track, Lane& lane)
{
    auto& spaces = lane.Spaces;
    if (spaces.empty()) return false;
    std::vector<float> positions;
    for (const Space& s : spaces) positions.push_back(s.LanePosition);
    std::rotate(spaces.begin(), spaces.begin() + 1, spaces.end());
    for (Space& s : spaces) {
        for (int& c : s.Nxt)
            if (!renumber(track, c)) return false;
        for (int& c : s.Adj)
            if (!renumber(track, c)) return false;
    }
    for (std::size_t i = 0; i < spaces.size(); ++i) spaces[i].LanePosition = positions[i];
    return true;
}

// Copies corner `from` of the space `code` names into corner `to` of `target`. An empty link
// (-1) is skipped: the designer's pit exit may lead to one racing space only.
bool joinCorner(const TrackModel& track, Space& target, int to, int code, int from)
{
    if (code == NoSpace) return true;
    const Space* source = track.spaceAt(code);
    if (!source) return false;
    target.Vtx[static_cast<std::size_t>(to)] = source->Vtx[static_cast<std::size_t>(from)];
    return true;
}

} // namespace

bool ShiftRacingLanes(TrackModel& track, int pitLane)
{
    for (std::size_t p = 1; p < track.StartPositions.size(); ++p)
        if (!renumber(track, track.StartPositions[p])) return false;
    for (Lane& lane : track.Lanes)
        if (isRacingLane(lane) && !shiftLane(track, lane)) return false;

    Lane* pit = track.laneAt(pitLane);
    if (!pit || pit->Spaces.empty()) return false;
    Space& first = pit->Spaces.front();
    Space& last = pit->Spaces.back();
    return renumber(track, first.Adj[0]) && renumber(track, first.Adj[1]) && renumber(track, last.Nxt[0]) &&
           renumber(track, last.Nxt[1]);
}

bool JoinPitLaneEnds(TrackModel& track, int pitLane)
{
    Lane* pit = track.laneAt(pitLane);
    if (!pit || pit->Spaces.empty()) return false;
    const bool atEnd = pitLane > static_cast<int>(track.Lanes.size()) - 1 - 2;
    auto& spaces = pit->Spaces;
    const int k = static_cast<int>(spaces.size()) - 1;
    const int first = makeCode(pitLane, 0);
    const int last = makeCode(pitLane, k);

    // Corners are numbered 1 rear-left, 2 front-left, 3 front-right, 4 rear-right.
    Space& entry = spaces.front();
    if (!joinCorner(track, entry, atEnd ? 4 : 1, entry.Adj[0], atEnd ? 4 : 1)) return false;
    if (!joinCorner(track, entry, atEnd ? 1 : 4, entry.Adj[1], atEnd ? 3 : 2)) return false;
    if (k < 1) return false;
    if (!joinCorner(track, entry, 2, first + 1, 1) || !joinCorner(track, entry, 3, first + 1, 4)) return false;

    Space& exit = spaces.back();
    if (!joinCorner(track, exit, atEnd ? 2 : 3, exit.Nxt[0], atEnd ? 4 : 1)) return false;
    if (!joinCorner(track, exit, atEnd ? 3 : 2, exit.Nxt[1], atEnd ? 3 : 2)) return false;
    return joinCorner(track, exit, 1, last - 1, 2) && joinCorner(track, exit, 4, last - 1, 3);
}

} // namespace tvo
