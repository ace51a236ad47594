/*
 * Feeds damaged track, class and game files to their readers, where a crash is the main thing that
 * would fail a test. Mangler makes the damaged copies from sound samples. Tracks and classes are
 * parsed from memory and the track's links are then followed; each game goes to disk, is opened
 * into a new engine and is resumed through ResumeHost, after which a few timers are fired. The
 * message box and fatal error doubles answer at once, so a refused file just leads to the next
 * round.
 */
#include "game/engine/StepResume.h"
#include "game/files/ClassFileReader.h"
#include "game/files/FatalErrorHook.h"
#include "game/files/GameFileReader.h"
#include "game/files/RaceTrackLoader.h"
#include "platform/AtomicFile.h"
#include "platform/MessageBox.h"
#include "platform/SystemRandom.h"
#include "support/EngineKit.h"
#include "support/FixturePaths.h"
#include "support/QuietGameFileHost.h"
#include "track/ItemReader.h"
#include "track/TrackFileParser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace tvo::test {
namespace {

// Damages a file the way a bad disk, a cut mail or a hostile sender would: bytes changed,
// lines lost or repeated, numbers made huge or negative, the file cut short.
class Mangler {
public:
    // One seed gives one series of damage, so a failing round comes back on the next run. The
    // distribution's results may differ between standard libraries, and the series with them.
    explicit Mangler(std::uint32_t seed) : dice_(seed) {}

    std::string operator()(std::string bytes)
    {
        const int edits = 1 + pick(4);
        // One to four edits. An edit can empty the text, by cutting it at position 0 for instance,
        // and the loop must then stop: a position can't be drawn from no bytes.
        for (int i = 0; i < edits && !bytes.empty(); ++i)
            edit(bytes);
        return bytes;
    }

private:
    // Draws from 0 to n - 1; n must be at least 1, or the distribution's range is invalid.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(dice_); }
    std::size_t at(const std::string& bytes) { return static_cast<std::size_t>(pick(static_cast<int>(bytes.size()))); }

    void edit(std::string& bytes)
    {
        static const char* numbers[] = {"-1", "0", "32767", "32768", "-32769", "99999999999", "1E+38", "NaN", "-999", "20"};
        const std::size_t p = at(bytes);
        // Both 4 and 5 fall to the default, so numbers are damaged twice as often as any other
        // kind.
        switch (pick(6)) {
        case 0: bytes[p] = static_cast<char>(pick(256)); break;
        // The count may reach beyond the end; erase then removes just what is left.
        case 1: bytes.erase(p, static_cast<std::size_t>(1 + pick(200))); break;
        case 2: bytes.resize(p); break;
        case 3: {
            // Repeats the line around p, with its line break, in front of itself. In "a\nbc\n"
            // with p at 3, from is 2 and end is 4, so "bc\n" goes in at 2. A last line without a
            // break is taken to the end of the text.
            const std::size_t start = bytes.rfind('\n', p);
            const std::size_t from = start == std::string::npos ? 0 : start + 1;
            const std::size_t end = bytes.find('\n', p);
            const std::string line = bytes.substr(from, end == std::string::npos ? std::string::npos : end - from + 1);
            bytes.insert(from, line);
            break;
        }
        default: {
            // Replace the number nearest p.
            std::size_t s = p;
            // The search only goes forward. If p lies inside a number, its leading digits stay:
            // 1234 hit at the 3 and given -1 becomes 12-1.
            while (s < bytes.size() && !(bytes[s] >= '0' && bytes[s] <= '9'))
                ++s;
            std::size_t e = s;
            while (e < bytes.size() && bytes[e] >= '0' && bytes[e] <= '9')
                ++e;
            // With no digit from p onwards s is the size, and replace would append the number, so
            // the text is left as it is.
            if (s < bytes.size())
                bytes.replace(s, e - s, numbers[pick(10)]);
            break;
        }
        }
    }

