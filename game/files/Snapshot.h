#pragma once

#include <array>
#include <cstddef>

namespace tvo {

// The file keeps six lane flags whatever the track has.
inline constexpr int SnapshotFileLanes = 6;

// The current car at the start of its move: the move is plotted against it and a reset of
// the move restores it. Tires and Brakes are working copies spent while plotting.
struct Snapshot {
    int Move = 0;                  // the movement roll
    // Lanes already used on the current straight; six whatever the track has, as in the file.
    std::array<bool, SnapshotFileLanes> LaneUsed{};
    int Segment = 0;
    int Stops = 0;
    int Lap = 0;
    int Clsn = 0;                  // possible collisions still to resolve
    int Tires = 0;
    int Brakes = 0;
    int Fuel = 0;
    int Engine = 0;
    int Gear = 0;
    int Slipstream = 0;            // 1 when a slipstream was taken this move

    // Lanes outside the six count as unused, so a lane code from a file cannot index past them.
    bool laneUsed(int lane) const
    {
        return lane >= 0 && static_cast<std::size_t>(lane) < LaneUsed.size() && LaneUsed[lane];
    }
    void setLaneUsed(int lane, bool used)
    {
        if (lane >= 0 && static_cast<std::size_t>(lane) < LaneUsed.size())
            LaneUsed[lane] = used;
    }
    void clearLanes() { LaneUsed.fill(false); }

    bool operator==(const Snapshot&) const = default;
};

} // namespace tvo
