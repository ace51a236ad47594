#pragma once

#include "game/engine/EngineOptions.h"
#include "game/engine/RaceEngine.h"
#include "game/files/GameLogRow.h"
#include "game/files/RaceState.h"
#include "platform/ManualTimerFactory.h"
#include "platform/MessageBox.h"
#include "platform/SystemRandom.h"
#include "support/QuietPorts.h"
#include "support/ReopenHost.h"

#include <string_view>
#include <vector>

namespace tvo::fuzz {

// Message boxes answered as a careful user would: No to every question, OK to the rest.
class CautiousAnswers final : public MessageBoxPort {
public:
    int MsgBox(const std::string&, int style, const std::string&) override
    {
        return buttonsOf(style) == vbYesNo ? vbNo : vbOK;
    }
};

// Keeps the rows the engine writes to the game log.
class RowLog final : public test::QuietGameLog {
public:
    void WriteToGameLog(const GameLogRow& row) override { rows.push_back(row); }
    std::vector<GameLogRow> rows;
};

// A game opened from a file's bytes as the window opens one: the reader finds the sample
// race class and tracks in a program folder of the process's own, the engine runs on quiet
// ports with a fixed random seed, and its timers fire when told.
class ResumedGame {
public:
    ResumedGame() = default;
    ResumedGame(const ResumedGame&) = delete;
    ResumedGame& operator=(const ResumedGame&) = delete;

    // Opens the game, the reader checking it first, and plays out the pause its resumed last
    // step started; false when the reader refuses the game.
    bool open(std::string_view bytes);
    // The rows a save writes: the file's, then those the engine wrote since.
    std::vector<GameLogRow> rows() const;

    RaceState race;

private:
    void playPauses();

    EngineOptions options_;
    RowLog log_;
    test::QuietTrackView view_;
    test::QuietShell shell_;
    CautiousAnswers answers_;
    SystemRandom random_{1};
    ManualTimerFactory timers_;
    RaceEngine engine_{race, EngineServices{log_, view_, shell_, answers_, random_, timers_, options_}};
    test::ReopenHost host_{engine_};
};

} // namespace tvo::fuzz
