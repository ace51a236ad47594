#include "support/EngineKit.h"
#include "support/FixturePaths.h"
#include "support/RaceDriver.h"
#include "support/ReopenHost.h"

#include "game/files/FatalErrorHook.h"
#include "game/files/GameFileParser.h"
#include "game/files/GameFileReader.h"
#include "platform/Paths.h"
#include "track/ItemReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace tvo::test {
namespace {

namespace fs = std::filesystem;

// The fixture games: a 20-car local race on "Millbrook Park.trk" saved at the first gear
// roll of round 3 and at the move after it. To write them again (say, with a fuller log):
//   TVO_WRITE_FIXTURE_GAMES=tests/fixtures/games build-test/tests/game_engine_tests \
//       --gtest_filter=FixtureGames.*
constexpr const char* GearWaitGame = "round3-roll-gear-wait.tvo";
constexpr const char* MoveWaitGame = "round3-move-wait.tvo";
// Two short local races saved at their results, of three and of two cars.
constexpr const char* Finished3Game = "finished-3-cars.tvo";
constexpr const char* Finished2Game = "finished-2-cars.tvo";

// A folder of this test run's own: other runs of the tests may write theirs at the same time.
fs::path scratchFolder(const std::string& name)
{
    return fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
}

RaceSetup fixtureRace(const fs::path& folder)
{
    RaceSetup setup;
    setup.track = "Millbrook Park.trk";
    setup.cars = 20;
    setup.laps = 1;
    setup.seed = 3;
    setup.preRaceLog = true;
    setup.saves = {{3, "ROLL GEAR WAIT", folder / GearWaitGame}, {3, "MOVE WAIT", folder / MoveWaitGame}};
    return setup;
}

class NoFatalError final : public FatalErrorHook {
public:
    void endAfterFatalError() override { ADD_FAILURE() << "fatal error while opening"; }
};

// Opens the game into an engine on doubles, as the window does, and resumes it.
struct OpenedGame {
    explicit OpenedGame(const fs::path& file)
    {
        ReopenHost host(*kit.engine);
        NoFatalError fatal;
        GameFileReader reader(Paths(dataPath(""), fs::temp_directory_path() / "tvo-fixture-user",
                                    [](const fs::path&) { return false; }),
                              kit.messages, fatal, host);
        result = reader.GameFileOpen(kit.race, file);
    }
    EngineKit kit;
    GameFileOpenResult result = GameFileOpenResult::NotFound;
};

void expectFixtureGames(const fs::path& folder)
{
    struct Case {
        const char* file;
        const char* step;
    };
    for (const Case& c : {Case{GearWaitGame, "ROLL GEAR WAIT"}, Case{MoveWaitGame, "MOVE WAIT"}}) {
        OpenedGame game(folder / c.file);
        ASSERT_EQ(game.result, GameFileOpenResult::Opened) << c.file;
        const RaceState& race = game.kit.race;
        EXPECT_EQ(race.carCount(), 20) << c.file;
        EXPECT_EQ(race.Game.Type, GameType::Local) << c.file;
        EXPECT_EQ(race.Game.Track, "Millbrook Park.trk") << c.file;
        EXPECT_EQ(race.CurrRound, 3) << c.file;
        EXPECT_EQ(game.kit.currentStep(), c.step) << c.file;
        EXPECT_FALSE(race.GameLog.steps(3).empty()) << c.file;
        // The whole log from the pre-race block on, for the log views to fold and filter.
        const std::vector<GameLogRow> rows =
            parseGameFile(readFileBytes(folder / c.file).value_or(""), Game{}, Snapshot{}).rows;
        ASSERT_GT(rows.size(), 400u) << c.file;
        EXPECT_EQ(rows.front().Text, "Round 0 (Pre-Race)") << c.file;
        EXPECT_EQ(std::ranges::count(rows, std::string("Round 3"), &GameLogRow::Text), 1) << c.file;
    }
    OpenedGame moving(folder / MoveWaitGame);
    EXPECT_TRUE(moving.kit.engine->controls().MoveFrameVisible);
    EXPECT_GT(moving.kit.engine->controls().RemainingMove, 0);
}

RaceSetup finishedRace(int cars, const fs::path& file)
{
    RaceSetup setup;
    setup.track = "Kestrel Bay.trk";
    setup.cars = cars;
    setup.laps = 1;
    setup.seed = 5;
    setup.preRaceLog = true;
    setup.saves = {{-1, "SHOW RSLT", file}};
    return setup;
}

void expectFinishedGame(const fs::path& file, int cars)
{
    OpenedGame game(file);
    ASSERT_EQ(game.result, GameFileOpenResult::Opened) << file;
    EXPECT_EQ(game.kit.race.carCount(), cars);
    EXPECT_EQ(game.kit.currentStep(), "SHOW RSLT");
    EXPECT_EQ(std::ranges::count(game.kit.race.Results, EmptyResult), 20 - cars);
}

TEST(FixtureGames, FinishedGamesOpenAtTheirResults)
{
    const char* target = std::getenv("TVO_WRITE_FIXTURE_GAMES");
    const fs::path folder = target ? fs::path(target) : scratchFolder("tvo-finished-games");
    fs::create_directories(folder);
    for (auto [cars, name] : {std::pair{3, Finished3Game}, std::pair{2, Finished2Game}}) {
        const RaceOutcome outcome = playRace(finishedRace(cars, folder / name));
        ASSERT_EQ(outcome.failure, "") << name;
        expectFinishedGame(folder / name, cars);
        expectFinishedGame(fs::path(fixturePath("games")) / name, cars);
    }
    if (!target)
        fs::remove_all(folder);
}

TEST(FixtureGames, CommittedGamesOpenWhereTheyWereSaved)
{
    expectFixtureGames(fixturePath("games"));
}

TEST(FixtureGames, DriverWritesBothSavePoints)
{
    const char* target = std::getenv("TVO_WRITE_FIXTURE_GAMES");
    const fs::path folder = target ? fs::path(target) : scratchFolder("tvo-fixture-games");
    fs::create_directories(folder);
    const RaceOutcome outcome = playRace(fixtureRace(folder));
    ASSERT_EQ(outcome.failure, "");
    EXPECT_EQ(outcome.saved, 2);
    expectFixtureGames(folder);
    if (!target)
        fs::remove_all(folder);
}

} // namespace
} // namespace tvo::test
