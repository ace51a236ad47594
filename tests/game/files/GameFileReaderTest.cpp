/*
 * Checks that a saved game comes back as the same race, and that a file which cannot be used
 * leaves the current race alone. The tests take the golden file or a race written by
 * writeGameFile, change a line or a field, and pass the bytes to the fixture's open, which stores
 * them and runs GameFileOpen on the shared race. The host double records what the reader asks of
 * the screen, in order, and keeps the log rows it is handed. Writing the race again with the same
 * stamp turns a comparison of whole games into a comparison of text.
 */
#include "game/files/GameFileTestKit.h"

#include "support/FixturePaths.h"

#include "game/files/GameFileReader.h"
#include "game/files/GameFileWriter.h"
#include "platform/ScriptedMessageBox.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tvo {
namespace {

using test::fileBytes;
using test::goldenRace;
using test::goldenRows;
using test::goldenStamp;
using test::splitLines;
using test::writeBytes;

// The last line gets its line end too, and an empty list gives an empty file.
std::string joinLines(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const auto& line : lines) bytes += line + "\r\n";
    return bytes;
}

std::string goldenBytes() { return fileBytes(test::fixturePath("games/golden-email.tvo")); }

// The race without its mailing records, as the reader rebuilds it.
RaceState raceWithoutMail()
{
    // Taking steps out shortens the rounds, so CurrStep is set again, after the new rounds are
    // assigned, to the last step of the current round. The old index could lie past the end.
    RaceState race = goldenRace();
    std::vector<GameLog::Steps> rounds = race.GameLog.rounds();
    for (auto& steps : rounds) std::erase_if(steps, [](const std::string& s) { return s.starts_with("MAIL SENT"); });
    race.GameLog.assign(rounds);
    race.CurrStep = race.GameLog.stepCount(race.CurrRound) - 1;
    return race;
}

// Members are built in the order they are declared, so the folder, boxes, fatal hook and host must
// stay above the reader that is given them.
class GameFileReaderTest : public ::testing::Test {
protected:
    GameFileOpenResult open(const std::string& bytes, const std::string& name = "game.tvo")
    {
        const auto path = folder.games() / name;
        writeBytes(path, bytes);
        return reader.GameFileOpen(race, path);
    }
    // Uses the rows the reader handed to the host, so rows lost on opening are missing from this
    // text as well.
    std::string saved() const { return writeGameFile(race, host.rows, goldenStamp()); }

    test::ProgramFolder folder{test::TrackBuilder::threeLane().build()};
    ScriptedMessageBox boxes;
    test::CountingFatalHook fatal;
    test::RecordingGameFileHost host;
    GameFileReader reader{folder.paths(), boxes, fatal, host, nullptr, ProgramVersion{0, 9, 96}};
    RaceState race;
};

TEST_F(GameFileReaderTest, SaveOpenSaveIsIdenticalButForTheDateLine)
{
    RaceState original = raceWithoutMail();
    original.Game.StartDate = 46012.123456789; // not a single-precision value
    const std::string first = writeGameFile(original, goldenRows(), goldenStamp());
    host.local = "player1@example.org";
    ASSERT_EQ(open(first), GameFileOpenResult::Opened);
    auto a = splitLines(first);
    auto b = splitLines(saved());
    ASSERT_EQ(a.size(), b.size());
    // Both saves carry the same stamp, so this line can differ only through the race's own start
    // date. Single precision moves in steps of 1/256 near 46012, which makes 46012.125 the closest
    // value to the date set above. The line is taken out of both lists before the rest is
    // compared.
    EXPECT_NE(a[124], b[124]);
    a.erase(a.begin() + 124);
    b.erase(b.begin() + 124);
    EXPECT_EQ(a, b);
    EXPECT_TRUE(boxes.calls().empty());
}

