#pragma once

#include "game/files/RaceTrackLoader.h"
#include "track/TrackModel.h"

#include <array>
#include <optional>
#include <string>

namespace tvo {

// What the Track Information dialog shows. A loaded track writes only the values it carries;
// the others keep what they held, as labels of a dialog that is never unloaded do. Other parts
// read the track's name and version from here.
struct TrackInfo {
    // Track name, version, author, description, location.
    std::array<std::string, 5> TrackInfoTxt{};
    // Build date, build time, designer version.
    std::array<std::string, 3> Info{"N/A", "N/A", "N/A"};
    // Rainy, changeable, sunny.
    std::array<std::string, 3> WeatherLbl{"1 - ", "8 - ", "13 - 20"};
    std::string LongestStrightLbl;
    std::string NumCornersLbl;
    std::string TotalStopsLbl;

    void apply(const RaceTrackDisplay& display);
    const std::string& trackName() const { return TrackInfoTxt[0]; }
    const std::string& trackVersion() const { return TrackInfoTxt[1]; }
};

// The lane figures of the dialog: the number of racing lanes, the pit lane's length and
// "Lane 1 Length" to "Lane 4 Length" (right to left; a row is hidden when it has no value).
struct LaneLengthRows {
    std::string numberOfLanes;
    std::string pitLane;
    std::array<std::optional<std::string>, 4> lanes{};
};

// Lane k counts from the right: Right is lane 1, then Middle or Mid-Right, Mid-Left, Left.
LaneLengthRows laneLengthRows(const TrackModel& track, int pitLane);

// One corner's values for the Corner Properties dialog, or nothing when k names no corner.
std::optional<std::array<std::string, 4>> cornerProperties(const TrackModel& track, int k);

} // namespace tvo
