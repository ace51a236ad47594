/*
 * Checks how data files are named, found, listed and written across a program folder, a user
 * folder and an optional installed folder. The tests build real files in a TemporaryFolder with
 * writeFile, hand the folders to Paths, in most cases with a made-up write check, and compare the
 * answers with an expected path or with the text readFile gets back. Copies of one file differ in
 * their text, so the text tells which folder a lookup took it from. The last test changes an
 * environment variable of the whole process and puts it back before it ends.
 */
#include "platform/Paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <random>

namespace tvo {
namespace {
namespace fs = std::filesystem;

// A bare name may hold no separator of either kind. A relative path may, and its backslashes come
// back as forward slashes, so one stored spelling works on a system where a backslash is an
// ordinary character.
TEST(ConfinedName, KeepsNamesInsideTheirFolder)
{
    struct Case {
        const char* name;
        NameRule rule;
        const char* expected;  // nullptr: rejected
    };
    // Dot parts are refused wherever they stand, not resolved: "Pictures\.\driver.bmp" would stay
    // inside the folder and is rejected all the same. "C:x.trk" has no separator, yet its drive
    // prefix is enough to refuse it. A trailing or doubled separator leaves a part without a name,
    // which is refused too.
    const Case cases[] = {
        {"Monza.trk", NameRule::BareName, "Monza.trk"},
        {"Formula 1 - 1967.cls", NameRule::BareName, "Formula 1 - 1967.cls"},
        {"..", NameRule::BareName, nullptr},
        {".", NameRule::BareName, nullptr},
        {"", NameRule::BareName, nullptr},
        {"../Monza.trk", NameRule::BareName, nullptr},
        {"Sub/Monza.trk", NameRule::BareName, nullptr},
        {"Sub\\Monza.trk", NameRule::BareName, nullptr},
        {"/etc/passwd", NameRule::BareName, nullptr},
        {"C:\\x", NameRule::BareName, nullptr},
        {"C:x.trk", NameRule::BareName, nullptr},
        {"Line\r\nBreak.trk", NameRule::BareName, nullptr},
        {"driver.bmp", NameRule::RelativePath, "driver.bmp"},
        {"Pictures\\Ferrari\\driver.bmp", NameRule::RelativePath, "Pictures/Ferrari/driver.bmp"},
        {"Pictures/driver.bmp", NameRule::RelativePath, "Pictures/driver.bmp"},
        {"..\\..\\secret.bmp", NameRule::RelativePath, nullptr},
        {"Pictures\\..\\..\\secret.bmp", NameRule::RelativePath, nullptr},
        {"Pictures\\.\\driver.bmp", NameRule::RelativePath, nullptr},
        {"\\driver.bmp", NameRule::RelativePath, nullptr},
        {"/tmp/driver.bmp", NameRule::RelativePath, nullptr},
        {"C:\\Pictures\\driver.bmp", NameRule::RelativePath, nullptr},
        {"Pictures\\", NameRule::RelativePath, nullptr},
        {"Pictures\\\\driver.bmp", NameRule::RelativePath, nullptr},
        {"", NameRule::RelativePath, nullptr},
    };
    for (const Case& c : cases) {
        const auto result = confinedName(c.name, c.rule);
        // The message after EXPECT_FALSE is evaluated only when the check fails, that is when
        // result holds a value, so the dereference in it never meets an empty result.
        if (c.expected)
            EXPECT_EQ(result, fs::path(c.expected)) << c.name;
        else
            EXPECT_FALSE(result) << c.name << " gave " << result->string();
    }
}

// Owns a folder on disk for the length of a test: the constructor makes it, and the destructor
// removes it with all it holds, also when an assertion ends the test early.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        // Two random numbers in the name keep test programs that run at the same time out of each
        // other's folders. create_directories would not complain about a folder that is already
        // there.
        std::random_device device;
        path_ = fs::temp_directory_path() / ("tvo-paths-" + std::to_string(device()) + std::to_string(device()));
        fs::create_directories(path_);
    }
    ~TemporaryFolder() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

void writeFile(const fs::path& file, const std::string& text)
{
    fs::create_directories(file.parent_path());
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // text can be read as soon as writeFile returns. A file that exists already is overwritten.
    std::ofstream(file) << text;
}

std::string readFile(const fs::path& file)
{
    std::ifstream in(file);
    // A file that can't be opened reads as an empty text, so a wrong path shows up as a failed
    // comparison and not as an exception.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// An installed program: its own folder is read-only, so writing goes to the user's folder.
struct InstalledProgram {
    // The order of the members matters: they are initialised from top to bottom, and each path is
    // built from root. Being first, root is also destroyed last.
    TemporaryFolder root;
    fs::path program = root.path() / "opt";
    fs::path user = root.path() / "home" / "Torvalo";
    // The write check says no to a path that starts with the program folder: find gives 0 for
    // ".../opt/Tracks", but npos for ".../home/Torvalo/Tracks". It captures this, so an
    // InstalledProgram has to stay where it was built; in a copy the check would still look at the
    // first object.
    Paths paths{program, user, [this](const fs::path& f) { return f.string().find(program.string()) != 0; }};
};

TEST(Paths, AReadOnlyProgramFolderWritesToTheUserFolderAndReadsBoth)
{
    InstalledProgram p;
    // Spa.trk is in both folders to show which copy wins, Own.TRK has its extension in capitals,
    // and notes.txt must not turn up in a list of tracks.
    writeFile(p.program / "Tracks" / "Monza.trk", "sample");
    writeFile(p.program / "Tracks" / "Spa.trk", "sample");
    writeFile(p.user / "Tracks" / "Spa.trk", "edited");
    writeFile(p.user / "Tracks" / "Own.TRK", "own");
    writeFile(p.user / "Tracks" / "notes.txt", "");

    EXPECT_EQ(p.paths.folderForWriting(DataFolder::Tracks), p.user / "Tracks");
    EXPECT_EQ(p.paths.pathForWriting(DataFolder::Games, "autosave.tmp"), p.user / "Games" / "autosave.tmp");
    // The made-up write check creates nothing on disk, so it is Paths itself that makes the folder
    // it returns a path in.
    EXPECT_TRUE(fs::is_directory(p.user / "Games")) << "made for writing";
    EXPECT_EQ(readFile(*p.paths.find(DataFolder::Tracks, "Spa.trk")), "edited") << "the user's copy wins";
    EXPECT_EQ(p.paths.find(DataFolder::Tracks, "Monza.trk"), p.program / "Tracks" / "Monza.trk");
    EXPECT_FALSE(p.paths.find(DataFolder::Tracks, "Imola.trk"));
    // This name leads back to a file that exists, and is still refused because it steps out of the
    // folder on the way.
    EXPECT_FALSE(p.paths.find(DataFolder::Tracks, "../Tracks/Monza.trk"));
    EXPECT_FALSE(p.paths.pathForWriting(DataFolder::Games, "../../evil.tvo"));
    // The list merges both folders: Spa.trk appears once although both have it, and the extension
    // is matched without regard to case.
    EXPECT_EQ(p.paths.list(DataFolder::Tracks, ".trk"), (std::vector<std::string>{"Monza.trk", "Own.TRK", "Spa.trk"}));
}

TEST(Paths, AProgramInAPrefixAlsoReadsTheDataInstalledThereButNeverWritesIt)
{
    TemporaryFolder root;
    const fs::path prefix = root.path() / "usr";
    const fs::path installed = prefix / "share" / "torvalo";
    writeFile(installed / "Tracks" / "Millbrook Park.trk", "installed");
    writeFile(installed / "Tracks" / "Kestrel Bay.trk", "installed");
    writeFile(installed / "Classes" / "OpenWheel.cls", "installed");
    // The data folder is looked for beside the program's folder: from usr/bin it is
    // usr/share/torvalo. Where that doesn't exist the result is an empty path, as for build/bin
    // below.
    EXPECT_EQ(installedDataFolder(prefix / "bin"), installed);
    EXPECT_EQ(installedDataFolder(root.path() / "build" / "bin"), fs::path()) << "no share folder beside it";

    const fs::path program = prefix / "bin";
    const fs::path user = root.path() / "home" / "Torvalo";
    // The check refuses the whole prefix, so neither usr/bin nor usr/share can be chosen for
    // writing. It holds prefix by reference, which works because prefix is declared before paths
    // and outlives it.
    const Paths paths{program, user, [&](const fs::path& f) { return f.string().find(prefix.string()) != 0; },
                      installedDataFolder(program)};
    writeFile(user / "Tracks" / "Kestrel Bay.trk", "edited");
    writeFile(user / "Tracks" / "Own.trk", "own");

    // The folder that is written to comes first, so that a user's edited copy hides the installed
    // one; the installed folder comes last. The test has put nothing into the first two Classes
    // folders, and they are listed all the same.
    EXPECT_EQ(paths.foldersForReading(DataFolder::Classes),
              (std::vector<fs::path>{user / "Classes", program / "Classes", installed / "Classes"}));
    EXPECT_EQ(paths.folderForWriting(DataFolder::Tracks), user / "Tracks");
    EXPECT_EQ(paths.list(DataFolder::Tracks, ".trk"),
              (std::vector<std::string>{"Kestrel Bay.trk", "Millbrook Park.trk", "Own.trk"}));
    EXPECT_EQ(readFile(*paths.find(DataFolder::Tracks, "Kestrel Bay.trk")), "edited") << "the user's copy wins";
    // The path found carries the spelling on disk, not the one asked for.
    EXPECT_EQ(paths.find(DataFolder::Classes, "openwheel.CLS"), installed / "Classes" / "OpenWheel.cls");
    // A name that exists only in the installed folder still gets a path in the user's folder, so
    // saving makes a new copy there.
    EXPECT_EQ(paths.pathForWriting(DataFolder::Tracks, "Millbrook Park.trk"), user / "Tracks" / "Millbrook Park.trk");
}

TEST(Paths, ANameOfAnotherLetterCaseFindsTheOneFileThatDiffersOnlyInCase)
{
    TemporaryFolder dir;
    writeFile(dir.path() / "Classes" / "OpenWheel.cls", "class");
    writeFile(dir.path() / "Teams" / "Red Team" / "Car.bmp", "car");
    // These three are separate files only on a file system that tells upper from lower case, which
    // the ambiguous case below depends on.
    writeFile(dir.path() / "Teams" / "Pair.bmp", "one");
    writeFile(dir.path() / "Teams" / "PAIR.bmp", "two");
    writeFile(dir.path() / "Teams" / "pair.BMP", "three");
    // Case is ignored in folder names as well as in the file name. The last entry lacks one letter
    // of the extension and shows that the beginning of a name is no match.
    const struct {
        const char* relative;
        const char* found; // below dir, or empty for none
    } cases[] = {
        {"Classes/openwheel.cls", "Classes/OpenWheel.cls"},
        {"classes/OPENWHEEL.CLS", "Classes/OpenWheel.cls"},
        {"Teams/red team/car.BMP", "Teams/Red Team/Car.bmp"},
        {"Teams/Pair.bmp", "Teams/Pair.bmp"},   // the exact name wins
        {"Teams/pair.bmp", ""},                 // three differ only in case: none is taken
        {"Classes/OpenWheel.cl", ""},
    };
    for (const auto& c : cases) {
        const auto found = findFileIn(dir.path(), c.relative);
        if (*c.found) EXPECT_EQ(found, dir.path() / c.found) << c.relative;
        else EXPECT_FALSE(found) << c.relative;
    }
    // The user folder is never created here. Both lookups go through Paths to show that it follows
    // the same case rule as findFileIn, for a bare name and for a path with a backslash.
    const Paths paths{dir.path(), dir.path() / "user", [](const fs::path&) { return true; }};
    EXPECT_EQ(paths.find(DataFolder::Classes, "OPENWHEEL.cls"), dir.path() / "Classes" / "OpenWheel.cls");
    EXPECT_EQ(paths.find(DataFolder::Teams, "red team\\CAR.bmp", NameRule::RelativePath),
              dir.path() / "Teams" / "Red Team" / "Car.bmp");
}

TEST(Paths, ManyNamesLookedUpThroughSharedListingsFindWhatEachFindsAlone)
{
    TemporaryFolder root;
    // No write check is given, so the default one applies. Both folders can be written, which puts
    // bin before user in the search.
    const Paths paths(root.path() / "bin", root.path() / "user");
    writeFile(root.path() / "bin" / "Teams" / "Red.bmp", "program");
    writeFile(root.path() / "user" / "Teams" / "red.bmp", "user");
    writeFile(root.path() / "user" / "Teams" / "Blue.bmp", "user");
    writeFile(root.path() / "bin" / "Teams" / "Cars" / "Green.bmp", "program");
    writeFile(root.path() / "bin" / "Teams" / "Pair.bmp", "one");
    writeFile(root.path() / "bin" / "Teams" / "PAIR.bmp", "two");
    // A folder with the name of a picture must not be taken for a file, neither by its exact name
    // nor by one in another case.
    fs::create_directories(root.path() / "bin" / "Teams" / "Folder.bmp");
    const struct {
        const char* name;
        const char* found; // below root, or empty for none
    } cases[] = {
        {"missing.bmp", ""},                            // first, so that the folders are listed
        {"red.bmp", "user/Teams/red.bmp"},              // exact in the second folder beats case in the first
        {"Blue.bmp", "user/Teams/Blue.bmp"},
        {"BLUE.BMP", "user/Teams/Blue.bmp"},
        {"Cars\\Green.bmp", "bin/Teams/Cars/Green.bmp"},
        {"cars/GREEN.bmp", "bin/Teams/Cars/Green.bmp"},
        {"pair.bmp", ""},
        {"PAIR.bmp", "bin/Teams/PAIR.bmp"},
        {"Folder.bmp", ""},
        {"folder.bmp", ""},
    };
    // One set of listings serves the whole loop, so later names can be answered from folders
    // listed for earlier ones. All files are therefore in place before it starts.
    FolderListings listings;
    for (const auto& c : cases) {
        // The lookup without listings is the yardstick, and the table then pins down what both
        // must give. For "red.bmp" bin has only Red.bmp, so the exact name in user is taken.
        const auto alone = paths.find(DataFolder::Teams, c.name, NameRule::RelativePath);
        const auto shared = paths.find(DataFolder::Teams, c.name, listings, NameRule::RelativePath);
        EXPECT_EQ(shared, alone) << c.name;
        if (*c.found) EXPECT_EQ(shared, root.path() / c.found) << c.name;
        else EXPECT_FALSE(shared) << c.name;
    }
}

// A reading folder that is not there, or a file in its place, holds nothing; the other one is
// read as ever.
TEST(Paths, SharedListingsTakeAFolderThatIsNotThereAsEmpty)
{
    TemporaryFolder root;
    writeFile(root.path() / "bin" / "Teams" / "Red.bmp", "program");
    writeFile(root.path() / "file", "");
    // The user folder is once absent and once a plain file, below which no Teams folder can exist.
    for (const fs::path& user : {root.path() / "missing", root.path() / "file"}) {
        // This check agrees without touching the disk. One that probes as canWriteIn does would
        // create the missing folder and spoil the case.
        const Paths paths(root.path() / "bin", user, [](const fs::path&) { return true; });
        FolderListings listings;
        // The missing name is asked for first and last, so it is looked up both with fresh
        // listings and with used ones.
        for (const char* name : {"missing.bmp", "Red.bmp", "RED.BMP", "missing.bmp"}) {
            const auto shared = paths.find(DataFolder::Teams, name, listings);
            EXPECT_EQ(shared, paths.find(DataFolder::Teams, name)) << name << " with " << user;
            // The string_view makes this a comparison of the text; two const char* would be
            // compared by address.
            EXPECT_EQ(shared.has_value(), std::string_view(name) != "missing.bmp") << name << " with " << user;
        }
    }
}

TEST(Paths, AWritableProgramFolderIsUsedFirst)
{
    TemporaryFolder root;
    const Paths paths(root.path() / "bin", root.path() / "user");
    writeFile(root.path() / "bin" / "Teams" / "Pictures" / "driver.bmp", "picture");
    // Both folders hold the same picture, and here the program's copy wins, the reverse of the
    // read-only case: the folder chosen for writing is read first.
    writeFile(root.path() / "user" / "Teams" / "Pictures" / "driver.bmp", "older");
    EXPECT_EQ(paths.folderForWriting(DataFolder::Teams), root.path() / "bin" / "Teams");
    EXPECT_EQ(readFile(*paths.find(DataFolder::Teams, "Pictures\\driver.bmp", NameRule::RelativePath)), "picture");
    // Without a rule the name has to be a bare one, so folders in it must be asked for with
    // RelativePath.
    EXPECT_FALSE(paths.find(DataFolder::Teams, "Pictures\\driver.bmp")) << "a bare name has no folder part";
    EXPECT_EQ(paths.foldersForReading(DataFolder::Classes),
              (std::vector<fs::path>{root.path() / "bin" / "Classes", root.path() / "user" / "Classes"}));
}

TEST(Paths, WritingIsProbedByTrying)
{
    TemporaryFolder root;
    // The probe creates the missing folders on the way and leaves them there, so asking has an
    // effect on the disk.
    EXPECT_TRUE(canWriteIn(root.path() / "new" / "Games"));
    EXPECT_TRUE(fs::is_directory(root.path() / "new" / "Games"));
    EXPECT_TRUE(fs::is_empty(root.path() / "new" / "Games")) << "the probe file is removed";
    // A plain file where a parent folder should be makes the attempt fail even for a user whom
    // file permissions don't stop.
    writeFile(root.path() / "file", "");
    EXPECT_FALSE(canWriteIn(root.path() / "file" / "Games"));
}

TEST(Paths, ProgramAndUserFolders)
{
    // This holds only while the test program is called platform_tests and lies in the folder that
    // programFolder returns.
    EXPECT_TRUE(fs::exists(programFolder() / "platform_tests"));

    const char* saved = std::getenv("XDG_DATA_HOME");
    // The text is copied before the first setenv, which may invalidate what getenv returned.
    // Afterwards saved only tells whether the variable was set at all.
    const std::string old = saved ? saved : "";
    setenv("XDG_DATA_HOME", "/srv/data", 1);
    EXPECT_EQ(userDataFolder(), fs::path("/srv/data/Torvalo"));
    setenv("XDG_DATA_HOME", "relative/data", 1);
    if (const char* home = std::getenv("HOME"); home && *home) {
        EXPECT_EQ(userDataFolder(), fs::path(home) / ".local/share/Torvalo") << "relative is ignored";
    }
    // A variable that was unset is removed again, since setting it to an empty text would leave
    // the process in another state than before.
    if (saved)
        setenv("XDG_DATA_HOME", old.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

} // namespace
} // namespace tvo