TEST_F(GameFileReaderTest, AllSixLaneFlagsSurviveOpenAndSaveOnATrackOfFewerLanes)
{
    RaceState original = raceWithoutMail();
    // Lanes count from 0, so this is the sixth flag, while the folder's track has three lanes. A
    // reader that stopped at the track's lane count would lose it.
    original.Snapshot.setLaneUsed(5, true);
    host.local = "player1@example.org";
    ASSERT_EQ(open(writeGameFile(original, {}, goldenStamp())), GameFileOpenResult::Opened);
    ASSERT_LT(race.Track.Lanes.size(), 6u);
    EXPECT_EQ(race.Snapshot, original.Snapshot);
    EXPECT_EQ(saved(), writeGameFile(original, host.rows, goldenStamp()));
}

TEST_F(GameFileReaderTest, GoldenFileOpensAndResumesWithoutItsMailingRecords)
{
    // The address differs from the one in the file by its capitals and still has to be recognised
    // as the player of car 1.
    host.local = "PLAYER1@example.org";
    ASSERT_EQ(open(goldenBytes()), GameFileOpenResult::Opened);
    EXPECT_EQ(saved(), writeGameFile(raceWithoutMail(), host.rows, goldenStamp()));
    EXPECT_EQ(race.GameLog.step(race.CurrRound, race.CurrStep), "ROLL GEAR WAIT");
    EXPECT_EQ(race.Cars[1].TeamName, "Scuderia Café, Ltd");
    EXPECT_EQ(host.rows[3].Text, "     'Driver 0 says \"go, go\"'");
    EXPECT_EQ(race.Game.PitColor[1], race.Cars[1].Color[0]);
    EXPECT_EQ(race.Game.PitColor[5], FreePitColor);
    // The whole list is compared, so an added, dropped or moved call fails here. Resuming the last
    // step comes at the end, when the class, track, rows and car are already shown.
    EXPECT_EQ(host.calls, (std::vector<std::string>{
                              "showRaceClass", "showTrackDisplay", "setCarPictures", "setGameLogRows", "clearUnsaved",
                              "LoadRecentGames", "enableTrackInfo", "setSendMailEnabled 0", "showTrackView 0",
                              "CenterOnCar 1", "FillStartGridGrid", "showGameInfo", "ShowCar 1", "resumeLastStep"}));
}

TEST_F(GameFileReaderTest, AsksForTheLocalAddressOnlyWhenNoCarHasIt)
{
    // Neither car has this address, so the reader offers the addresses of both cars and goes on as
    // the player chosen on the next line.
    host.local = "someone@else.org";
    host.chosen = "player0@example.org";
    host.openOptions = {false, true, true};
    ASSERT_EQ(open(goldenBytes()), GameFileOpenResult::Opened);
    EXPECT_EQ(host.offered, (std::vector<std::string>{"player0@example.org", "player1@example.org"}));
    // The current car 1 plays elsewhere now: the game can be mailed to it.
    EXPECT_TRUE(host.called("setSendMailEnabled 1"));
    EXPECT_TRUE(host.called("showTrackView 1"));
    EXPECT_TRUE(host.called("startCarBlink"));
}

TEST_F(GameFileReaderTest, PicturesAreFoundInTeamsOrLeftToTheStockPicture)
{
    RaceState game = goldenRace();
    // This path leads to a file that exists in the program folder, but outside Teams. It has to
    // end like the empty name below: no picture is passed on, and the stock one stays.
    game.Cars[1].TeamPicture = "../Classes/Test.cls";
    game.Cars[1].DriverPicture = "";
    ASSERT_EQ(open(writeGameFile(game, {})), GameFileOpenResult::Opened);
    ASSERT_EQ(host.pictures.size(), 2u);
    EXPECT_EQ(host.pictures[0].team, folder.root() / "Teams" / "team0.bmp");
    EXPECT_FALSE(host.pictures[0].driver);
    EXPECT_FALSE(host.pictures[1].team);
    EXPECT_FALSE(host.pictures[1].driver);
}

