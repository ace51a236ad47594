/*
 * Checks the team file format, the naming of team pictures, and the choice of team files that feed
 * the lists. The record tests work on byte strings alone, writing a team and reading it back. The
 * folder tests build a small program tree in the temporary folder, with one place below Teams and
 * one outside it, and remove it after each test.
 */
#include "game/setup/TeamFile.h"
#include "game/setup/TeamFileList.h"
#include "game/setup/TeamPictureNames.h"

#include "platform/MemorySettingsStore.h"
#include "track/ItemReader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace tvo {
namespace {

namespace fs = std::filesystem;

// The values cover the awkward cases: a comma inside a name, a backslash in a path, an empty
// second driver, and colours from 0 to the largest 24-bit value.
Team sampleTeam()
{
    Team t;
    t.TeamName = "Comet, Racing";
    t.TeamPicture = "Logos\\comet.bmp";
    t.DriverName = {"Ana Voss", ""};
    t.DriverPicture = {"ana.bmp", ""};
    t.Color = {0xFFFFFF, 0, 0x123456};
    return t;
}

TEST(TeamFileTest, RecordBytesAsTheDialogWritesThem)
{
    // Texts are quoted and numbers have a space on both sides, one item per CRLF line. Each
    // driver's name is followed by his picture, and colour 0x123456 comes out as decimal 1193046.
    EXPECT_EQ(writeTeamRecord(sampleTeam()),
              "\"Comet, Racing\"\r\n\"Logos\\comet.bmp\"\r\n\"Ana Voss\"\r\n\"ana.bmp\"\r\n\"\"\r\n\"\"\r\n"
              " 16777215 \r\n 0 \r\n 1193046 \r\n");
    Team quoted = sampleTeam();
    // A double quote inside a name would end the quoted item, so it comes back as a single quote.
    quoted.TeamName = "The \"Best\" Team";
    EXPECT_EQ(readTeamFile(writeTeamRecord(quoted)).at(0).TeamName, "The 'Best' Team");
}

TEST(TeamFileTest, ReaderKeepsWholeRecordsOnly)
{
    const std::string one = writeTeamRecord(sampleTeam());
    struct Case {
        const char* what;
        std::string bytes;
        std::size_t teams;
    };
    // A record is nine items, split by commas or line ends alike. The cut record has three of its
    // nine, so it is dropped and the whole one before it stays.
    const std::vector<Case> cases{
        {"two records", one + one, 2},
        {"record on one line", "\"A\",\"a.bmp\",\"D1\",\"d1.bmp\",\"D2\",\"d2.bmp\",1,2,3\r\n", 1},
        {"trailing blank line", one + "\r\n", 1},
        {"cut record", one + "\"B\"\r\n\"b.bmp\"\r\n\"X\"\r\n", 1},
        {"no last line end", one.substr(0, one.size() - 2), 1},
        {"LF only", "\"A\"\n\"\"\n\"D\"\n\"\"\n\"\"\n\"\"\n 1 \n 2 \n 3", 1},
        {"empty", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto teams = readTeamFile(c.bytes);
        // The count is asserted first because the next check indexes the list.
        ASSERT_EQ(teams.size(), c.teams);
        if (c.teams) {
            EXPECT_FALSE(teams[0].TeamName.empty());
        }
    }
    EXPECT_EQ(readTeamFile(one).at(0), sampleTeam());
    // Takes the one-line record by its place in the list, so a new case must not be put before it.
    const Team line = readTeamFile(cases[1].bytes).at(0);
    EXPECT_EQ(line.DriverName[1], "D2");
    EXPECT_EQ(line.Color, (std::array<int, 3>{1, 2, 3}));
}

class TeamFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test programs that run at the same time out of each other's
        // folders.
        root_ = fs::temp_directory_path() / ("teamfolder-" + std::to_string(::getpid()));
        fs::create_directories(root_ / "prog" / "Teams" / "Logos");
        fs::create_directories(root_ / "elsewhere");
    }
    void TearDown() override { fs::remove_all(root_); }
    void write(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }
    Paths paths() const { return Paths(root_ / "prog", root_ / "user"); }
    fs::path teams() const { return root_ / "prog" / "Teams"; }
    fs::path root_;
};

