#pragma once

#include "game/files/Car.h"
#include "game/files/GameLogRow.h"
#include "game/files/RaceState.h"
#include "game/files/RuleTable.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace tvo {

// Formats the race start (an OLE Automation date) in the user's regional settings.
struct StartDateFormat {
    std::function<std::string(double)> LongDate; // the long date format
    std::function<std::string(double)> Time;     // "hh:mm:ss" on the 12-hour clock with AM/PM
};

// What the pre-race block records of a newly built race.
struct PreRaceInfo {
    double StartDate = 0;
    int VersionMajor = 0;
    int VersionMinor = 0;
    int VersionRevision = 0;
    int GameType = 0;             // 0 Local, 1 E-Mail
    int Laps = 0;                 // 0 qualifying, 1 to 3
    std::string TrackName;        // the loaded track's name
    std::string TrackFile;        // the track file name of the game
    std::string TrackVersion;
    RuleTable Rules;              // the race's rules, the finish rule included
    std::span<const Car> Cars;    // in car order
};

// The block's record of a built race with its track loaded, this program's version included.
// The cars are viewed, not copied: the race must outlive the record.
PreRaceInfo preRaceInfoOf(const RaceState& race);

// The rows that open every new game: the bold round 0 header, then how the race was set
// up (start, version, type, length, circuit, active rules with their ranges, finish rule,
// teams, drivers and, in an e-mail game, their addresses).
std::vector<GameLogRow> round0LogRows(const PreRaceInfo& info, const StartDateFormat& format);

// The game log operations the block needs.
class Round0LogTarget {
public:
    virtual ~Round0LogTarget() = default;
    // Empties the log and leaves one empty row for the round 0 header.
    virtual void clearToOneRow() = 0;
    virtual void WriteToGameLog(const GameLogRow& row) = 0;
};

// Replaces the game log with the pre-race block.
void WriteRound0Log(const PreRaceInfo& info, const StartDateFormat& format, Round0LogTarget& log);

} // namespace tvo