TEST_F(GameFileReaderTest, MoveWaitRestoresTheSpacesStillToMove)
{
    RaceState game = raceWithoutMail();
    // CurrStep already points at the last step of the round, so this replaces the step at which
    // the opened game resumes.
    game.GameLog.setStep(2, game.CurrStep, "MOVE WAIT");
    game.Moves = {1004, 1005, 1006, 1007};
    ASSERT_EQ(open(writeGameFile(game, {})), GameFileOpenResult::Opened);
    EXPECT_TRUE(host.called("RestoreDieLabel 4"));
}

TEST_F(GameFileReaderTest, MoveWaitCountsTheBrakePointsSpentInTheMove)
{
    RaceState game = raceWithoutMail();
    game.GameLog.setStep(2, game.CurrStep, "MOVE WAIT");
    // The roll loses two in the result below: one for the step from 1004 to 1005 and one for the
    // brake point. The first entry is therefore the space the car started from and does not count
    // as moved.
    game.Moves = {1004, 1005};
    // One brake point spent before the space was plotted took a space off the roll.
    game.Snapshot.Brakes = game.Cars[static_cast<std::size_t>(game.CurrCar)].Brakes - 1;
    ASSERT_EQ(open(writeGameFile(game, {})), GameFileOpenResult::Opened);
    EXPECT_TRUE(host.called("RestoreDieLabel " + std::to_string(game.Snapshot.Move - 2)));
}

TEST_F(GameFileReaderTest, FileCutInsideTheStepListsResumesTheLastStepRead)
{
    auto lines = splitLines(goldenBytes());
    const auto cut = std::ranges::find(lines, "MOVE 1   2");
    // Everything behind this step of round 1 goes, including the log rows, which is why the host
    // ends up with none. Round and step are then those of the last line that was read.
    lines.erase(cut + 1, lines.end());
    ASSERT_EQ(open(joinLines(lines)), GameFileOpenResult::Opened);
    EXPECT_EQ(race.CurrRound, 1);
    EXPECT_EQ(race.GameLog.step(1, race.CurrStep), "MOVE 1   2");
    EXPECT_TRUE(host.rows.empty());
    EXPECT_EQ(host.calls.back(), "resumeLastStep");
}

// A save cannot write a CR inside a step, so none is read: the game opened is the game its
// save holds, also where a CR hid the label that ends the steps.
TEST_F(GameFileReaderTest, CarriageReturnsInsideStepLinesAreDropped)
{
    auto lines = splitLines(goldenBytes());
    auto cut = std::ranges::find(lines, "MOVE 1   2");
    lines.erase(cut + 1, lines.end());
    lines.back() = "MOVE 1\r   2";
    // With its CR dropped, the first line is the label that ends the steps and the second is a log
    // row. If the CR were kept, both would count as steps and no row would arrive.
    lines.insert(lines.end(), {"\rGameLog Grid", "0,0,0,0,\"after the steps\""});
    ASSERT_EQ(open(joinLines(lines)), GameFileOpenResult::Opened);
    EXPECT_EQ(race.GameLog.step(1, race.CurrStep), "MOVE 1   2");
    ASSERT_EQ(host.rows.size(), 1u);
    EXPECT_EQ(host.rows[0].Text, "after the steps");
}

TEST_F(GameFileReaderTest, UnreadableWearPointsTakeTheClassTemplate)
{
    auto lines = splitLines(goldenBytes());
    const auto team = std::ranges::find(lines, "Team:Team 0");
    *(team + 15) = " 99999 "; // Tires: too large for its field
    ASSERT_EQ(open(joinLines(lines)), GameFileOpenResult::Opened);
    // The fallback works field by field: the tires take the value of template 2, while the brakes
    // keep the 5 from the file.
    EXPECT_EQ(race.Cars[0].Tires, race.RaceClass.ClassCar[2].Tires);
    EXPECT_EQ(race.Cars[0].Brakes, 5);
}

