#pragma once

#include "game/files/GameLog.h"
#include "game/files/GameLogRow.h"

#include <array>
#include <optional>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tvo {

// The fixed texts and line forms of the game file (".tvo" and Games/autosave.tmp).

inline constexpr int GameFileCommentLines = 123;
// The comment block that opens every game file, each line beginning with ";".
const std::array<std::string_view, GameFileCommentLines>& gameFileComments();

namespace GameFileLabel {
inline constexpr std::string_view Positions = "Game Positions";
inline constexpr std::string_view State = "Game State";
inline constexpr std::string_view Moves = "Moves()";
inline constexpr std::string_view Snapshot = "Snapshot";
inline constexpr std::string_view StepLists = "GameLog Array";
inline constexpr std::string_view LogRows = "GameLog Grid";
} // namespace GameFileLabel

inline constexpr std::string_view TeamLinePrefix = "Team:";
inline constexpr std::string_view DriverLinePrefix = "Driver:";
inline constexpr std::string_view VersionLinePrefix = "Version ";
inline constexpr std::string_view AutosaveFileName = "autosave.tmp";
inline constexpr std::string_view MailSentPrefix = "MAIL SENT";

// The recorded steps a save keeps: pending "WAIT" steps are dropped, except the very last
// step of the game and a wait directly before the round's closing "MAIL" step; empty steps
// are dropped unless last. Rounds are not separated (each after round 0 starts with "ROUN").
std::vector<std::string> stepsToSave(const GameLog& log);
// The same steps handed to `use` one by one, without copies.
void forEachStepToSave(const GameLog& log, const std::function<void(const std::string&)>& use);

// The game-log rows a save keeps: every row but the pending waiting line (the resumed
// step writes it anew).
bool rowIsSaved(const GameLogRow& row);

// One row line in CP1252: entry type, icon, bold flag (-1 or 0), text colour, and the
// text in double quotes; no blanks. CR and LF are dropped from the text.
std::string formatRowLine(const GameLogRow& row);
// The same line appended to `out`.
void appendRowLine(std::string& out, const GameLogRow& row);
// The same line written at `out`, which has room for rowLineBound(row) bytes; returns the end.
std::size_t rowLineBound(const GameLogRow& row);
char* writeRowLine(char* out, const GameLogRow& row);
// Reads a row line: four comma-separated numbers, then the text between the first and the
// last double quote, so that commas and quotes inside the text survive. A number that
// cannot be read keeps the row's default; an unknown entry type shows always, an unknown
// icon shows none.
GameLogRow parseRowLine(std::string_view line);

// The major, minor and revision digits of a version line: the single characters at its
// 9th, 11th and 13th place ("Version 0.9.96" gives 0, 9, 9); a missing or non-digit
// character counts 0.
std::array<int, 3> versionDigits(std::string_view versionLine);

// The start date's text line: an OLE Automation date as "YYYY-MM-DD HH:MM:SS" (never read back).
std::string generalDateText(double oleDate);

// True when the last twelve characters of `path` are exactly "autosave.tmp".
bool isAutosavePath(std::string_view path);

} // namespace tvo
