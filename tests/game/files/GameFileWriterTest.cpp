/*
 * Checks the text of a saved game and the effects of saving it. The first tests write the shared
 * golden race in memory and compare bytes or single lines, then table tests pin which log steps
 * and log rows reach the file. The GameFileSaveTest cases write to a real temporary folder and
 * read the recorded window calls to see what a good, an automatic and a failed save tell the
 * window.
 */
#include "game/files/GameFileTestKit.h"

#include "support/FixturePaths.h"

#include "game/files/GameFileFormat.h"
#include "game/files/GameFileWriter.h"
#include "track/NumberFormat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <locale>

namespace tvo {
namespace {

using test::fileBytes;
using test::goldenRace;
using test::goldenRows;
using test::goldenStamp;
using test::splitLines;

TEST(GameFileWriter, WritesTheGoldenFileByteForByte)
{
    const std::string expected = fileBytes(test::fixturePath("games/golden-email.tvo"));
    // An unreadable fixture reads as an empty string, so this stops the test with a clear cause
    // before the comparison.
    ASSERT_FALSE(expected.empty());
    const std::string written = writeGameFile(goldenRace(), goldenRows(), goldenStamp());
    EXPECT_EQ(written, expected);
    const auto lines = splitLines(written);
    ASSERT_GT(lines.size(), 124u);
    EXPECT_EQ(lines[51], ";    Car.Color(0) (Wing)");
    EXPECT_EQ(lines[122], ";");
    EXPECT_EQ(lines[123], "Version 0.9.96");
}

// Number formatting can follow the C++ global locale or the C locale, so the test sets both to a
// decimal comma and expects the same golden bytes.
TEST(GameFileWriter, CommaDecimalLocaleStillWritesPoints)
{
    struct CommaPoint : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // The new locale owns the facet and deletes it with its last copy, so the bare new needs no
    // delete.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
    // Copied into a string because a later setlocale call may overwrite the buffer that the
    // returned pointer names.
    const std::string previousC = std::setlocale(LC_ALL, nullptr);
    // Machines without a comma-decimal C locale still check the C++ one.
    std::setlocale(LC_ALL, "de_DE.UTF-8") || std::setlocale(LC_ALL, "de_DE");
    const std::string written = writeGameFile(goldenRace(), goldenRows(), goldenStamp());
    // Both locales go back before the expectation, so a mismatch cannot leave the comma setting to
    // later tests.
    std::setlocale(LC_ALL, previousC.c_str());
    std::locale::global(previous);
    EXPECT_EQ(written, fileBytes(test::fixturePath("games/golden-email.tvo")));
}

TEST(GameFileWriter, LocalOneLapGameHasNoMailLinesAndOneLapGroup)
{
    RaceState race = test::RaceBuilder(2).laps(1).build();
    const auto lines = splitLines(writeGameFile(race, {}));
    const auto driver = std::ranges::find(lines, "Driver:Driver 0");
    ASSERT_NE(driver, lines.end());
    EXPECT_EQ(*(driver + 1), "driver0.bmp");
    EXPECT_EQ(*(driver + 2), formatWhole(race.Cars[0].Color[0]));
    const auto team0 = std::ranges::find(lines, "Team:Team 0");
    const auto team1 = std::ranges::find(lines, "Team:Team 1");
    // Names and pictures 4, colours to lap 4, Pos 1, sixteen whole numbers, Speed 1, one lap
    // group 3, two speeds and four counts.
    EXPECT_EQ(team1 - team0, 4 + 4 + 1 + 16 + 1 + 3 + 2 + 4);
}

TEST(GameFileWriter, KeepsOnlyTheStepsThatResumeNeeds)
{
    struct Case {
        std::vector<GameLog::Steps> rounds;
        std::vector<std::string> saved;
    };
    // A WAIT step stays while it is the last step of the log, or when the MAIL SENT after it ends
    // its round, even if a new round follows. It goes once its roll, a later step or a new round
    // comes after it. An empty step stays at the end of the log and goes when another step follows
    // it. The saved steps form one flat list across the rounds.
    const std::vector<Case> cases{
        {{{"DRVR 0", "ROLL POSN WAIT"}}, {"DRVR 0", "ROLL POSN WAIT"}},
        {{{"DRVR 0", "ROLL POSN WAIT", "ROLL POSN 4"}}, {"DRVR 0", "ROLL POSN 4"}},
        {{{"DRVR 0", "ROLL POSN WAIT"}, {"ROUN 1"}}, {"DRVR 0", "ROUN 1"}},
        {{{"ROUN 1", "ROLL GEAR WAIT", "MAIL SENT a@b"}}, {"ROUN 1", "ROLL GEAR WAIT", "MAIL SENT a@b"}},
        {{{"ROLL GEAR WAIT", "MAIL SENT a@b"}, {"ROUN 1"}}, {"ROLL GEAR WAIT", "MAIL SENT a@b", "ROUN 1"}},
        {{{"ROLL GEAR WAIT", "MAIL SENT a@b", "SHFT 2"}}, {"MAIL SENT a@b", "SHFT 2"}},
        {{{"DRVR 0", "", "SHFT 1"}}, {"DRVR 0", "SHFT 1"}},
        {{{"DRVR 0", ""}}, {"DRVR 0", ""}},
        {{{}}, {}},
    };
    for (const Case& c : cases) {
        GameLog log;
        log.assign(c.rounds);
        EXPECT_EQ(stepsToSave(log), c.saved) << c.saved.size();
    }
}

TEST(GameFileWriter, SkipsOnlyThePendingWaitingLine)
{
    using T = GameLogEntryType;
    struct Case {
        T type;
        std::string text;
        bool saved;
    };
    // A row is left out when it is AlwaysShown and its text, after leading spaces, starts with
    // "Waiting for" in this exact case. "Waiting" alone, "Still Waiting for" or another entry type
    // keeps the row.
    for (const Case& c : std::vector<Case>{{T::AlwaysShown, "Waiting for Driver 1", false},
                                           {T::AlwaysShown, "          Waiting for Driver 1 to roll", false},
                                           {T::AlwaysShown, "          Waiting", true},
                                           {T::AlwaysShown, "  Still Waiting for you", true},
                                           {T::AlwaysShown, "", true},
                                           {T::AlwaysShown, "waiting for (lower case)", true},
                                           {T::CurrentDriver, "Waiting for Godot", true},
                                           {T::DriverComments, "     Waiting Wanda: hello", true}}) {
        GameLogRow row;
        row.EntryType = c.type;
        row.Text = c.text;
        EXPECT_EQ(rowIsSaved(row), c.saved) << c.text;
    }
}

TEST(GameFileWriter, NumberLinesHaveTheirSignPlace)
{
    // A number that is not negative has a space where the minus would stand, and a space follows
    // the digits in both cases.
    EXPECT_EQ(formatWhole(0), " 0 ");
    EXPECT_EQ(formatWhole(-1), "-1 ");
    // The date counts days from 1899-12-30 and the fraction is the time of day: 0.75 of 24 hours
    // is 18:00.
    EXPECT_EQ(generalDateText(46012.75), "2025-12-21 18:00:00");
    EXPECT_EQ(generalDateText(0), "1899-12-30 00:00:00");
}

// GoogleTest builds a new fixture for each test, so folder, recorded calls and race start fresh.
class GameFileSaveTest : public ::testing::Test {
protected:
    test::ProgramFolder folder{test::TrackBuilder::threeLane().build()};
    test::RecordingGameFileHost host;
    RaceState race = goldenRace();
};

TEST_F(GameFileSaveTest, SaveMarksTheGameSavedAndRefreshes)
{
    const auto path = folder.games() / "race.tvo";
    ASSERT_TRUE(GameFileSave(path, race, goldenRows(), host, goldenStamp()));
    EXPECT_EQ(fileBytes(path), writeGameFile(race, goldenRows(), goldenStamp()));
    // Compares the whole list, so an extra call or another order fails too.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"clearUnsaved", "LoadRecentGames", "RefreshCaption"}));
}

// The file name autosave.tmp makes the save skip clearUnsaved, while the other two calls still
// come. The name is matched by case, so Autosave.tmp is an ordinary path.
TEST_F(GameFileSaveTest, AutosaveLeavesTheUnsavedStateAlone)
{
    ASSERT_TRUE(GameFileSave(folder.games() / "autosave.tmp", race, {}, host));
    EXPECT_EQ(host.calls, (std::vector<std::string>{"LoadRecentGames", "RefreshCaption"}));
    EXPECT_FALSE(isAutosavePath("Games/Autosave.tmp"));
}

TEST_F(GameFileSaveTest, FailedSaveKeepsThePreviousFileAndTheUnsavedState)
{
    const auto path = folder.games() / "race.tvo";
    test::writeBytes(path, "previous");
    // A read-only file cannot be saved over, so this save fails at the very same path.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    const SaveResult result = GameFileSave(path, race, {}, host);
    EXPECT_FALSE(result);
    EXPECT_FALSE(result.error.empty());
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(fileBytes(path), "previous");
    // A second cause of failure: the folder "missing" was not created. The call list must still be
    // empty after both attempts.
    EXPECT_FALSE(GameFileSave(folder.games() / "missing" / "race.tvo", race, {}, host));
    EXPECT_TRUE(host.calls.empty());
}

} // namespace
} // namespace tvo
