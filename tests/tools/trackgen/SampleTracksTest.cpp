/*
 * Writes each sample circuit to a temporary folder and compares it with the committed track,
 * leaving out the two lines that hold the save's date and time. A second test alters valid plans
 * and expects the writer to throw. The fixture creates the folder before each test and removes it
 * afterwards.
 */
#include "tools/trackgen/SampleCircuits.h"
#include "tools/trackgen/SampleTrackWriter.h"

#include "support/FixturePaths.h"
#include "track/ItemReader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <unistd.h>

namespace tvo::trackgen {
namespace {

// The file's lines without the save's date and time (header lines 5 and 6 after the
// 40 comment lines).
std::vector<std::string> linesWithoutStamp(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::istringstream in(bytes);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    if (lines.size() > 45) lines.erase(lines.begin() + 44, lines.begin() + 46);
    return lines;
}

class SampleTracksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = std::filesystem::temp_directory_path() / ("trackgen-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::filesystem::path folder_;
};

TEST_F(SampleTracksTest, RegeneratingGivesTheCommittedFiles)
{
    for (const CircuitPlan& plan : sampleCircuits()) {
        SCOPED_TRACE(plan.fileName);
        // The stamp can be any fixed text, since its lines are dropped from both sides.
        const auto written = writeSampleTrack(plan, folder_, SaveStamp{"2001-03-14", "19:42:10"});
        const auto fresh = readFileBytes(written);
        const auto committed = readFileBytes(test::dataPath("Tracks/" + plan.fileName));
        // Both reads must have succeeded before the optionals are dereferenced below.
        ASSERT_TRUE(fresh && committed) << "run trackgen to write data/Tracks";
        EXPECT_EQ(linesWithoutStamp(*fresh), linesWithoutStamp(*committed))
            << "the generator and data/Tracks differ; run build/bin/trackgen data/Tracks";
    }
}

TEST_F(SampleTracksTest, PlansThatCannotCloseAreRefused)
{
    CircuitPlan plan = kestrelBay();
    plan.pieces[1].turn = 80.0;   // the corners no longer turn once round
    EXPECT_THROW(writeSampleTrack(plan, folder_, SaveStamp{"d", "t"}), std::runtime_error);
    // Starts again from an unaltered plan, so that the row count alone causes the second refusal.
    plan = kestrelBay();
    plan.pieces.front().rows = 3;   // no room for the pit lane after the line
    EXPECT_THROW(writeSampleTrack(plan, folder_, SaveStamp{"d", "t"}), std::runtime_error);
}

} // namespace
} // namespace tvo::trackgen
