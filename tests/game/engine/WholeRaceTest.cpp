#include "support/FixturePaths.h"
#include "support/RaceDriver.h"
#include "track/ItemReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace tvo::test {
namespace {

// Whole races from the grid to the results, played by seeded random players.
TEST(WholeRace, SeededRacesRunCleanToTheResults)
{
    const RaceSetup races[] = {
        {"Kestrel Bay.trk", 2, 1, true, 1, 25},   {"Millbrook Park.trk", 3, 1, false, 2, 25},
        {"Kestrel Bay.trk", 6, 2, true, 3, 40},   {"Millbrook Park.trk", 5, 3, true, 4, 60},
        {"Kestrel Bay.trk", 20, 1, true, 5, 150}, {"Millbrook Park.trk", 20, 1, false, 6, 150},
        {"Kestrel Bay.trk", 10, 3, false, 7, 0},  {"Millbrook Park.trk", 12, 2, true, 8, 0},
    };
    for (const RaceSetup& setup : races) {
        const RaceOutcome outcome = playRace(setup);
        EXPECT_TRUE(outcome.finished) << setup.track << " " << setup.cars << " cars: " << outcome.failure;
        EXPECT_EQ(outcome.failure, "") << setup.track << " " << setup.cars << " cars";
        int filed = 0;
        for (int car : outcome.results)
            filed += car >= 0;
        EXPECT_EQ(filed, setup.cars) << setup.track << " seed " << setup.seed;
        // Without the optional rules nothing can retire a car: all finish, filed from the top.
        if (!setup.rules)
            for (int slot = 0; slot < setup.cars; ++slot)
                EXPECT_GE(outcome.results[static_cast<std::size_t>(slot)], 0) << setup.track << " slot " << slot;
    }
}

// A race reads its track from a file of any name, also when it is reopened from its game
// file; a track file that does not load ends the race before its start.
TEST(WholeRace, ATrackFileIsRacedUnderItsOwnNameOrFailsTheRace)
{
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) /
                                         ("race-track-file-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string bytes = readFileBytes(dataPath("Tracks/Kestrel Bay.trk")).value_or("");
    const auto write = [&](const std::string& name, const std::string& content) {
        std::ofstream(folder / name, std::ios::binary) << content;
        return folder / name;
    };
    RaceSetup byName;
    byName.cars = 3;
    byName.seed = 9;
    RaceSetup byFile = byName;
    byFile.trackFile = write("Copied Bay.trk", bytes);
    byFile.reopenAt = 30;
    EXPECT_EQ(trackNameOf(byFile), "Copied Bay.trk");
    const RaceOutcome named = playRace(byName);
    const RaceOutcome copied = playRace(byFile);
    EXPECT_TRUE(copied.finished && copied.reopened) << copied.failure;
    EXPECT_EQ(copied.steps, named.steps);

    const struct {
        const char* name;
        std::string content;
    } broken[] = {{"Half Bay.trk", bytes.substr(0, bytes.size() / 2)}, {"Empty Bay.trk", ""}};
    for (const auto& track : broken) {
        RaceSetup setup = byName;
        setup.trackFile = write(track.name, track.content);
        const RaceOutcome outcome = playRace(setup);
        EXPECT_FALSE(outcome.finished) << track.name;
        EXPECT_EQ(outcome.actions, 0) << track.name;
        EXPECT_NE(outcome.failure.find("did not load"), std::string::npos) << track.name << ": " << outcome.failure;
    }
    RaceSetup missing = byName;
    missing.trackFile = folder / "Nowhere.trk";
    EXPECT_NE(playRace(missing).failure.find("Nowhere.trk did not load"), std::string::npos);
    std::filesystem::remove_all(folder);
}

// Under "Entire Car" the racing lanes start one space further on, so the same players move
// over other space numbers, and still reach the results.
TEST(WholeRace, TheEntireCarFinishIsRacedToTheResults)
{
    RaceSetup nose;
    nose.cars = 4;
    nose.seed = 12;
    RaceSetup entire = nose;
    entire.entireCarFinish = true;
    const RaceOutcome a = playRace(nose);
    const RaceOutcome b = playRace(entire);
    EXPECT_TRUE(b.finished && b.failure.empty()) << b.failure;
    ASSERT_GT(a.steps.size(), 1u);
    ASSERT_GT(b.steps.size(), 1u);
    EXPECT_NE(a.steps[1], b.steps[1]);
}

// A game saved and opened again at any moment goes on exactly as the one that was saved.
TEST(WholeRace, AReopenedGamePlaysOnIdentically)
{
    int reopened = 0;
    for (int seed = 11; seed <= 22; ++seed) {
        for (int reopenAt : {3, 17, 41, 60}) {
            RaceSetup setup;
            setup.track = seed % 2 ? "Kestrel Bay.trk" : "Millbrook Park.trk";
            setup.cars = 2 + seed % 5;
            setup.laps = 1 + seed % 3;
            setup.rules = seed % 4 != 0;
            setup.seed = static_cast<std::uint64_t>(seed);
            setup.reopenAt = reopenAt + seed;
            const RaceOutcome outcome = playRace(setup);
            EXPECT_TRUE(outcome.finished) << "seed " << seed << " reopened at " << setup.reopenAt << ": "
                                          << outcome.failure;
            reopened += outcome.reopened;
        }
    }
    EXPECT_EQ(reopened, 48);
}

// The rolling die changes nothing but what is seen: a race played with the faces shown one
// per tick of the die timer records the same steps and log rows as one without.
TEST(WholeRace, TheDieAnimationRecordsTheSameRace)
{
    const RaceSetup races[] = {
        {"Kestrel Bay.trk", 20, 1, true, 3, 0},  // the computer rolls for other cars; full grid
        {"Millbrook Park.trk", 6, 2, true, 4, 0},
        {"Kestrel Bay.trk", 4, 1, false, 5, 0},
    };
    for (RaceSetup setup : races) {
        const RaceOutcome still = playRace(setup);
        setup.dieAnimation = true;
        const RaceOutcome rolling = playRace(setup);
        EXPECT_TRUE(rolling.finished) << "seed " << setup.seed << ": " << rolling.failure;
        EXPECT_EQ(rolling.failure, "") << "seed " << setup.seed;
        EXPECT_EQ(rolling.actions, still.actions) << "seed " << setup.seed;
        EXPECT_EQ(rolling.steps, still.steps) << "seed " << setup.seed;
        EXPECT_EQ(rolling.logRows, still.logRows) << "seed " << setup.seed;
        EXPECT_EQ(rolling.logDigest, still.logDigest) << "seed " << setup.seed;
        EXPECT_EQ(rolling.results, still.results) << "seed " << setup.seed;
    }
}

// The soak's reopened races over a block of seeds, among them seeds whose grid rolls
// once came out otherwise after reopening.
class ReopenedSoak : public ::testing::TestWithParam<int> {};

TEST_P(ReopenedSoak, EveryRacePlaysOnIdenticallyToTheResults)
{
    constexpr int SeedsPerBlock = 50;
    const int first = 5640 + GetParam() * SeedsPerBlock;
    for (int seed = first; seed < first + SeedsPerBlock; ++seed) {
        const RaceOutcome outcome = playRace(soakRace(static_cast<std::uint64_t>(seed), SoakCheck::Reopen));
        EXPECT_TRUE(outcome.finished && outcome.failure.empty()) << "seed " << seed << ": " << outcome.failure;
    }
}

INSTANTIATE_TEST_SUITE_P(SeedBlocks, ReopenedSoak, ::testing::Range(0, 4));

} // namespace
} // namespace tvo::test
