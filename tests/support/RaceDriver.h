#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tvo {
struct GameLogRow;
}

namespace tvo::test {

// A game file the race writes on its way: when it first stands at `step` in `round` with no
// pause running and no move half plotted, after the save point before it was written.
struct SavePoint {
    int round = 0; // -1: any round

    std::string step;
    std::filesystem::path file;
};

// One whole race played by seeded random players.
struct RaceSetup {
    std::string track = "Kestrel Bay.trk"; // in data/Tracks
    int cars = 4;                          // 2 to 20
    int laps = 1;                          // 1 to 3
    bool rules = true;                     // the default rules, or every optional rule off
    std::uint64_t seed = 1;
    // Checks that writing and reading the game file keeps the race, every this many
    // actions (0: never).
    int roundTripEvery = 0;
    // After this many actions (0: never) the game is saved, opened into a second engine
    // through the game file reader, and both play on with the same players and dice; the
    // reopened game must take exactly the same steps.
    int reopenAt = 0;
    // Written in order, each with every log row of the race so far; the race ends after
    // the last one (without results).
    std::vector<SavePoint> saves;
    // Rolls show their faces on the die timer, fired by hand; while the die rolls every
    // player operation is tried once and must change nothing.
    bool dieAnimation = false;
    // The log opens with the pre-race block of a new game (started on 26 December 2026,
    // 7 pm), as the New Game builder writes it.
    bool preRaceLog = false;
    // Given every game-log row as it is written, the pre-race block included.
    std::function<void(const GameLogRow&)> rowSink;
    // A track file read in place of data/Tracks/<track>; the game names it by its file name.
    std::filesystem::path trackFile;
    // The finish setting "Entire Car" (the racing lanes start one space further on) in place
    // of "Nose of Car".
    bool entireCarFinish = false;
};

struct RaceOutcome {
    bool finished = false;      // the race reached "SHOW RSLT"
    std::string failure;        // the first broken rule, empty when none
    int actions = 0;            // player actions and timer firings
    int rounds = 0;
    bool reopened = false;      // the game was reopened and played on in step
    int saved = 0;              // save points written
    std::array<int, 20> results{};
    std::vector<std::vector<std::string>> steps; // every round's recorded steps
    int logRows = 0;                             // game-log rows written
    std::uint64_t logDigest = 0;                 // of every row's fields, in order
};

// What the soak checks beside the rules of the race: nothing more, the game file written
// and read back every 97 actions, or the game saved once and reopened into a second engine.
enum class SoakCheck { None, RoundTrips, Reopen };

// The soak's race for a seed: either sample track, 2 to 20 cars, 1 to 3 laps, rules on or
// off, and for Reopen a point of saving that depends on the seed.
RaceSetup soakRace(std::uint64_t seed, SoakCheck check);

// The track the race reads and the name its game files carry.
std::filesystem::path trackPathOf(const RaceSetup& setup);
std::string trackNameOf(const RaceSetup& setup);

// Plays a race from the grid rolls to the results through the engine's public operations
// only, as players at the machine would: choosing an allowed gear, rolling, plotting among
// the enabled move buttons, spending brake points, stepping back and resetting now and
// then, answering every question, accepting, and ending each roll pause. After every
// action it checks that the race can go on (a wait, a running pause or the results), that
// no car is filed twice, that no wear counter is below 0 and that every car stands on a
// space or is out of the race. A track that does not load fails the race before its start.
RaceOutcome playRace(const RaceSetup& setup);

} // namespace tvo::test
