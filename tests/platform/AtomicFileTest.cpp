#include "platform/AtomicFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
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

TEST_F(AtomicFileTest, AReadOnlyTargetIsRefusedAndKept)
{
    const fs::path target = dir / "race.trk";
    ASSERT_TRUE(writeFileAtomically(target, "old"));
    fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const SaveResult result = writeFileAtomically(target, "new");
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find("race.trk"), std::string::npos);
    EXPECT_EQ(slurp(target), "old");
    EXPECT_EQ(entries(), 1u);
}

// Runs one test of this program again as the user nobody and returns its exit status, or
// -1 when setpriv could not start it.
int rerunAsNobody(const std::string& test)
{
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    const std::string filter = "--gtest_filter=" + test;
    const pid_t child = ::fork();
    if (child == 0) {
        const int devNull = ::open("/dev/null", O_WRONLY);
        ::dup2(devNull, STDOUT_FILENO);
        ::execlp("setpriv", "setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", self.c_str(),
                 filter.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    const int code = WEXITSTATUS(status);
    return code == 126 || code == 127 ? -1 : code;
}

// Root may write any file, so this runs as another user: a file its owner may only read
// is refused although the folder is writable (the rename alone would have replaced it).
TEST_F(AtomicFileTest, ATargetTheUserMayNotWriteIsRefused)
{
    if (::geteuid() == 0) {
        const int status = rerunAsNobody("AtomicFileTest.ATargetTheUserMayNotWriteIsRefused");
        if (status < 0) GTEST_SKIP() << "cannot run as the user nobody (setpriv), so the refusal is not shown";
        EXPECT_EQ(status, 0) << "the test failed when run as the user nobody";
        return;
    }
    const fs::path target = dir / "race.tvo";
    ASSERT_TRUE(writeFileAtomically(target, "old"));
    fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::group_write);
    EXPECT_FALSE(writeFileAtomically(target, "new"));
    EXPECT_EQ(slurp(target), "old");
    EXPECT_EQ(entries(), 1u);
}

TEST_F(AtomicFileTest, ASymbolicLinkIsWrittenThroughToItsFile)
{
    fs::create_directory(dir / "real");
    const fs::path file = dir / "real" / "race.trk";
    ASSERT_TRUE(writeFileAtomically(file, "old"));
    const fs::path link = dir / "link.trk";
    fs::create_symlink(fs::path("real") / "race.trk", link);
    ASSERT_TRUE(writeFileAtomically(link, "new"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(slurp(file), "new");
    EXPECT_EQ(entries(), 2u); // the folder and the link, no temporary file
    // A link to a file not there yet creates that file.
    const fs::path dangling = dir / "dangling.trk";
    fs::create_symlink(dir / "real" / "new.trk", dangling);
    ASSERT_TRUE(writeFileAtomically(dangling, "made"));
    EXPECT_TRUE(fs::is_symlink(dangling));
    EXPECT_EQ(slurp(dir / "real" / "new.trk"), "made");
}

// The pid of a process that has ended and been reaped.
pid_t endedProcess()
{
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST_F(AtomicFileTest, ASaveRemovesTheTemporariesOfKilledSavesOfThatFileOnly)
{
    const std::string dead = std::to_string(endedProcess());
    const std::string alive = std::to_string(::getppid());
    const std::string self = std::to_string(::getpid());
    const std::vector<std::string> removed = {"a.tvo.tmp-" + dead + "-1", "a.tvo.tmp-" + dead + "-17"};
    const std::vector<std::string> kept = {
        "a.tvo.tmp-" + alive + "-3", // a save still running in another process
        "a.tvo.tmp-" + self + "-9",  // this process's own
        "b.tvo.tmp-" + dead + "-1",  // another file's
        "a.tvo.tmp-" + dead,         "a.tvo.tmp-" + dead + "-1x", "a.tvo.tmp--1-1",
        "a.tvo.tmp-99999999999999999999-1", "a.tvo.tmp-" + dead + "-1.tvo"};
    for (const auto& name : removed) std::ofstream(dir / name) << "part";
    for (const auto& name : kept) std::ofstream(dir / name) << "part";
    ASSERT_TRUE(writeFileAtomically(dir / "a.tvo", "whole"));
    for (const auto& name : removed) EXPECT_FALSE(fs::exists(dir / name)) << name;
    for (const auto& name : kept) EXPECT_TRUE(fs::exists(dir / name)) << name;
    EXPECT_EQ(slurp(dir / "a.tvo"), "whole");
}

} // namespace
} // namespace tvo
