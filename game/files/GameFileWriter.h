#pragma once

#include "game/files/GameFileFormat.h"
#include "game/files/GameLogRow.h"
#include "platform/AtomicFile.h"
#include "platform/Version.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tvo {

class GameFileSaveHost;
struct RaceState;

// What a save writes besides the race: the program version and the start date's text.
struct GameFileStamp {
    ProgramVersion version = gameVersion;
    std::function<std::string(double)> dateText = generalDateText;
};

// The bytes of the game file of a race: the comment block, version, game settings, rules,
// cars, running order, state, moves, snapshot, the saved steps and the saved log rows.
// CP1252 with CR LF; numbers never depend on the locale. Changes nothing.
std::string writeGameFile(const RaceState& race, const std::vector<GameLogRow>& rows, const GameFileStamp& stamp = {});

// Writes the game file at `path` atomically: a failed save leaves the previous file as it
// was and changes nothing in the window (the game stays unsaved); the caller reports it.
// After a save the game counts as saved unless the path ends in "autosave.tmp", and the
// recent games and the caption are refreshed.
SaveResult GameFileSave(const std::filesystem::path& path, const RaceState& race, const std::vector<GameLogRow>& rows,
                        GameFileSaveHost& host, const GameFileStamp& stamp = {});

inline constexpr const char* GameFileSaveFailedTitle = "Save Game Failed";
// The text of the box a caller shows for a save the user asked for that failed.
std::string gameFileSaveFailedText(const std::filesystem::path& path, const std::string& reason);

} // namespace tvo
