#pragma once

#include "game/files/GameFileHost.h"
#include "game/files/GameFileParser.h"
#include "platform/Paths.h"
#include "platform/Version.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace tvo {

class FatalErrorHook;
class MessageBoxPort;
class RaceWindowReset;
struct RaceState;

inline constexpr const char* GameFileNotFoundTitle = "Game File Not Found";
inline constexpr const char* GameFileDamagedTitle = "Game File Damaged";
inline constexpr const char* VersionWarningTitle = "Version Warning";

std::string gameFileNotFoundText(const std::string& path);
std::string gameFileDamagedText(const std::string& path, const std::string& problem);

// The version warning a file's version digits call for against the program's version:
// style 16 for a newer major version, 48 for a newer minor version or revision of the same
// major version, 0 for none. Only the first digit of each part is in the file.
int versionWarningStyle(const std::array<int, 3>& fileDigits, const ProgramVersion& program);
std::string versionWarningText(int style);
std::string trackVersionWarningText(const std::string& track);

enum class GameFileOpenResult {
    Opened,
    NotFound,     // the file could not be read; the current game is kept
    Damaged,      // refused with "Game File Damaged"; the current game is kept
    ClassRefused, // the race class is missing (the program ends) or damaged; current game kept
    TrackRefused, // the track is missing (the program ends) or cannot be raced on; current game kept
};

// Opens game files. The file is read and checked, and its race class and track loaded,
// before anything of the current game changes; only a game that can be played replaces
// it. Then the window is brought up to the game through the host, and the last recorded
// step is executed again.
class GameFileReader {
public:
    GameFileReader(Paths paths, MessageBoxPort& boxes, FatalErrorHook& fatal, GameFileHost& host,
                   RaceWindowReset* windowReset = nullptr, ProgramVersion version = gameVersion);

    // The caller has set CurrentGameFile to `path`; the reader does not change it.
    GameFileOpenResult GameFileOpen(RaceState& race, const std::filesystem::path& path);
    // The same for a file whose bytes the caller has read; `path` names it in the messages.
    GameFileOpenResult GameFileOpen(RaceState& race, const std::filesystem::path& path, std::string_view bytes);

private:
    void warnVersion(const std::string& versionLine);
    void warnTrackVersion(const std::string& gameTrackVersion, const std::string& trackVersion,
                          const std::string& track);
    void commit(RaceState& race, RaceState& scratch, GameFileContents& contents);
    void bringUpWindow(const RaceState& race);
    void askLocalEMail(const RaceState& race);

    Paths paths_;
    MessageBoxPort& boxes_;
    FatalErrorHook& fatal_;
    GameFileHost& host_;
    RaceWindowReset* windowReset_;
    ProgramVersion version_;
};

} // namespace tvo