    std::mt19937 dice_;
};

// An unreadable file gives an empty string, which the Mangler hands back unchanged; a test would
// then run on nothing.
std::string sample(const std::string& path) { return readFileBytes(path).value_or(""); }

class Answers final : public MessageBoxPort {
public:
    // Says No to Yes/No questions and OK to others, so opening a file never waits for a person.
    int MsgBox(const std::string&, int style, const std::string&) override
    {
        return buttonsOf(style) == vbYesNo ? vbNo : vbOK;
    }
};

class NoFatal final : public FatalErrorHook {
public:
    void endAfterFatalError() override {}
};

// Passes ShowCar and the resume on to the real engine, so that opening a damaged game also runs
// its saved step. The engine must outlive the host, which only keeps a reference.
class ResumeHost final : public QuietGameFileHost {
public:
    explicit ResumeHost(RaceEngine& engine) : engine_(engine) {}
    void ShowCar(int car) override { engine_.ShowCar(car); }
    void resumeLastStep() override { ResumeLastStep(engine_); }

private:
    RaceEngine& engine_;
};

// Damaged track and class files never crash a reader; what is kept stays addressable.
TEST(HostileFiles, DamagedTracksAndClassesAreReadSafely)
{
    const std::string tracks[] = {sample(dataPath("Tracks/Kestrel Bay.trk")), sample(dataPath("Tracks/Millbrook Park.trk"))};
    const std::string cls = sample(dataPath("Classes/OpenWheel.cls"));
    ASSERT_FALSE(cls.empty());
    Mangler mangle(7);
    for (int i = 0; i < 120; ++i) {
        const std::string track = mangle(tracks[i % 2]);
        TrackModel designer;
        // The same damaged bytes go through both track readers, the designer's and the race's.
        TrackFileParser(designer).parseBytes(track);
        RaceState race;
        race.Rules = RuleTable::defaults();
        RaceTrackLoader::readRaceTrack(race, track);
        // Links come from the damaged file and may hold any number. The looked-up space is
        // dropped: the point is that spaceAt can take each of them.
        for (const Lane& lane : race.Track.Lanes)
            for (const Space& space : lane.Spaces)
                for (int link : {space.Nxt[0], space.Nxt[1], space.Adj[0], space.Adj[1], space.Adj[2], space.Adj[3]})
                    race.Track.spaceAt(link);
        ItemReader items(mangle(cls));
        ClassFileReader::parse(items);
    }
}

// A mailed game file that was damaged on the way is refused or opened, and an opened one
// resumes without harm.
TEST(HostileFiles, DamagedGameFilesAreRefusedOrResumeSafely)
{
    // The golden game, raced on the sample class and track.
    std::string golden = sample(fixturePath("games/golden-email.tvo"));
    ASSERT_FALSE(golden.empty());
    // The ten characters include the line breaks at both ends, so only a whole line matches. If
    // the name is not there, find gives npos and replace throws, which fails the test.
    golden.replace(golden.find("\nTest.cls\r"), 10, "\nOpenWheel.cls\r");
    golden.replace(golden.find("\nTest.trk\r"), 10, "\nKestrel Bay.trk\r");
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("tvo-hostile-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "Games");
    Mangler mangle(11);
    int opened = 0;
    // Race, engine and doubles are built anew for each file, so damage from one game can't reach
    // the next. The engine is declared after the services it is given and is therefore destroyed
    // before them.
    for (int i = 0; i < 200; ++i) {
        const std::filesystem::path file = folder / "Games" / "mail.tvo";
        ASSERT_TRUE(writeFileAtomically(file, mangle(golden)).ok);
        RaceState race;
        RecordingGameLog log;
        RecordingView view;
        RecordingShell shell;
        EngineOptions options;
        ManualTimerFactory timers;
        // Seeded with the round number, so a resumed step draws the same dice on each run.
        SystemRandom random(static_cast<std::uint64_t>(i));
        Answers answers;
        RaceEngine engine(race, EngineServices{log, view, shell, answers, random, timers, options});
        ResumeHost host(engine);
        NoFatal fatal;
        GameFileReader reader(Paths(dataPath(""), folder, [](const std::filesystem::path&) { return false; }), answers,
                              fatal, host);
        // Adds 1 for an opened game. At most five timers are fired afterwards, so a game whose
        // timers keep starting others can't hold up the test.
        opened += reader.GameFileOpen(race, file) == GameFileOpenResult::Opened;
        // Whatever pause the resume started runs to its end.
        for (int fired = 0; fired < 5 && !timers.running().empty(); ++fired)
            timers.fire(timers.running().front());
    }
    std::filesystem::remove_all(folder);
    // Most damage leaves a game that can still be played.
    EXPECT_GT(opened, 50);
}

} // namespace
} // namespace tvo::test
