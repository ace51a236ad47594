#pragma once

#include "game/files/Car.h"
#include "game/files/Game.h"
#include "game/files/GameLog.h"
#include "game/files/GameLogRow.h"
#include "game/files/RuleTable.h"
#include "game/files/Snapshot.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tvo {

// A car as the file gives it. Wear points that could not be read take the race class's
// template once the class is loaded.
struct GameFileCar {
    Car car;
    // Tires, Brakes, Fuel, Body, Engine, RoadHold.
    std::array<bool, 6> wearRead{};
};

// Everything a game file holds, read into a temporary before any of the current game is
// touched. A value that cannot be read keeps what the parse started from.
struct GameFileContents {
    std::string versionLine;
    Game game;
    std::string trackVersion; // the track version the game was created with
    RuleTable rules;
    std::vector<GameFileCar> cars;
    int CurrPos = 0;
    int CurrCar = 0;
    std::array<int, 20> Results{}; // 20 = MaxCars
    std::vector<int> Moves;
    tvo::Snapshot Snapshot;
    std::vector<GameLog::Steps> rounds;
    std::vector<GameLogRow> rows;
    // Set when reading stopped at a structural fault (too many cars, a race length
    // outside 0..3); the rest was not read.
    std::string stopReason;
};

// Reads the bytes of a game file. `base` gives the values a field keeps when its line is
// missing or unreadable: the current game's settings and snapshot after the reset. Steps
// beginning with "MAIL SENT" are dropped; a trailing row with an empty text is dropped.
GameFileContents parseGameFile(std::string_view bytes, const Game& base, const Snapshot& baseSnapshot);

// Why the contents cannot be a game, or empty when they can: at most 20 cars and at least
// one, at least one step, a race length of 0 to 3 laps, pit boxes 0 to 9, a running order that holds every
// car once, current position and car, results and trap car naming cars, and race class
// and track names that are plain file names.
std::string gameFileDamage(const GameFileContents& contents);

} // namespace tvo
