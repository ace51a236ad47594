// Save and open of a finished 20-car, 3-lap race: about 150 rounds of steps and log rows.
#include "game/files/FatalErrorHook.h"
#include "game/files/GameFileHost.h"
#include "game/files/GameFileReader.h"
#include "game/files/GameFileWriter.h"
#include "game/files/RaceState.h"
#include "platform/AtomicFile.h"
#include "platform/MessageBox.h"
#include "support/QuietGameFileHost.h"
#include "support/RaceBuilder.h"
#include "support/TrackBuilder.h"
#include "track/TrackFileWriter.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace tvo {
namespace {

// The POSN step below spells out cars 0 to 19, so it has to change together with this number.
constexpr int Cars = 20;
constexpr int Rounds = 150;

class QuietHost final : public test::QuietGameFileHost {
public:
    std::string localEMail() const override { return "player0@example.org"; }
    // The rows arrive by value; using their count keeps the hand-over from being optimised away.
    void setGameLogRows(std::vector<GameLogRow> rows) override { benchmark::DoNotOptimize(rows.size()); }
};

class NoBoxes final : public MessageBoxPort {
public:
    // Answers at once, so no dialog can halt a timed run.
    int MsgBox(const std::string&, int, const std::string&) override { return vbOK; }
};

class NoFatal final : public FatalErrorHook {
public:
    void endAfterFatalError() override {}
};

// Builds the step log and the displayed rows side by side. Each round adds 2 + 20 * 5 = 102 steps
// and 1 + 20 * 4 = 81 rows, so 150 rounds give 12,150 rows.
struct FinishedRace {
    RaceState race = test::RaceBuilder(Cars).laps(3).email().build();
    std::vector<GameLogRow> rows;

