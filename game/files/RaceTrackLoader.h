#pragma once

#include "game/files/ScrollRange.h"
#include "track/TrackFileParser.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>

namespace tvo {

class FatalErrorHook;
class MessageBoxPort;
struct RaceState;

inline constexpr const char* TrackFileMissingTitle = "Critical Error - Track File Missing";
inline constexpr const char* TrackFileRefusedTitle = "Track File Damaged";

std::string trackFileMissingText(const std::string& track);
std::string trackFileRefusedText(const std::string& track, const std::string& problem);

// What the game window shows of a loaded track. Each value is set only when the load got as
// far as the step that writes it, so the window leaves the others as they were.
struct RaceTrackDisplay {
    // Track Information: name, version, author, description, location.
    std::array<std::optional<std::string>, 5> TrackInfoTxt;
    // Build date, build time, designer version.
    std::array<std::optional<std::string>, 3> TrackInfo;
    // Rainy, changeable and sunny ranges of the twenty-sided weather roll.
    std::array<std::optional<std::string>, 3> WeatherLbl;
    std::optional<std::string> LongestStrightLbl;
    std::optional<std::string> NumCornersLbl;
    std::optional<std::string> TotalStopsLbl;
    // Back colour of the track view and of the move and die frames, and the frames' text colour.
    std::optional<int> BackColor;
    std::optional<int> FrameForeColor;
    std::optional<ScrollRange> DrawAreaHScroll;
    std::optional<ScrollRange> DrawAreaVScroll;
};

// The world rectangle the track covers, always including the origin.
struct TrackExtents {
    float MinX = 0.0f;
    float MinY = 0.0f;
    float MaxX = 0.0f;
    float MaxY = 0.0f;
};

struct RaceTrackLoad {
    enum class Status {
        Loaded,     // read to the end, finish setting and pit joins applied
        Stopped,    // ended early; what was read stays, the later steps were not done
        Missing,    // the file could not be opened
        Refused,    // not raceable: no pit or garage lane, an empty racing lane, a lane too long
    };
    Status status = Status::Loaded;
    std::string problem;
    TrackParseResult parse;
    RaceTrackDisplay display;
    TrackExtents extents;
    int longestStraight = 0;
    int numCorners = 0;
    int totalStops = 0;
    bool loaded() const { return status == Status::Loaded; }
};

// The race game's track reader. It fills the race's track model, PitLane, GarageLane and
// Game.TrackVersion from a track file on the shared parse, shifts the racing lanes for the
// finish setting "Entire Car" (Rules FinishNose 0), joins the pit lane's ends to the track
// and returns what the window shows. It changes no window itself.
class RaceTrackLoader {
public:
    RaceTrackLoader(MessageBoxPort& boxes, FatalErrorHook& fatal);

    // A file that cannot be opened shows "Critical Error - Track File Missing" naming
    // Game.Track and ends the program through the fatal hook; a track that cannot be raced
    // on is refused with a message. The caller starts or opens no game unless it loaded.
    RaceTrackLoad LoadRaceTrack(RaceState& race, const std::filesystem::path& path);

    // The same reading without messages, from the file's bytes.
    static RaceTrackLoad readRaceTrack(RaceState& race, std::string cp1252Bytes);

private:
    MessageBoxPort& boxes_;
    FatalErrorHook& fatal_;
};

// The number of start positions of a track file that hold a space (New Game allows as many
// players); 0 for a file that cannot be read.
int ReadStartPositionCount(const std::filesystem::path& path);

} // namespace tvo
