/*
 * Checks the sample team generator in two ways: its output must equal the committed files byte for
 * byte, and it must read back through readTeamFile as the teams it was made from. The fixture
 * gives each test a temporary folder, removed with its contents afterwards, so the committed data
 * is only read.
 */
#include "tools/teamgen/QtSampleTeamWriter.h"
#include "tools/teamgen/SampleTeams.h"

#include "game/setup/TeamFile.h"
#include "support/FixturePaths.h"
#include "track/ItemReader.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <unistd.h>

namespace tvo::teamgen {
namespace {

namespace fs = std::filesystem;

class SampleTeamsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes running at the same time from deleting each other's
        // folder.
        folder_ = fs::temp_directory_path() / ("teamgen-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    fs::path folder_;
};

TEST_F(SampleTeamsTest, RegeneratingGivesTheCommittedFiles)
{
    const fs::path data = test::dataPath("Teams");
    for (const fs::path& written : writeSampleTeams(folder_)) {
        const fs::path relative = written.lexically_relative(folder_);
        SCOPED_TRACE(relative.string());
        const auto committed = readFileBytes(data / relative);
        // Without the assertion, a missing committed file would show up merely as a difference in
        // content.
        ASSERT_TRUE(committed) << "run teamgen to write data/Teams";
        EXPECT_EQ(readFileBytes(written), committed) << "run build/tools/bin/teamgen data/Teams";
    }
}

TEST_F(SampleTeamsTest, FilesReadBackWithTheirPicturesAndDistinctDriverColours)
{
    writeSampleTeams(folder_);
    std::vector<std::size_t> counts;
    int singles = 0, inLogos = 0;
    for (const SampleTeamFile& file : sampleTeamFiles()) {
        const auto read = readTeamFile(*readFileBytes(folder_ / file.fileName));
        counts.push_back(read.size());
        // The loop runs over what was read, so a file that came back short would pass it
        // unnoticed; the counts after the loops catch that.
        for (std::size_t i = 0; i < read.size(); ++i) {
            const Team& t = read[i];
            EXPECT_EQ(t, file.teams[i].team);
            EXPECT_NE(t.Color[1], t.Color[2]) << t.TeamName;
            singles += t.hasSecondDriver() ? 0 : 1;
            inLogos += t.TeamPicture.starts_with("Logos\\") ? 1 : 0;
            for (const std::string* name : {&t.TeamPicture, &t.DriverPicture[0]}) {
                std::string path = *name;
                // Stored names use backslashes, which are no folder separators on a POSIX system.
                std::replace(path.begin(), path.end(), '\\', '/');
                const QImage image(QString::fromStdString((folder_ / path).string()));
                // An image that fails to load has size 0 x 0, so this covers missing and
                // unreadable pictures too.
                EXPECT_EQ(image.size(), QSize(32, 24)) << *name;
            }
        }
    }
    EXPECT_EQ(counts, (std::vector<std::size_t>{10, 3, 2}));
    EXPECT_EQ(singles, 1);
    EXPECT_EQ(inLogos, 1);
}

} // namespace
} // namespace tvo::teamgen