TEST(GameFileVersion, WarningsFollowTheFirstDigitOfEachPart)
{
    const ProgramVersion program{0, 9, 96};
    struct Case {
        const char* line;
        int style;
    };
    // A file's part counts by its first digit, the program's part in full: "0.10.0" gives 0, 1, 0,
    // and 1 is below 9, so nothing is shown. A line without digits gives no warning either.
    for (const Case& c : std::vector<Case>{{"Version 0.9.96", 0},
                                            {"Version 1.0.0", 16},
                                            {"Version 0.9.97", 0}, // compared as 9 against 96
                                            {"Version 0.10.0", 0},
                                            {"Version 0.A.0", 0},
                                            {"Version", 0}})
        EXPECT_EQ(versionWarningStyle(versionDigits(c.line), program), c.style) << c.line;
    EXPECT_EQ(versionWarningStyle({0, 9, 7}, ProgramVersion{0, 9, 6}), 48);
    EXPECT_EQ(versionWarningStyle({0, 9, 0}, ProgramVersion{1, 0, 0}), 0);
    EXPECT_EQ(versionWarningStyle({1, 2, 0}, ProgramVersion{1, 1, 9}), 48);
}

TEST_F(GameFileReaderTest, NewerFileWarnsAndStillOpens)
{
    auto lines = splitLines(goldenBytes());
    lines[123] = "Version 2.0.0";
    boxes.expect(VersionWarningTitle, vbOK);
    host.local = "player1@example.org";
    EXPECT_EQ(open(joinLines(lines)), GameFileOpenResult::Opened);
    EXPECT_EQ(boxes.calls()[0].style, 16);
}

TEST_F(GameFileReaderTest, NewerTrackVersionWarnsAndStillOpens)
{
    // The race keeps the version written in the game file, and the warning names the track file
    // concerned.
    auto lines = splitLines(goldenBytes());
    lines[130] = "1.5";
    boxes.expect(VersionWarningTitle, vbOK);
    host.local = "player1@example.org";
    EXPECT_EQ(open(joinLines(lines)), GameFileOpenResult::Opened);
    EXPECT_EQ(race.Game.TrackVersion, "1.5");
    EXPECT_NE(boxes.calls()[0].prompt.find("Test.trk"), std::string::npos);
}

