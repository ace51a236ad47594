/*
 * Fills the Track Information form from a track and turns the edited form back into a header.
 * Counts and sums are worked out from the lanes and corners each time the form is built. On the
 * way back the texts pass through TextFileWriter's item rules and are converted to UTF-8.
 */
#include "designer/editor/TrackInfoForm.h"

#include "platform/Cp1252.h"
#include "track/TextFileWriter.h"

#include <charconv>
#include <cstdlib>
#include <numeric>

namespace tvo {
namespace {

// The row of "Lane 1 Length" to "Lane 4 Length" a lane name fills, -1 for none.
int laneRow(const std::string& name, bool hasMidLeft)
{
    if (name == "Right") return 0;
    if (name == "Middle" || name == "Mid-Right") return 1;
    if (name == "Mid-Left") return 2;
    // Without a Mid-Left lane Left moves up to row 2, so a three-lane track fills rows 0 to 2 with
    // no gap.
    if (name == "Left") return hasMidLeft ? 3 : 2;
    return -1;
}

void fillLaneRows(const TrackModel& track, TrackInfoForm& form)
{
    const auto& lanes = track.Lanes;
    bool hasMidLeft = false;
    // Needs a pass of its own, since the row of Left depends on a lane that may come later in the
    // list.
    for (const auto& lane : lanes) hasMidLeft = hasMidLeft || lane.Name == "Mid-Left";
    for (std::size_t i = 0; i < lanes.size(); ++i) {
        const int row = laneRow(lanes[i].Name, hasMidLeft);
        // The first two labels hold the racing lane count and the pit length, so row 0 goes to
        // label 2.
        if (row >= 0) form.LaneInfoLbl[2 + row] = std::to_string(lanes[i].Spaces.size());
    }
    // Lane i shows the caption of the (i - 1)th statistics row, as the dialog numbers them.
    for (std::size_t k = 0; k < form.laneRowShown.size(); ++k) form.laneRowShown[k] = k + 2 < lanes.size();
}

// Searches from the end, so the last lane named Pit counts if there are several.
std::string pitLength(const TrackModel& track)
{
    for (auto lane = track.Lanes.rbegin(); lane != track.Lanes.rend(); ++lane)
        if (lane->Name == "Pit") return std::to_string(lane->Spaces.size());
    return "0";
}

// The number at the start of a text, 0 when there is none, plus one, in its shortest form.
std::string nextNumber(const std::string& text)
{
    // A text of 7 gives 8, and an empty one gives 1.
    const double value = std::strtod(text.c_str(), nullptr) + 1.0;
    char buffer[32];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

// Cuts the first and last characters, the enclosing quotes, off the quoted item.
std::string quotedText(const std::string& text)
{
    const std::string item = TextFileWriter::quotedItem(text);
    return cp1252ToUtf8(std::string_view(item).substr(1, item.size() - 2));
}

std::string plainText(const std::string& text)
{
    return cp1252ToUtf8(TextFileWriter::unquotedItem(text));
}

} // namespace

TrackInfoForm trackInfoForm(const TrackModel& track)
{
    const TrackHeader& h = track.Header;
    TrackInfoForm form;
    form.TrackInfoTxt = {h.TrackName, h.Version, h.Author, h.Description, h.TrackLocation};
    form.TrackInfo = {h.BuildDate, h.BuildTime, h.DesignerVersion};
    form.WeatherTxt = {h.RainyMax, h.ChangeableMax};
    // The cast comes before the subtraction, so a track with fewer than two lanes gives a negative
    // number and not a huge unsigned one.
    form.LaneInfoLbl[0] = std::to_string(static_cast<int>(track.Lanes.size()) - 2);
    form.LaneInfoLbl[1] = pitLength(track);
    fillLaneRows(track, form);
    form.NumCornersLbl = std::to_string(track.Corners.size());
    form.TotalStopsLbl = std::to_string(std::accumulate(track.Corners.begin(), track.Corners.end(), 0,
        [](int sum, const Corner& c) { return sum + c.Stops; }));
    return form;
}

std::string changeableRangeLabel(const std::string& rainyMax) { return nextNumber(rainyMax) + " - "; }

// A changeable maximum of 15 gives "16 - 20".
std::string sunnyRangeLabel(const std::string& changeableMax) { return nextNumber(changeableMax) + " - 20"; }

TrackHeader acceptedHeader(const TrackInfoForm& form, const TrackHeader& old)
{
    // Starting from the old header keeps the fields the user cannot edit, such as the build date
    // and designer version.
    TrackHeader h = old;
    h.TrackName = quotedText(form.TrackInfoTxt[0]);
    h.Version = plainText(form.TrackInfoTxt[1]);
    h.Author = quotedText(form.TrackInfoTxt[2]);
    h.Description = quotedText(form.TrackInfoTxt[3]);
    h.TrackLocation = quotedText(form.TrackInfoTxt[4]);
    h.RainyMax = plainText(form.WeatherTxt[0]);
    h.ChangeableMax = plainText(form.WeatherTxt[1]);
    return h;
}

} // namespace tvo