TEST_F(TeamFolderTest, PictureNamesBelowTeamsAndCopiesOfOutsidePictures)
{
    write(teams() / "Logos" / "a.bmp", "BM");
    // The contents differ so that the copy checked below can be told from the picture in Logos.
    write(root_ / "elsewhere" / "a.bmp", "BM2");
    EXPECT_EQ(adoptTeamPicture(paths(), teams() / "Logos" / "a.bmp"), "Logos\\a.bmp");
    // An outside picture is copied to the top of Teams, where the one in Logos does not clash. The
    // second copy finds a.bmp taken and becomes "a (1).bmp".
    EXPECT_EQ(adoptTeamPicture(paths(), root_ / "elsewhere" / "a.bmp"), "a.bmp");
    EXPECT_EQ(adoptTeamPicture(paths(), root_ / "elsewhere" / "a.bmp"), "a (1).bmp");
    EXPECT_EQ(readFileBytes(teams() / "a (1).bmp"), "BM2");
    EXPECT_FALSE(adoptTeamPicture(paths(), root_ / "elsewhere" / "none.bmp"));

    EXPECT_EQ(findTeamPicture(paths(), "Logos\\a.bmp"), teams() / "Logos" / "a.bmp");
    EXPECT_EQ(findTeamPicture(paths(), "Logos/a.bmp"), teams() / "Logos" / "a.bmp");
    // Empty, upward, absolute, drive-letter and missing names give no path.
    for (const char* bad : {"", "..\\elsewhere\\a.bmp", "/etc/passwd", "C:\\x.bmp", "missing.bmp"})
        EXPECT_FALSE(findTeamPicture(paths(), bad)) << bad;
}

TEST_F(TeamFolderTest, IncludedFilesGiveTheirTeamsInFileThenRecordOrder)
{
    Team a = sampleTeam(), b = sampleTeam(), c = sampleTeam();
    a.TeamName = "A";
    b.TeamName = "B";
    c.TeamName = "C";
    // The files are created out of name order, so A, B, C can't come from the order of writing.
    write(teams() / "2.tem", writeTeamRecord(c));
    write(teams() / "1.tem", writeTeamRecord(a) + writeTeamRecord(b));
    write(teams() / "3.tem", writeTeamRecord(a));
    MemorySettingsStore settings;
    EXPECT_TRUE(isTeamFileIncluded(settings, "3.tem"));
    setTeamFileIncluded(settings, "3.tem", false);
    EXPECT_FALSE(isTeamFileIncluded(settings, "3.tem"));
    std::vector<std::string> names;
    for (const Team& t : readIncludedTeams(paths(), settings)) names.push_back(t.TeamName);
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C"}));
    setTeamFileIncluded(settings, "3.tem", true);
    // 1.tem gives two teams, 2.tem and 3.tem one each. Team A is counted twice, as equal names are
    // not merged.
    EXPECT_EQ(readIncludedTeams(paths(), settings).size(), 4u);
}

TEST_F(TeamFolderTest, SaveReplacesTheFileAndReadsBack)
{
    const fs::path file = teams() / "new team";
    write(file, "old");
    ASSERT_TRUE(saveTeamFile(file, sampleTeam()));
    EXPECT_EQ(readTeamFile(*readFileBytes(file)), std::vector<Team>{sampleTeam()});
    // A folder that does not exist is reported by the result, and is not created.
    EXPECT_FALSE(saveTeamFile(root_ / "no-such-folder" / "x.tem", sampleTeam()));
}

} // namespace
} // namespace tvo