// Damaged and hostile files are refused whole: the game on the screen stays as it was.
TEST_F(GameFileReaderTest, DamagedFilesAreRefusedAndTheCurrentGameStays)
{
    race = goldenRace();
    // This text stands for the whole race. Stamp and rows are the same each time it is written, so
    // a difference after a refused file can only come from a changed race.
    const std::string before = writeGameFile(race, {}, goldenStamp());
    const auto golden = splitLines(goldenBytes());
    // Gives the index of the first line equal to the label in the undamaged file. A case that
    // changes the number of lines has to allow for that itself.
    const auto at = [&](std::string_view label) {
        return static_cast<std::size_t>(std::ranges::find(golden, label) - golden.begin());
    };
    // Car 1's block is found through its driver line, which is the third of the block, hence the
    // "- 2". The game has cars 0 and 1 only, so an order naming car 2 or a current position of 2
    // is out of range.
    std::vector<std::pair<std::string, std::function<void(std::vector<std::string>&)>>> cases{
        {"laps 4", [&](auto& l) { l[128] = " 4 "; }},
        {"laps 30000", [&](auto& l) { l[128] = " 30000 "; }},
        {"class path", [&](auto& l) { l[127] = "../../etc/passwd"; }},
        {"track path", [&](auto& l) { l[129] = "/etc/passwd"; }},
        {"pit box 10", [&](auto& l) { l[(at("Driver:Driver 1") - 2) + 7] = " 10 "; }},
        {"order repeats", [&](auto& l) { l[at("Game Positions") + 1] = " 0 "; }},
        {"order names car 2", [&](auto& l) { l[at("Game Positions") + 1] = " 2 "; }},
        {"current position", [&](auto& l) { l[at("Game State") + 1] = " 2 "; }},
        {"current car", [&](auto& l) { l[at("Game State") + 2] = "-1 "; }},
        {"result", [&](auto& l) { l[at("Game State") + 3] = " 7 "; }},
        {"no cars", [&](auto& l) { l.erase(l.begin() + at("Team:Team 0"), l.begin() + at("Game Positions")); }},
        {"21 cars",
         [&](auto& l) {
             // Nineteen copies of the first car and the two cars already there make 21, one more
             // than a full grid. The copies go in where car 1 begins, and that index stays usable
             // because the lines in front of it do not move.
             std::vector<std::string> car(l.begin() + at("Team:Team 0"), l.begin() + (at("Driver:Driver 1") - 2));
             for (int k = 0; k < 19; ++k) l.insert(l.begin() + (at("Driver:Driver 1") - 2), car.begin(), car.end());
         }},
        {"cut in the cars", [&](auto& l) { l.resize((at("Driver:Driver 1") - 2) + 3); }},
        {"cut in the first car", [&](auto& l) { l.resize(at("Team:Team 0") + 12); }},
        {"no steps", [&](auto& l) { l.erase(l.begin() + at("GameLog Array") + 1, l.begin() + at("GameLog Grid")); }},
        {"empty", [&](auto& l) { l.clear(); }},
        {"not a game", [&](auto& l) { l = {"\x01\x02\xff binary", "\"", ",,,,", std::string(5000, ',')}; }},
    };
    for (auto& [name, damage] : cases) {
        auto lines = golden;
        damage(lines);
        boxes.expect(GameFileDamagedTitle, vbOK);
        EXPECT_EQ(open(joinLines(lines)), GameFileOpenResult::Damaged) << name;
        EXPECT_EQ(writeGameFile(race, {}, goldenStamp()), before) << name;
    }
    // Each refusal showed its one expected box. Nothing was asked of the host and no fatal end was
    // called, so the refusals came before any change to the screen.
    EXPECT_TRUE(boxes.done());
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(fatal.ends, 0);
}

TEST_F(GameFileReaderTest, MissingFileKeepsTheCurrentGame)
{
    race = goldenRace();
    boxes.expect(GameFileNotFoundTitle, vbOK);
    // The reader is called directly, since the fixture's open would create the file first.
    const auto path = folder.games() / "nowhere.tvo";
    EXPECT_EQ(reader.GameFileOpen(race, path), GameFileOpenResult::NotFound);
    EXPECT_EQ(boxes.calls()[0].prompt, gameFileNotFoundText(path.string()));
    EXPECT_EQ(race.Cars.size(), 2u);
}

