/*
 * Builds the fixed data that the save tests share: a race with its log rows and stamp, whose
 * written form is compared with a stored file, and a temporary program folder to save into. The
 * folder lives as long as its ProgramFolder object, whose destructor deletes it. The byte helpers
 * read and write in binary mode, so CR LF pairs reach the comparisons unchanged on Windows too.
 */
#include "game/files/GameFileTestKit.h"

#include "support/FixturePaths.h"

#include "track/TrackFileWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>

namespace tvo::test {

RaceState goldenRace()
{
    RaceState race = RaceBuilder(2).laps(2).email().build();
    race.Game.StartDate = 46012.75;
    race.Game.TrapCar = 1;
    race.Game.TrapSpeed = 12.5f;
    race.Game.LeadChange = 2;
    race.Game.Positions = {1, 0};
    // Gives neighbouring positions different values (position 1 holds 0, position 2 holds 1), so a
    // swapped or skipped rule changes the file. FinishNose is set after the loop so that the loop
    // cannot overwrite it.
    for (int position = 1; position < RuleTable::Count; ++position) race.Rules.setAt(position, position - 1);
    race.Rules.set(RuleKey::FinishNose, FinishNoseOfCar);

    Car& a = race.Cars[0];
    a.Lap = 1;
    a.Pos = 12.5f;
    a.Segment = 1;
    a.Stops = 1;
    a.ClsnFlag = true;
    a.Tires = 9;
    a.Speed = 47.5f;
    a.LapLength = {0, 20, 5};
    a.TotalSpeed = {0, 850.25f, 0};
    // Agrees with the fields above: 850.25 over 20 spaces is 42.5125.
    a.AvgSpeed = {0, 42.5125f, 0};
    a.DisplaySpeed = 48.7f;
    a.SpacesPerRound = 6.25f;
    a.PossCollCaused = 1;

    Car& b = race.Cars[1];
    // Puts a comma and a non-ASCII letter into a text line.
    b.TeamName = "Scuderia Café, Ltd";
    b.Lap = 2;
    b.Pos = 30;
    b.EngnFlag = true;
    b.Gear = 3;
    b.Location = 1004;
    b.Status = CarStatus::ExitingPits;
    b.Speed = 0.25f;
    b.LapLength = {0, 22, 9};
    b.TotalSpeed = {0, 1500000, 380};
    b.AvgSpeed = {0, 68.18182f, 42.22222f};
    b.DisplaySpeed = 1.5e8f;
    b.LastRoundPos = 1;
    b.PossCollVictim = 1;
    b.RoundsLed = 3;

    // Position 0 holds car 1 in Positions {1, 0}, so CurrPos and CurrCar name the same car.
    race.CurrPos = 0;
    race.CurrCar = 1;
    race.Results[19] = 0;
    race.Moves = {1004, 1005, 6};
    race.Snapshot.Move = 7;
    race.Snapshot.LaneUsed = {true, false, true, false, false, false};
    race.Snapshot.Lap = 2;
    race.Snapshot.Tires = 9;
    race.Snapshot.Brakes = 5;
    race.Snapshot.Fuel = 5;
    race.Snapshot.Engine = 4;
    race.Snapshot.Gear = 3;
    race.Snapshot.Slipstream = 1;

    race.GameLog.assign({
        {"DRVR 0", "ROLL POSN WAIT", "ROLL POSN 12", "", "DRVR 1", "ROLL POSN 7", "POSN 1 0"},
        {"ROUN 1", "POSN 1 0", "DRVR 1", "SHFT 1", "ROLL STRT 12", "MOVE WAIT", "MOVE 1   2", "DRVR 0",
         "ROLL GEAR WAIT", "MAIL SENT player0@example.org", "ROLL GEAR 3"},
        {"ROUN 2", "POSN 1 0", "DRVR 1", "ROLL GEAR WAIT", "MAIL SENT player1@example.org"},
    });
    // Points at the last step above: index 4 of round 2 is the MAIL SENT entry.
    race.CurrRound = 2;
    race.CurrStep = 4;
    return race;
}

std::vector<GameLogRow> goldenRows()
{
    using T = GameLogEntryType;
    using I = GameLogIcon;
    // The AlwaysShown row that waits for Driver 1 is of the kind rowIsSaved turns down, while the
    // "Still Waiting" comment and the row with quotes and a comma test the text handling.
    return {
        {T::AlwaysShown, I::Circuit, "Test Track", true, GameLogColor::Blue},
        {T::RoundHeader, I::ExpandRound, "Round 1", true, GameLogColor::Black},
        {T::StartRoll, I::RollResult, "     Driver 1 rolls 12", false, GameLogColor::Green},
        {T::DriverComments, I::DriverComment, "     'Driver 0 says \"go, go\"'", false, 0x123456},
        {T::AlwaysShown, I::Waiting, "     Waiting for Driver 1 to roll", false, GameLogColor::Red},
        {T::Comments, I::InfoComment, "     Still Waiting here", false, GameLogColor::Black},
    };
}

// Bytes that end in CR LF give no extra empty line, because the loop stops once start reaches the
// size: "a\r\n" gives one line and "" gives none. A lone LF stays inside its line.
std::vector<std::string> splitLines(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(bytes.substr(start));
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

GameFileStamp goldenStamp() { return GameFileStamp{ProgramVersion{0, 9, 96}}; }

// Compares the whole text, so a call with an argument must be asked for as "ShowCar 1".
bool RecordingGameFileHost::called(const std::string& call) const
{
    return std::ranges::find(calls, call) != calls.end();
}

ProgramFolder::ProgramFolder(const TrackModel& track)
{
    std::random_device seed;
    // The random number keeps test processes that run side by side in separate folders.
    root_ = std::filesystem::temp_directory_path() / ("tvo-gamefile-" + std::to_string(seed()));
    for (const char* folder : {"Games", "Tracks", "Teams", "Classes"}) std::filesystem::create_directories(root_ / folder);
    std::filesystem::copy_file(dataPath("Classes/OpenWheel.cls"), root_ / "Classes" / RaceBuilder::ClassFile);
    writeBytes(root_ / "Tracks" / RaceBuilder::TrackFile, writeTrackFile(track, SaveStamp{"2025-12-21", "18:00:00"}, "1.4.4"));
    writeBytes(root_ / "Teams" / "team0.bmp", "BM");
}

ProgramFolder::~ProgramFolder()
{
    // The error_code overload reports a failure instead of throwing, since an exception leaving a
    // destructor would end the program.
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
}

Paths ProgramFolder::paths() const
{
    return Paths(root_, root_ / "user", [](const std::filesystem::path&) { return true; });
}

// A file that cannot be opened gives an empty string, so callers check for that where it matters.
std::string fileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Replaces existing content. The temporary stream closes at the end of the statement, so a read
// that follows sees the bytes.
void writeBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace tvo::test
