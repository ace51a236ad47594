// A game file opened as the window opens one, on the sample class and tracks: the reader
// parses it and checks that it can be a game; a sound one is loaded, its last step runs
// again in a race engine and the pause that step starts plays out. The game is then saved,
// and the saved bytes must read back sound and with the same steps.
#include "fuzz/FuzzTarget.h"
#include "fuzz/ResumedGame.h"
#include "game/files/GameFileFormat.h"
#include "game/files/GameFileParser.h"
#include "game/files/GameFileWriter.h"

#include <cstdio>

namespace {

using namespace tvo;

std::vector<std::string> stepsRead(const std::vector<GameLog::Steps>& rounds)
{
    std::vector<std::string> steps;
    for (const GameLog::Steps& round : rounds)
        steps.insert(steps.end(), round.begin(), round.end());
    return steps;
}

// The steps a save keeps as a file line carries them: no line ends inside, and without the
// mail steps, which are left out when the file is read.
std::vector<std::string> stepsSaved(const GameLog& log)
{
    std::vector<std::string> steps = stepsToSave(log);
    std::erase_if(steps, [](const std::string& step) { return step.starts_with(MailSentPrefix); });
    for (std::string& step : steps)
        std::erase_if(step, [](char c) { return c == '\r' || c == '\n'; });
    return steps;
}

// Names the first step that differs, for the report of the fault.
void showFirstDifference(const std::vector<std::string>& read, const std::vector<std::string>& saved)
{
    std::size_t i = 0;
    while (i < read.size() && i < saved.size() && read[i] == saved[i])
        ++i;
    std::fprintf(stderr, "step %zu of %zu/%zu: read \"%s\", saved \"%s\"\n", i, read.size(), saved.size(),
                 i < read.size() ? read[i].c_str() : "", i < saved.size() ? saved[i].c_str() : "");
}

void checkSaveReadsBack(const fuzz::ResumedGame& game)
{
    const GameFileStamp stamp{gameVersion, [](double) { return std::string("5/1/2024 12:00:00 PM"); }};
    const std::string bytes = writeGameFile(game.race, game.rows(), stamp);
    const GameFileContents reread = parseGameFile(bytes, Game{}, Snapshot{});
    if (const std::string damage = gameFileDamage(reread); !damage.empty()) {
        std::fprintf(stderr, "%s\n", damage.c_str());
        fuzz::fuzzFault("a saved game reads back damaged");
    }
    const std::vector<std::string> read = stepsRead(reread.rounds);
    const std::vector<std::string> saved = stepsSaved(game.race.GameLog);
    if (read != saved) {
        showFirstDifference(read, saved);
        fuzz::fuzzFault("a saved game reads back other steps");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::ResumedGame game;
    if (game.open(fuzz::bytesOf(data, size)))
        checkSaveReadsBack(game);
    return 0;
}