TEST_F(GameFileReaderTest, MissingClassOrTrackIsFatalAndTouchesNothing)
{
    race = goldenRace();
    // The track goes first, while the class is still there, to reach the track refusal. With both
    // gone the class is the one reported, so it is looked up before the track.
    std::filesystem::remove(folder.root() / "Tracks" / test::RaceBuilder::TrackFile);
    boxes.expect("Critical Error - Track File Missing", vbOK);
    EXPECT_EQ(open(goldenBytes()), GameFileOpenResult::TrackRefused);
    std::filesystem::remove(folder.root() / "Classes" / test::RaceBuilder::ClassFile);
    boxes.expect("Critical Error - Classfile Missing", vbOK);
    EXPECT_EQ(open(goldenBytes()), GameFileOpenResult::ClassRefused);
    EXPECT_EQ(fatal.ends, 2);
    EXPECT_EQ(race.Cars.size(), 2u);
    EXPECT_EQ(race.Track.Lanes.size(), goldenRace().Track.Lanes.size());
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(GameFileReaderTest, ClassAndTrackNamesOfAnotherLetterCaseFindTheirFiles)
{
    RaceState game = raceWithoutMail();
    game.Game.Class = "TEST.CLS";
    game.Game.Track = "test.trk";
    host.local = "player1@example.org";
    ASSERT_EQ(open(writeGameFile(game, {})), GameFileOpenResult::Opened);
    // The file is found despite its other spelling, but the race keeps the name as the game file
    // wrote it.
    EXPECT_EQ(race.Game.Class, "TEST.CLS");
    EXPECT_EQ(race.Track.Lanes.size(), goldenRace().Track.Lanes.size());
    EXPECT_EQ(fatal.ends, 0);
}

TEST(GameFileRows, RowLinesKeepCommasAndQuotesInTheirText)
{
    // The first four commas separate the numbers and the rest is text. Only the outer quotes are
    // taken off, so the commas and quotes inside survive; -1 reads as bold.
    const GameLogRow row = parseRowLine("4,13,-1,255,\"     A, \"B\" and C\"");
    EXPECT_EQ(row.EntryType, GameLogEntryType::OvertakingAnnouncements);
    EXPECT_EQ(row.IconNumber, GameLogIcon::Team);
    EXPECT_TRUE(row.CellFontBold);
    EXPECT_EQ(row.CellForeColor, 255u);
    EXPECT_EQ(row.Text, "     A, \"B\" and C");
    EXPECT_EQ(formatRowLine(row), "4,13,-1,255,\"     A, \"B\" and C\"");
    // 77 and 500 name no known type or icon, so the row falls back to defaults but keeps both
    // numbers for writing. The "x" and the number too large for a colour are read as 0, and the
    // missing quote is added on writing.
    const GameLogRow odd = parseRowLine("77,500,x,99999999999,\"unclosed");
    EXPECT_EQ(odd.EntryType, GameLogEntryType::AlwaysShown);
    EXPECT_EQ(odd.IconNumber, GameLogIcon::None);
    EXPECT_EQ(odd.Text, "unclosed");
    // Shown as a row of every filter without a picture, written back as it was read.
    EXPECT_EQ(formatRowLine(odd), "77,500,0,0,\"unclosed\"");
    EXPECT_EQ(formatRowLine(parseRowLine(" 3x , 7.5 ,0,0,\"t\"")), "3x,7.5,0,0,\"t\"");
    EXPECT_EQ(parseRowLine("1,0,0,0,plain text").Text, "plain text");
}

// The longest numbers, kept texts and a text that changes in CP1252: the line fits the room
// the writer sets aside for it.
TEST(GameFileRows, RowLinesOfLongestNumbersAndConvertedTextsFitTheirBound)
{
    // The colour has its top bit set and is written as a signed number, -2147483648. CR and LF are
    // left out of the text, and the two UTF-8 bytes of the ë become the single byte EB.
    const GameLogRow wide{GameLogEntryType::AlwaysShown, GameLogIcon::CollapseRound, "Zo\u00EB\r\nsays \"hi\"", true, 0x80000000u, {}, {}};
    EXPECT_EQ(formatRowLine(wide), "100,43,-1,-2147483648,\"Zo\xEBsays \"hi\"\"");
    // Spaces around the first two numbers go, while their sign and leading zeros stay. 4294967295
    // fills all 32 bits, so it is written as -1, and the 1 for bold is written as -1 too.
    const GameLogRow kept = parseRowLine(" -00032768 ,  +44 ,1,4294967295,\"\"");
    EXPECT_EQ(formatRowLine(kept), "-00032768,+44,-1,-1,\"\"");
    for (const GameLogRow& row : {wide, kept, GameLogRow{}})
        EXPECT_LE(formatRowLine(row).size(), rowLineBound(row)) << formatRowLine(row);
}

} // namespace
} // namespace tvo
