#pragma once

#include "track/TrackModel.h"

#include <array>
#include <string>

namespace tvo {

// The values of the designer's Track Information dialog: the header texts the user edits,
// the build facts of the last save and the lane and corner figures of the open track.
struct TrackInfoForm {
    // Track name, version, author, description, location.
    std::array<std::string, 5> TrackInfoTxt{};
    // Build date, build time, designer version.
    std::array<std::string, 3> TrackInfo{};
    // Rainy maximum, changeable maximum.
    std::array<std::string, 2> WeatherTxt{};
    // Racing lanes, pit lane length, "Lane 1 Length" to "Lane 4 Length".
    std::array<std::string, 6> LaneInfoLbl{};
    // Which of the rows "Lane 1 Length" to "Lane 4 Length" show their caption: one per lane from the third.
    std::array<bool, 4> laneRowShown{};
    std::string NumCornersLbl;
    std::string TotalStopsLbl;
};

// The form for the track: its header and the figures counted from its lanes and corners.
TrackInfoForm trackInfoForm(const TrackModel& track);

// The middle and last weather labels that follow the rainy and changeable boxes.
std::string changeableRangeLabel(const std::string& rainyMax);
std::string sunnyRangeLabel(const std::string& changeableMax);

// The header the form's boxes give, with each text reduced to what the track file carries.
TrackHeader acceptedHeader(const TrackInfoForm& form, const TrackHeader& old);

} // namespace tvo
