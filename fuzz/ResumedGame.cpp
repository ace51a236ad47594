#include "fuzz/ResumedGame.h"

#include "fuzz/SampleFolder.h"
#include "game/files/FatalErrorHook.h"
#include "game/files/GameFileReader.h"

namespace tvo::fuzz {

namespace {

// A missing class or track ends the program after its box; here the open is only refused.
class NoFatalEnd final : public FatalErrorHook {
public:
    void endAfterFatalError() override {}
};

// Enough pause timer ticks for a roll's pause and the roll that may follow it.
constexpr int MaxTicks = 60;

} // namespace

bool ResumedGame::open(std::string_view bytes)
{
    NoFatalEnd fatal;
    GameFileReader reader(sampleFolder().paths(), answers_, fatal, host_);
    if (reader.GameFileOpen(race, "fuzz.tvo", bytes) != GameFileOpenResult::Opened)
        return false;
    playPauses();
    return true;
}

void ResumedGame::playPauses()
{
    for (int tick = 0; tick < MaxTicks; ++tick) {
        const std::vector<std::string> running = timers_.running();
        if (running.empty())
            return;
        timers_.fire(running.front());
    }
}

std::vector<GameLogRow> ResumedGame::rows() const
{
    std::vector<GameLogRow> all = host_.rows;
    all.insert(all.end(), log_.rows.begin(), log_.rows.end());
    return all;
}

} // namespace tvo::fuzz
