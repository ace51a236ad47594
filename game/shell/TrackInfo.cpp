/*
 * Turns track data into the texts the track information shows. apply lays a display's texts over
 * those already held, laneLengthRows sorts the lanes by name into fixed rows, and cornerProperties
 * gives the texts for one corner.
 */
#include "game/shell/TrackInfo.h"

namespace tvo {

namespace {

// An absent entry keeps the text already there, so a display may replace just some of them.
template <std::size_t N>
void applyEach(std::array<std::string, N>& to, const std::array<std::optional<std::string>, N>& from)
{
    for (std::size_t i = 0; i < N; ++i)
        if (from[i])
            to[i] = *from[i];
}

void applyOne(std::string& to, const std::optional<std::string>& from)
{
    if (from)
        to = *from;
}

// A lane's length is its number of spaces.
std::string spaceCount(const Lane& lane) { return std::to_string(lane.Spaces.size()); }

// The row a racing lane shows in, from the right; -1 for a lane of another name.
int laneRow(const std::string& name, bool fourLanes)
{
    if (name == "Right")
        return 0;
    if (name == "Middle" || name == "Mid-Right")
        return 1;
    if (name == "Mid-Left")
        return 2;
    // The leftmost lane takes the row after its neighbour: row 3 when a Mid-Left lane fills row 2,
    // otherwise row 2.
    if (name == "Left")
        return fourLanes ? 3 : 2;
    return -1;
}

} // namespace

void TrackInfo::apply(const RaceTrackDisplay& display)
{
    applyEach(TrackInfoTxt, display.TrackInfoTxt);
    applyEach(Info, display.TrackInfo);
    applyEach(WeatherLbl, display.WeatherLbl);
    applyOne(LongestStrightLbl, display.LongestStrightLbl);
    applyOne(NumCornersLbl, display.NumCornersLbl);
    applyOne(TotalStopsLbl, display.TotalStopsLbl);
}

LaneLengthRows laneLengthRows(const TrackModel& track, int pitLane)
{
    LaneLengthRows rows;
    // Two entries are left out of the count, so five give "3 (plus Pit Lane)". The cast comes
    // first because an unsigned size below 2 would wrap round.
    rows.numberOfLanes = std::to_string(static_cast<int>(track.Lanes.size()) - 2) + " (plus Pit Lane)";
    if (const Lane* pit = track.laneAt(pitLane))
        rows.pitLane = spaceCount(*pit);
    // This must be known before the loop, since the Left lane may come before Mid-Left in the
    // list.
    const bool fourLanes = track.lastLaneNamed("Mid-Left") >= 0;
    for (const Lane& lane : track.Lanes) {
        // A lane named Pit replaces the length found through the index. Lanes with other unknown
        // names get row -1 and are skipped.
        if (lane.Name == "Pit")
            rows.pitLane = spaceCount(lane);
        else if (const int row = laneRow(lane.Name, fourLanes); row >= 0)
            rows.lanes[static_cast<std::size_t>(row)] = spaceCount(lane);
    }
    return rows;
}

// k counts from 0, and an index outside the corners gives no value. The texts come in the order
// name, stops, long, short.
std::optional<std::array<std::string, 4>> cornerProperties(const TrackModel& track, int k)
{
    if (k < 0 || k >= static_cast<int>(track.Corners.size()))
        return std::nullopt;
    const Corner& corner = track.Corners[static_cast<std::size_t>(k)];
    return std::array<std::string, 4>{corner.Name, std::to_string(corner.Stops), std::to_string(corner.Long),
                                      std::to_string(corner.Short)};
}

} // namespace tvo
