/*
 * Checks that registering the program's file types writes desktop entries, a MIME type package and
 * icons into the user's XDG data folder, then starts the tools that refresh the databases and set
 * default handlers. The registering tests work in a temporary tree with a home and a system
 * folder, and pass a recording process runner, so registration starts no real tool. Answers queued
 * on the runner before registration are what its default handler queries get back.
 */
#include "platform/FileAssociations.h"
#include "platform/RecordingProcessRunner.h"

#include "track/ItemReader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace tvo {
namespace {

namespace fs = std::filesystem;

// The programs started, each as its name and first argument.
std::vector<std::string> started(const RecordingProcessRunner& programs)
{
    // Only detached runs are listed, which leaves out the queries, as their output has to be
    // waited for. A detached run needs at least one argument, because front() is taken without a
    // check.
    std::vector<std::string> list;
    for (const RecordingProcessRunner::Run& run : programs.runs())
        if (run.detached)
            list.push_back(run.program + " " + run.arguments.front());
    return list;
}

// The third field is the exit code, 0 for success, and the last one is the text the query printed.
ProcessResult queryAnswer(const std::string& output) { return {true, false, 0, {}, output}; }

// Owns a folder tree on disk for the length of one test. The destructor deletes it, so files have
// to be read while the object lives.
struct TempTree {
    TempTree()
    {
        // The process id keeps test programs that run at the same time apart. A tree left behind
        // under the same id is removed first, so each test starts with empty folders.
        root = fs::temp_directory_path() / ("tvo-xdg-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "home");
        fs::create_directories(root / "system");
    }
    ~TempTree() { fs::remove_all(root); }
    // The first folder is the one written to; those in the list are searched for files that are
    // already there.
    XdgDataFolders folders() const { return {root / "home", {root / "system"}}; }
    fs::path root;
};

const std::vector<DesktopFile> icons = {{"icons/hicolor/scalable/apps/torvalo.svg", "<svg/>"}};

TEST(FileAssociations, ExecArgumentsAreQuotedByTheDesktopEntryRules)
{
    struct Case {
        const char* argument;
        const char* written;
    };
    // Two layers of escaping apply. Inside quotes a backslash goes before $, " and \, and the
    // entry file then doubles each backslash: a$b becomes a\$b and is written a\\$b, and a single
    // backslash ends up as four. A percent sign is doubled because it would otherwise begin a
    // field code, and needs no quotes.
    for (const Case& c : {Case{"/opt/tvo/Torvalo", "/opt/tvo/Torvalo"},
                          Case{"/opt/my games/Torvalo", "\"/opt/my games/Torvalo\""},
                          Case{"/opt/100%/Torvalo", "/opt/100%%/Torvalo"},
                          Case{"/opt/a$b/Torvalo", "\"/opt/a\\\\$b/Torvalo\""},
                          Case{"/opt/\"q\"/Torvalo", "\"/opt/\\\\\"q\\\\\"/Torvalo\""},
                          Case{"/opt/back\\slash", "\"/opt/back\\\\\\\\slash\""},
                          Case{"/opt/semi;colon", "\"/opt/semi;colon\""}})
        EXPECT_EQ(desktopExecArgument(c.argument), c.written) << c.argument;
}

// The first start writes every file and refreshes the databases; later starts only look.
TEST(FileAssociations, FirstRunWritesAllAndLaterRunsNothing)
{
    TempTree tree;
    RecordingProcessRunner programs;
    // One answer for each of the two types. A blank line and no output both mean that there is no
    // handler yet, hence the two "xdg-mime default" runs expected below.
    programs.answer(queryAnswer("\n")).answer(queryAnswer(""));
    FileAssociations associations(tree.folders(), programs);
    const std::vector<fs::path> first = associations.registerFiles("/opt/my games", icons);
    // Two desktop entries, the type package and the one icon passed in.
    EXPECT_EQ(first.size(), 4u);
    for (const fs::path& file : first)
        EXPECT_TRUE(fs::exists(tree.root / "home" / file)) << file;
    const std::string entry = readFileBytes(tree.root / "home/applications/torvalo.desktop").value();
    EXPECT_NE(entry.find("Exec=\"/opt/my games/Torvalo\" %f\n"), std::string::npos);
    EXPECT_NE(entry.find("MimeType=application/x-torvalo-game;\n"), std::string::npos);
    // The whole list is compared, so the order counts too: the databases are refreshed before the
    // defaults are set.
    const std::vector<std::string> expected = {
        "update-mime-database " + (tree.root / "home/mime").string(),
        "update-desktop-database " + (tree.root / "home/applications").string(), "xdg-mime default",
        "xdg-mime default"};
    EXPECT_EQ(started(programs), expected);

    // A new runner starts with an empty record, so this shows that a later start does not even
    // query the handlers.
    RecordingProcessRunner again;
    EXPECT_TRUE(FileAssociations(tree.folders(), again).registerFiles("/opt/my games", icons).empty());
    EXPECT_TRUE(again.runs().empty());
}

// A file that any data folder has is left to it; a type with a default handler keeps it.
TEST(FileAssociations, ExistingFilesAndDefaultsAreKept)
{
    TempTree tree;
    fs::create_directories(tree.root / "system/applications");
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before registration looks for it.
    std::ofstream(tree.root / "system/applications/torvalo.desktop") << "[Desktop Entry]\nName=Other\n";
    RecordingProcessRunner programs;
    // The game type has no default handler, the track type has one.
    programs.answer(queryAnswer("")).answer(queryAnswer("someeditor.desktop\n"));
    const std::vector<fs::path> written =
        FileAssociations(tree.folders(), programs).registerFiles("/opt/tvo", icons);
    EXPECT_EQ(std::count(written.begin(), written.end(), fs::path("applications/torvalo.desktop")), 0);
    EXPECT_FALSE(fs::exists(tree.root / "home/applications/torvalo.desktop"));
    EXPECT_TRUE(fs::exists(tree.root / "home/applications/tvo_vek.desktop"));
    const std::vector<std::string> list = started(programs);
    EXPECT_EQ(std::count(list.begin(), list.end(), "xdg-mime default"), 1);
}

TEST(FileAssociations, WrittenEntriesAndTypesAreValid)
{
    TempTree tree;
    RecordingProcessRunner programs;
    FileAssociations(tree.folders(), programs).registerFiles("/opt/my games", icons);
    // GTEST_SKIP leaves the whole test, so without the validator the type checks further down are
    // not run either.
    if (std::system("command -v desktop-file-validate >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "desktop-file-validate is not installed";
    for (const char* entry : {"torvalo.desktop", "tvo_vek.desktop"}) {
        const std::string command =
            "desktop-file-validate '" + (tree.root / "home/applications" / entry).string() + "' >/dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << entry;
    }
    // The type package is well formed and gives "a.tvo" its type once the database is built.
    const fs::path mime = tree.root / "home/mime";
    // The registration above only recorded this command, so it is run for real here to build
    // globs2 from the package.
    ASSERT_EQ(std::system(("update-mime-database '" + mime.string() + "' >/dev/null 2>&1").c_str()), 0);
    // A file that cannot be read becomes empty text, which fails the two searches below instead of
    // throwing.
    const std::string globs = readFileBytes(mime / "globs2").value_or("");
    EXPECT_NE(globs.find("application/x-torvalo-game:*.tvo"), std::string::npos);
    EXPECT_NE(globs.find("application/x-torvalo-track:*.trk"), std::string::npos);
}

} // namespace
} // namespace tvo
