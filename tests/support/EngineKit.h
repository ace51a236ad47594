#pragma once

#include "game/engine/EngineOptions.h"
#include "game/engine/GameLogPort.h"
#include "game/engine/RaceEngine.h"
#include "game/engine/ShellPort.h"
#include "game/engine/TrackViewPort.h"
#include "game/files/RaceState.h"
#include "platform/ManualTimerFactory.h"
#include "platform/ScriptedMessageBox.h"
#include "platform/ScriptedRandom.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace tvo::test {

// Game log double: keeps every row and counts the other calls.
class RecordingGameLog final : public GameLogPort {
public:
    void WriteToGameLog(const GameLogRow& row) override { rows.push_back(row); }
    void CollapsePrevRounds() override { ++collapses; }
    void MarkRoundHeaderOpen(int round) override { openedHeaders.push_back(round); }
    void FillCurrStandGrid() override { ++standingsFills; }
    void FillStartGridGrid() override { ++startGridFills; }
    void ShowResults() override { ++resultsShown; }

    // The texts of the rows, in order.
    std::vector<std::string> texts() const;

    std::vector<GameLogRow> rows;
    int collapses = 0;
    std::vector<int> openedHeaders;
    int standingsFills = 0;
    int startGridFills = 0;
    int resultsShown = 0;
};

// Track view double: records each call as a short text such as "CenterOnCar 2".
class RecordingView final : public TrackViewPort {
public:
    void ShowRaceView(bool scrollBars) override { add("ShowRaceView " + std::to_string(scrollBars)); }
    void DrawCar(int status, int location, BgrColor, BgrColor, int drawMode, int, int fillStyle) override
    {
        add("DrawCar " + std::to_string(status) + " " + std::to_string(location) + " " + std::to_string(drawMode) +
            " " + std::to_string(fillStyle));
    }
    void RefreshView(int skip) override { add("RefreshView " + std::to_string(skip)); }
    void CenterOnCar(int car) override { add("CenterOnCar " + std::to_string(car)); }
    void AutoScrollToSpace(int location) override { add("AutoScrollToSpace " + std::to_string(location)); }
    void PaintMoveOptions(int location, BgrColor color, int fillStyle) override
    {
        add("PaintMoveOptions " + std::to_string(location) + " " + std::to_string(color) + " " +
            std::to_string(fillStyle));
    }
    void DrawLaneDieIcons(int location) override { add("DrawLaneDieIcons " + std::to_string(location)); }
    void StartCarBlink() override { add("StartCarBlink"); }
    void StartScreenFlash(int flashes) override { add("StartScreenFlash " + std::to_string(flashes)); }
    void ShowCar(int car) override { add("ShowCar " + std::to_string(car)); }
    void RefreshDriverCard(int car) override { add("RefreshDriverCard " + std::to_string(car)); }
    void FocusDrawArea() override { add("FocusDrawArea"); }
    void ShowDieFrame(int die, int value) override { ++dieFrames; lastDieFrame = {die, value}; }

    bool called(const std::string& call) const;

    std::vector<std::string> calls;
    int dieFrames = 0;
    std::pair<int, int> lastDieFrame{};

private:
    void add(std::string call) { calls.push_back(std::move(call)); }
};

// Shell double: records saves and mailings; driver comments come from a script.
class RecordingShell final : public ShellPort {
public:
    bool GameFileSave(const std::string& path) override
    {
        saves.push_back(path);
        return saveSucceeds;
    }
    void GameFileSend() override { ++sends; }
    std::string AskDriverComment() override
    {
        ++commentsAsked;
        if (comments.empty())
            return {};
        std::string text = comments.front();
        comments.pop_front();
        return text;
    }
    void SetSendMailEnabled(bool enabled) override { sendMailEnabled = enabled; }
    void SetDriverCommentEnabled(bool enabled) override { driverCommentEnabled = enabled; }

    std::vector<std::string> saves;
    bool saveSucceeds = true;
    int sends = 0;
    std::deque<std::string> comments;
    int commentsAsked = 0;
    bool sendMailEnabled = false;
    bool driverCommentEnabled = false;
};

// A race engine on doubles: scripted dice and answers, timers fired by hand. The race has
// no pit lane or garages (PitLane and GarageLane -1) until a test gives it some. Set up the
// race (track, class, cars) before the first step; the engine only holds references.
struct EngineKit {
    // The engine reports to `view` when one is given, else to the recording view below.
    explicit EngineKit(TrackViewPort* view = nullptr);

    // A new engine on the same race and doubles that talks to `port` in place of `view`.
    void useView(TrackViewPort& port);
    // Adds n cars "Driver 0".., teams "Team 0".. (two cars each), e-mail "d<i>@example.org".
    void addCars(int n);
    // Puts the cars in this running order.
    void setPositions(std::vector<int> order);

    void step(const std::string& text) { engine->issue(text); }
    // Scripts the draws of one roll of `die` that comes up `face`: the fewest frames (15),
    // each showing that face. For a gear die the face must be one of its faces.
    void scriptRoll(int die, int face);
    // Scripts the roll and rolls the die on the die image.
    void roll(int face)
    {
        scriptRoll(engine->controls().CurrentDie, face);
        engine->RollDie();
    }
    const std::vector<std::string>& steps(int round) const { return race.GameLog.steps(round); }
    const std::string& currentStep() const { return engine->currentStep(); }
    // Shows the faces of a rolling die until the roll has resolved.
    void finishRoll()
    {
        while (timers.isRunning("DieRollTmr"))
            timers.fire("DieRollTmr");
    }
    // Fires a roll timer that must be running.
    void fire(RollTimer timer) { timers.fire(std::string(rollTimerName(timer))); }
    std::vector<std::string> runningTimers() const { return timers.running(); }

    RaceState race;
    EngineOptions options;
    RecordingGameLog log;
    RecordingView view;
    RecordingShell shell;
    ScriptedMessageBox messages;
    ScriptedRandom random;
    ManualTimerFactory timers;
    std::unique_ptr<RaceEngine> engine;
};

// A plain oval of `lanes` racing lanes ("Left", "Middle", "Right" ...) with `spaces` spaces each,
// LanePosition = space index, side links to the neighbouring lanes, no corners, and the 20 grid
// positions on the last spaces behind the line. Enough for the round and driver steps.
TrackModel simpleTrack(int lanes = 3, int spaces = 16);

} // namespace tvo::test
