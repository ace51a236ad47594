#include "platform/AtomicFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace tvo {
namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("tvo-atomic-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override
    {
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }
    std::size_t entries() const { return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), {})); }
    fs::path dir;
};

TEST_F(AtomicFileTest, WritesANewFileAndReplacesAnOldOne)
{
    const fs::path target = dir / "a.trk";
    ASSERT_TRUE(writeFileAtomically(target, std::string("first\r\n\0x", 10)));
    EXPECT_EQ(slurp(target), std::string("first\r\n\0x", 10));
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(writeFileAtomically(target, "second"));
    EXPECT_EQ(slurp(target), "second");
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(entries(), 1u);   // no temporary file left behind
}

TEST_F(AtomicFileTest, FailureIsReportedAndThePreviousFileStays)
{
    const SaveResult missing = writeFileAtomically(dir / "no-such-folder" / "a.trk", "x");
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.error.find("no-such-folder"), std::string::npos);

    // A folder in place of the target: the rename fails and the temporary file is removed.
    fs::create_directory(dir / "taken");
    EXPECT_FALSE(writeFileAtomically(dir / "taken", "x"));
    EXPECT_EQ(entries(), 1u);

    const fs::path target = dir / "keep.trk";
    ASSERT_TRUE(writeFileAtomically(target, "old"));
    if (::geteuid() != 0) {   // root may write into any folder
        fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_FALSE(writeFileAtomically(target, "new"));
        fs::permissions(dir, fs::perms::owner_all);
        EXPECT_EQ(slurp(target), "old");
    }
}

} // namespace
} // namespace tvo
