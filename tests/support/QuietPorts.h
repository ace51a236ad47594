/*
 * Gives the engine a log, a track view and a shell that swallow every call, so a race can run
 * without painting, saving or recording. Calls end in these bodies and no state is kept, so the
 * order of calls does not matter. A derived class overrides single methods and inherits the
 * silence of the others. The two methods that return something answer with success and with an
 * empty comment.
 */
#pragma once

#include "game/engine/GameLogPort.h"
#include "game/engine/ShellPort.h"
#include "game/engine/TrackViewPort.h"

#include <string>

namespace tvo::test {

// Engine ports that do nothing, for tests and benchmarks that need only the race. Override
// what a test needs to see.
class QuietGameLog : public GameLogPort {
public:
    void WriteToGameLog(const GameLogRow&) override {}
    void CollapsePrevRounds() override {}
    void MarkRoundHeaderOpen(int) override {}
    void FillCurrStandGrid() override {}
    void FillStartGridGrid() override {}
    void ShowResults() override {}
};

class QuietTrackView : public TrackViewPort {
public:
    void ShowRaceView(bool) override {}
    void DrawCar(int, int, BgrColor, BgrColor, int, int, int) override {}
    void RefreshView(int) override {}
    void CenterOnCar(int) override {}
    void AutoScrollToSpace(int) override {}
    void PaintMoveOptions(int, BgrColor, int) override {}
    void DrawLaneDieIcons(int) override {}
    void StartCarBlink() override {}
    void StartScreenFlash(int) override {}
    void ShowCar(int) override {}
    void RefreshDriverCard(int) override {}
    void FocusDrawArea() override {}
    void ShowDieFrame(int, int) override {}
};

class QuietShell : public ShellPort {
public:
    // Reports success although nothing is written, so a caller that checks the result goes on as
    // after a completed save.
    bool GameFileSave(const std::string&) override { return true; }
    void GameFileSend() override {}
    std::string AskDriverComment() override { return {}; }
    void SetSendMailEnabled(bool) override {}
    void SetDriverCommentEnabled(bool) override {}
};

} // namespace tvo::test
