#pragma once

#include "track/TrackModel.h"

#include <ctime>
#include <optional>
#include <string>

namespace tvo {

// The date and time texts a save writes into the header (any text without a comma).
struct SaveStamp {
    std::string date;
    std::string time;
    // Local date and time of `when` as "YYYY-MM-DD" and "HH:MM:SS".
    static SaveStamp at(std::time_t when);
};

// "major.minor.revision" of this designer, as line 8 of the header carries it.
std::string designerVersionText();

// The bytes of a track file for `model` in its present lane order: comment block, header
// (with `stamp` and `designerVersion` in place of the model's date, time and version),
// grid, lanes, corners, back colour, polygons. Polygons without vertices are left out;
// texts are repaired so that they read back as one item each.
std::string writeTrackFile(const TrackModel& model, const SaveStamp& stamp, const std::string& designerVersion);

// A message naming the first text of `model` that the file cannot carry even repaired, as
// it would read back as something else: a track name beginning with ";" (a comment), a lane
// name beginning with a number (a space) or named "Corners" (the end of the lanes), a corner
// named "Backcolor" (the end of the corners). Nothing when every text can be written.
std::optional<std::string> textTrackFileCannotCarry(const TrackModel& model);

} // namespace tvo
