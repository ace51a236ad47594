// Mail play: a check of a large Maildir, and building and parsing the message of a large game.
#include "game/files/RaceState.h"
#include "game/shell/GameFileMessage.h"
#include "game/shell/MailPlay.h"
#include "platform/RecordingProcessRunner.h"
#include "support/FixturePaths.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

namespace tvo {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the "\r\n" line ends that largeGameFile searches for. A file that cannot be
// opened gives an empty string.
std::string readAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A game file of about 850 KB, the size of a finished 20-car, 3-lap race.
std::string largeGameFile()
{
    const std::string fixture = readAll(test::fixturePath("games/round3-move-wait.tvo"));
    std::string file = fixture;
    // Appends the fixture without its first line, so that line stays at the top only. The loop
    // stops with the first copy that reaches 850,000 bytes, so the result can be longer by less
    // than one copy.
    while (file.size() < 850'000)
        file += fixture.substr(fixture.find("\r\n") + 2);
    return file;
}

// A host that never stands in the way: not busy, no unsaved changes, no prompts. It only counts
// the opens, which is how the benchmark knows that the check found its message.
class CheckingHost final : public MailPlayHost {
public:
    const RaceState& race() const override { return state; }
    void DoGameStep(const std::string&) override {}
    bool GameFileSave(const std::string&) override { return true; }
    void GameFileOpen(const std::string&) override { ++opened; }
    std::string currentGameFile() const override { return {}; }
    std::optional<std::string> chooseSavePath() override { return std::nullopt; }
    bool hasUnsavedChanges() const override { return false; }
    bool isBusy() const override { return false; }
    void repaint() override {}
    // The same address appears in the candidate message that the benchmark builds.
    std::string localEMail() const override { return "a@example.test"; }
    bool showMessageBeforeSending() const override { return false; }
    std::string autoCheckMailText() const override { return "0"; }
    RaceState state;
    int opened = 0;
};

class OkBoxes final : public MessageBoxPort {
public:
    int MsgBox(const std::string&, int, const std::string&) override { return vbOK; }
};

void BM_CheckOfTenThousandMessages(benchmark::State& state)
{
    // The process id keeps simultaneous runs apart; the removal that follows clears what an
    // earlier run with the same id may have left.
    const fs::path root = fs::temp_directory_path() / ("mail-bench-" + std::to_string(::getpid()));
    fs::remove_all(root);
    // A Maildir consists of the three folders new, cur and tmp.
    for (const char* sub : {"prog/Games", "prog/Classes", "prog/Tracks", "user", "mail/new", "mail/cur", "mail/tmp"})
        fs::create_directories(root / sub);
    fs::copy_file(test::dataPath("Classes/OpenWheel.cls"), root / "prog/Classes/OpenWheel.cls");
    fs::copy_file(test::dataPath("Tracks/Millbrook Park.trk"), root / "prog/Tracks/Millbrook Park.trk");
    const std::string filler(4000, 'x');
    // Fills cur with about 40 MB of ordinary mail for the check to get past. The names differ in
    // both numbers, from 1700000000.M0 upwards, and the ending ":2," is the Maildir form for a
    // message without flags.
    for (int i = 0; i < 10000; ++i)
        std::ofstream(root / "mail/cur" / (std::to_string(1700000000 + i) + ".M" + std::to_string(i) + ".host:2,"),
                      std::ios::binary)
            << "From: c@example.test\r\nSubject: Note " << i << "\r\n\r\n" << filler;
    // Encoded once here, so building the message is not part of the check's time.
    const std::string candidate = buildMailMessage(gameFileMail(
        "b@example.test", "a@example.test", "race.tvo", readAll(test::fixturePath("games/round3-move-wait.tvo"))));
    CheckingHost host;
    RecordingProcessRunner programs;
    const MailTransport transport(programs, {(root / "mail").string(), "sendmail"});
    OkBoxes boxes;
    MailPlay mail(host, transport, boxes, Paths(root / "prog", root / "user", [](const fs::path&) { return true; }));
    for (auto _ : state) {
        state.PauseTiming();
        // Puts one message into new while the clock is stopped. The temporary stream closes the
        // file at the end of the statement, so it is complete before GameFileRetrieve runs.
        std::ofstream(root / "mail/new/1800000000.M1.host", std::ios::binary) << candidate;
        state.ResumeTiming();
        mail.GameFileRetrieve();
    }
    // Every check must have opened exactly one game: 50 iterations need 50 opens. Otherwise the
    // time would be that of a check that missed the candidate or took it twice.
    if (host.opened != static_cast<int>(state.iterations()))
        state.SkipWithError("the candidate was not opened");
    fs::remove_all(root);
}
BENCHMARK(BM_CheckOfTenThousandMessages)->Unit(benchmark::kMillisecond);

// Sends the file through the whole path, from game file to message bytes, to parsed mail and back.
// The comparison is timed too.
void BM_BuildAndParseMessageOfALargeGame(benchmark::State& state)
{
    const std::string file = largeGameFile();
    for (auto _ : state) {
        const std::string message = buildMailMessage(gameFileMail("a@example.test", "b@example.test", "race.tvo", file));
        const auto mail = parseGameFileMail(message);
        // A message that does not parse yields an empty optional here, so both kinds of failure
        // end in the one test below.
        const auto back = mail ? gameFileFromMail(*mail) : std::nullopt;
        if (!back || *back != file)
            state.SkipWithError("the game file did not come back");
        benchmark::DoNotOptimize(back);
    }
    // Counts the size of the game file, not of the encoded message, so the rate is in game bytes
    // per second.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_BuildAndParseMessageOfALargeGame)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tvo

namespace tvo {
namespace {

// The building half of the round trip on its own; together with the parse runs below it shows
// where the time goes.
void BM_BuildMessageOfALargeGame(benchmark::State& state)
{
    const std::string file = largeGameFile();
    for (auto _ : state)
        benchmark::DoNotOptimize(buildMailMessage(gameFileMail("a@example.test", "b@example.test", "race.tvo", file)));
}
BENCHMARK(BM_BuildMessageOfALargeGame)->Unit(benchmark::kMillisecond);

// As a mail check reads it, or with the note text decoded as well, as when a mail system
// dropped the attachment.
void BM_ParseMessageOfALargeGame(benchmark::State& state, std::optional<ReceivedMail> (*parse)(std::string_view))
{
    // Built before the loop, so only the parsing is measured. The parser takes a string_view, and
    // the message outlives every call.
    const std::string message =
        buildMailMessage(gameFileMail("a@example.test", "b@example.test", "race.tvo", largeGameFile()));
    for (auto _ : state)
        benchmark::DoNotOptimize(parse(message));
}
BENCHMARK_CAPTURE(BM_ParseMessageOfALargeGame, for_the_game, parseGameFileMail)->Unit(benchmark::kMillisecond);
// The lambda gives the call the one-argument form that the function pointer parameter requires;
// having no captures, it converts to that pointer.
BENCHMARK_CAPTURE(BM_ParseMessageOfALargeGame, and_its_text, [](std::string_view bytes) { return parseMailMessage(bytes); })
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tvo