    FinishedRace()
    {
        // Entry 0 holds the steps before the first round, so round r sits at index r and the log
        // ends up with 151 entries.
        std::vector<GameLog::Steps> rounds(1);
        for (int c = 0; c < Cars; ++c) rounds[0].insert(rounds[0].end(), {"DRVR " + std::to_string(c), "ROLL POSN 11"});
        for (int r = 1; r <= Rounds; ++r) {
            GameLog::Steps steps{"ROUN " + std::to_string(r), "POSN 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19"};
            rows.push_back({GameLogEntryType::RoundHeader, GameLogIcon::CollapseRound, "Round " + std::to_string(r), true});
            for (int c = 0; c < Cars; ++c) {
                steps.insert(steps.end(), {"DRVR " + std::to_string(c), "SHFT 4", "ROLL GEAR 9",
                                           "MOVE 1001   1002   1003   2004   2005   2006   2007   2008   2009",
                                           "WEAR BRAK"});
                const std::string driver = "Driver " + std::to_string(c);
                rows.push_back({GameLogEntryType::CurrentDriver, GameLogIcon::Driver, "     " + driver, false});
                rows.push_back({GameLogEntryType::MovementRoll, GameLogIcon::Gear4Die, "          " + driver + " rolls 9"});
                rows.push_back({GameLogEntryType::MovementAmounts, GameLogIcon::Distance, "          Moves 9 spaces"});
                rows.push_back({GameLogEntryType::Comments, GameLogIcon::InfoComment,
                                "          'What a move, that was something!'", false, GameLogColor::Blue});
            }
            rounds.push_back(std::move(steps));
        }
        // Added after the loop, so only round 150 has it, as its 103rd step.
        rounds.back().push_back("SHOW RSLT");
        // The log must be assigned before stepCount is asked below; assign takes over the vector,
        // so rounds is not used afterwards.
        race.GameLog.assign(std::move(rounds));
        race.CurrRound = Rounds;
        // Step indexes start at 0: with 103 steps in the last round this is 102, the SHOW RSLT
        // step.
        race.CurrStep = race.GameLog.stepCount(Rounds) - 1;
        for (int c = 0; c < Cars; ++c) race.Results[c] = c;
    }
};

// A temporary game folder that lives as long as the object. It must outlive every reader or save
// that uses its paths.
struct Folder {
    std::filesystem::path root;
    Folder()
    {
        std::random_device seed;
        // The random number keeps two runs at the same time from sharing, and deleting, one
        // folder.
        root = std::filesystem::temp_directory_path() / ("tvo-gamefile-bench-" + std::to_string(seed()));
        for (const char* f : {"Games", "Tracks", "Teams", "Classes"}) std::filesystem::create_directories(root / f);
        // Stored under the file name that RaceBuilder uses, whatever the source is called, so that
        // the race's class can be found.
        std::filesystem::copy_file(std::string(TVO_DATA_DIR) + "/Classes/OpenWheel.cls",
                                   root / "Classes" / test::RaceBuilder::ClassFile);
        // The stream is a temporary, so the track file is flushed and closed at the end of this
        // statement. Binary mode leaves the line ends as the writer made them.
        std::ofstream(root / "Tracks" / test::RaceBuilder::TrackFile, std::ios::binary)
            << writeTrackFile(test::TrackBuilder::threeLane().build(), SaveStamp{"2025-12-21", "18:00:00"}, "1.4.4");
    }
    ~Folder()
    {
        // The error_code overload reports a failed removal here instead of throwing out of a
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    Paths paths() const { return Paths(root, root / "user", [](const std::filesystem::path&) { return true; }); }
};

void BM_GameFileSave(benchmark::State& state)
{
    const FinishedRace game;
    const Folder folder;
    QuietHost host;
    for (auto _ : state) {
        const SaveResult saved = GameFileSave(folder.root / "Games" / "race.tvo", game.race, game.rows, host);
        if (!saved) state.SkipWithError(saved.error.c_str());
    }
    // Read after the loop, when the file from the last save is in place; every iteration writes to
    // the same path.
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(folder.root / "Games" / "race.tvo"));
}
BENCHMARK(BM_GameFileSave)->Unit(benchmark::kMillisecond);

// The floor of a save: the same bytes written atomically, without producing them.
void BM_WriteFileAtomicallyFloor(benchmark::State& state)
{
    const FinishedRace game;
    const Folder folder;
    // Made once outside the loop, so that only the writing is timed. Subtracting this run from the
    // save shows what producing the bytes and the rest of GameFileSave cost.
    const std::string bytes = writeGameFile(game.race, game.rows);
    for (auto _ : state) {
        const SaveResult saved = writeFileAtomically(folder.root / "Games" / "race.tvo", bytes);
        if (!saved) state.SkipWithError(saved.error.c_str());
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_WriteFileAtomicallyFloor)->Unit(benchmark::kMillisecond);

// The bytes alone, without the file system.
void BM_GameFileBytes(benchmark::State& state)
{
    const FinishedRace game;
    for (auto _ : state) benchmark::DoNotOptimize(writeGameFile(game.race, game.rows).size());
}
BENCHMARK(BM_GameFileBytes)->Unit(benchmark::kMillisecond);

void BM_GameFileOpen(benchmark::State& state)
{
    const FinishedRace game;
    const Folder folder;
    QuietHost host;
    NoBoxes boxes;
    NoFatal fatal;
    const auto path = folder.root / "Games" / "race.tvo";
    // The file to open comes from the same writer, untimed, before the reader is used.
    GameFileSave(path, game.race, game.rows, host);
    GameFileReader reader(folder.paths(), boxes, fatal, host);
    for (auto _ : state) {
        // A new race each time, so nothing from the previous open carries over; its construction
        // is part of the measured time.
        RaceState race;
        // Without this check an open that gave up early would pass for a fast one.
        if (reader.GameFileOpen(race, path) != GameFileOpenResult::Opened) state.SkipWithError("not opened");
        benchmark::DoNotOptimize(race.CurrStep);
    }
}
BENCHMARK(BM_GameFileOpen)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tvo
