/*
 * Presses keys on KeyCommands and checks what they set off. KeyCommands reads the race, the turn
 * controls and the current step from RecordingTarget and calls it back to act. Those commands are
 * kept as text in call order, while a changed snapshot move and log rows land in the target's own
 * fields. The Viewport is a real one over a port of fixed size, so zoom and panning are checked by
 * its numbers. Keys bundles these parts, and a new bundle starts from the same state.
 */
#include "game/shell/KeyCommands.h"

#include "game/view/Viewport.h"
#include "support/EngineKit.h"

#include <gtest/gtest.h>

#include <optional>

namespace tvo {
namespace {

// Gives the viewport a constant, visible area of 9000 by 6000, so that panning does not depend on
// a window.
class FixedView final : public ViewportPort {
public:
    double drawAreaWidth() const override { return 9000; }
    double drawAreaHeight() const override { return 6000; }
    bool drawAreaVisible() const override { return true; }
    void DrawTrackOutline() override {}
    void RefreshView(int) override { ++repaints; }
    int repaints = 0;
};

// Records every call as a short text; the override dialog answers from `cheatAnswer`.
class RecordingTarget final : public KeyCommandTarget {
public:
    // The starting point for the cases: one car with three brake points, default rules, the race
    // view on show and, from the field below, a step that waits for a gear. A case changes only
    // what it needs.
    RecordingTarget()
    {
        state.Track = test::simpleTrack(3, 16);
        state.Rules = RuleTable::defaults();
        Car car;
        car.DriverName = "Driver 0";
        car.Brakes = 3;
        state.Cars.push_back(car);
        turn.RaceViewVisible = true;
    }
    const RaceState& race() const override { return state; }
    const TurnControls& controls() const override { return turn; }
    const std::string& currentStep() const override { return step; }
    void RollDie() override { add("RollDie"); }
    void SkipRollDelay() override { add("SkipRollDelay"); }
    void SelectGear(int gear) override { add("SelectGear " + std::to_string(gear)); }
    void UseBrakePoint(int index) override { add("UseBrakePoint " + std::to_string(index)); }
    void AddMoveSpace(int location) override { add("AddMoveSpace " + std::to_string(location)); }
    void StepBack() override { add("StepBack"); }
    void ResetMove() override { add("ResetMove"); }
    void AcceptMove() override { add("AcceptMove"); }
    void RefreshView(int skip) override { add("RefreshView " + std::to_string(skip)); }
    void CenterOnCar(int car) override { add("CenterOnCar " + std::to_string(car)); }
    void ShowGameLog() override { add("ShowGameLog"); }
    void ShowCurrStand() override { add("ShowCurrStand"); }
    void ShowStartGrid() override { add("ShowStartGrid"); }
    void showCheat(int dieLabel) override
    {
        add("showCheat " + std::to_string(dieLabel));
        // Without an answer the value stays as it was, which plays the part of Cancel. The call is
        // recorded either way.
        if (cheatAnswer)
            turn.RemainingMove = *cheatAnswer;
    }
    // Not entered in calls; a test reads the result from state.Snapshot.Move.
    void setSnapshotMove(int move) override { state.Snapshot.Move = move; }
    void WriteToGameLog(const GameLogRow& row) override { rows.push_back(row); }

    RaceState state;
    TurnControls turn;
    std::string step = "ROLL GEAR WAIT";
    std::optional<int> cheatAnswer;
    std::vector<std::string> calls;
    std::vector<GameLogRow> rows;

private:
    void add(std::string call) { calls.push_back(std::move(call)); }
};

struct Keys {
    Keys()
    {
        // Sets the ends of the vertical bar to -1000 and 1000, the limits the panning test runs
        // against.
        viewport.setScrollRange(ScrollAxis::Vertical, {-1000, 1000, 0, 200});
        viewport.CenterViewOnOrigin();
    }
    // Clears the earlier calls first, so the result holds only what this key did. What KeyDown
    // returned is kept in consumed.
    std::vector<std::string> press(int key, int shift = 0)
    {
        target.calls.clear();
        consumed = commands.KeyDown(key, shift);
        return target.calls;
    }
    // The order of these members matters: the viewport is built on the port, and the commands on
    // the viewport and the target, and C++ constructs members as declared.
    FixedView port;
    Viewport viewport{port};
    RecordingTarget target;
    KeyCommands commands{viewport, target};
    bool consumed = false;
};

using Calls = std::vector<std::string>;

// The command table and the move cursor against the state they read.
TEST(KeyCommands, KeysRunTheirCommandsOnlyWhereTheyApply)
{
    struct Case {
        const char* what;
        // Adjusts the starting state before the key is pressed. Rows that give {} leave this
        // empty, and the loop then skips it.
        std::function<void(RecordingTarget&)> state;
        int key;
        Calls calls;
    };
    // A move needs both the step text and the visible frame; the rows below add brakes, plotted
    // spaces or enabled buttons.
    const auto inMove = [](RecordingTarget& t) {
        t.step = "MOVE WAIT";
        t.turn.MoveFrameVisible = true;
    };
    // Digits of the main keyboard and of the number pad are separate codes. Digit0 + 4 selects
    // gear 4 during the gear wait, while Numpad0 + 3 selects none and Numpad0 + 7 centres on the
    // car. Rows without calls show where a key must do nothing.
    const std::vector<Case> cases = {
        {"view hidden", [](RecordingTarget& t) { t.turn.RaceViewVisible = false; }, KeyCode::G, {}},
        {"numpad +", {}, KeyCode::NumpadAdd, {"RefreshView 0"}},
        {"main minus", {}, KeyCode::Minus, {"RefreshView 0"}},
        {"G C S", {}, KeyCode::S, {"ShowStartGrid"}},
        {"numpad 7", {}, KeyCode::Numpad0 + 7, {"CenterOnCar 0"}},
        {"gear digit", {}, KeyCode::Digit0 + 4, {"SelectGear 4"}},
        {"digit 7 no gear", {}, KeyCode::Digit0 + 7, {}},
        {"gear digit outside the gear wait", inMove, KeyCode::Digit0 + 4, {}},
        {"keypad digit is no gear", {}, KeyCode::Numpad0 + 3, {}},
        {"U without a gear frame", {}, KeyCode::U, {}},
        {"U from gear 3", [](RecordingTarget& t) { t.turn.HighlightedGear = 3; }, KeyCode::U, {"SelectGear 4"}},
        {"U in sixth", [](RecordingTarget& t) { t.turn.HighlightedGear = 6; }, KeyCode::U, {}},
        {"D from gear 2", [](RecordingTarget& t) { t.turn.HighlightedGear = 2; }, KeyCode::D, {"SelectGear 1"}},
        {"Space with a roll on show", [](RecordingTarget& t) { t.turn.DieLabelVisible = true; }, KeyCode::Space,
         {"SkipRollDelay"}},
        {"Space with the die offered", [](RecordingTarget& t) { t.turn.DieFrameVisible = true; }, KeyCode::Space,
         {"RollDie"}},
        {"Space with the die not offered", {}, KeyCode::Space, {}},
        {"Enter without Accept", inMove, KeyCode::Enter, {}},
        {"Enter with Accept",
         [&](RecordingTarget& t) {
             // The enabled Accept button is the one difference from the row before, where Enter
             // does nothing.
             inMove(t);
             t.turn.AcceptMoveEnabled = true;
         },
         KeyCode::Enter, {"AcceptMove"}},
        {"B outside a move", {}, KeyCode::B, {}},
        {"B with Braking off",
         [&](RecordingTarget& t) {
             // The car still has its three brake points, so the rule alone stops the key.
             inMove(t);
             t.state.Rules.set(RuleKey::Braking, 0);
         },
         KeyCode::B, {}},
        {"B spends the highest unspent point",
         [&](RecordingTarget& t) {
             // Three points have the indexes 0 to 2. With 2 spent, 1 is the highest left, and a
             // repaint follows its use.
             inMove(t);
             t.turn.BrakeSpent[2] = true;
         },
         KeyCode::B, {"UseBrakePoint 1", "RefreshView 0"}},
        {"Delete with nothing plotted", inMove, KeyCode::Delete, {}},
        {"Backspace with a space plotted",
         [&](RecordingTarget& t) {
             inMove(t);
             t.state.Moves = {1000, 1001};
         },
         KeyCode::Backspace, {"StepBack"}},
        {"Escape", inMove, KeyCode::Escape, {"ResetMove"}},
        {"Escape without the move frame", {}, KeyCode::Escape, {}},
        {"Up on the last space wraps",
         [&](RecordingTarget& t) {
             // The row has 16 spaces, 1000 to 1015, so the space ahead of 1015 is 1000 and not
             // 1016. Up also needs move button 1 to be enabled.
             inMove(t);
             t.state.Moves = {1015};
             t.turn.MoveBtnEnabled[1] = true;
         },
         KeyCode::Up, {"AddMoveSpace 1000"}},
        {"Left not enabled", inMove, KeyCode::Left, {}},
    };
    for (const Case& c : cases) {
        Keys keys;
        if (c.state)
            c.state(keys.target);
        EXPECT_EQ(keys.press(c.key), c.calls) << c.what;
        // A key counts as consumed when it led to a call. "U in sixth" is the exception: the key
        // is handled, but there is no higher gear to select.
        EXPECT_EQ(keys.consumed, !c.calls.empty() || std::string(c.what) == "U in sixth") << c.what;
    }
}

TEST(KeyCommands, ZoomOutStopsAtOneButStillRepaints)
{
    Keys keys;
    keys.viewport.setZoom(1.0f);
    EXPECT_EQ(keys.press(KeyCode::NumpadSubtract), Calls{"RefreshView 0"});
    EXPECT_FLOAT_EQ(keys.viewport.Zoom(), 1.0f);
    // One step leads from 1.0 to 1.25, so the refused step out before it left nothing behind.
    keys.press(KeyCode::Plus);
    EXPECT_FLOAT_EQ(keys.viewport.Zoom(), 1.25f);
}

TEST(KeyCommands, NumberPadPansUntilTheBarsEnd)
{
    Keys keys;
    const float before = keys.viewport.ViewOriginY;
    EXPECT_EQ(keys.press(KeyCode::Numpad0 + 2), Calls{"RefreshView 0"});
    EXPECT_GT(keys.viewport.ViewOriginY, before);
    // The bar runs against the origin: 2 on the number pad raises ViewOriginY and takes the bar
    // below its starting value of 0.
    EXPECT_LT(keys.viewport.bar(ScrollAxis::Vertical).Value, 0);
    keys.viewport.setBarValue(ScrollAxis::Vertical, -1000);
    // Read after the bar was moved, so the comparison below covers the key press alone.
    const float atMin = keys.viewport.ViewOriginY;
    // At the end of the bar the key neither moves the view nor repaints, and it is left
    // unconsumed.
    EXPECT_EQ(keys.press(KeyCode::Numpad0 + 2), Calls{});
    EXPECT_FALSE(keys.consumed);
    EXPECT_EQ(keys.viewport.ViewOriginY, atMin);
    // The opposite direction still works from the end of the bar.
    EXPECT_EQ(keys.press(KeyCode::Numpad0 + 8), Calls{"RefreshView 0"});
    EXPECT_GT(keys.viewport.bar(ScrollAxis::Vertical).Value, -1000);
}

// Shift+D overrides the die label, writes the red row whether the dialog ended with OK or
// Cancel, and then acts as D; Ctrl may be held, Ctrl+D alone is a plain D.
TEST(KeyCommands, ShiftDOverridesTheRollAndTellsTheLog)
{
    struct Case {
        std::optional<int> answer;
        int shift;
        bool cheats;
    };
    // The bits are combined in the third case: Shift counts even with Ctrl held. The last case has
    // Ctrl alone and must leave the log empty.
    for (const Case& c : {Case{7, ShiftBit, true}, Case{std::nullopt, ShiftBit, true},
                          Case{7, ShiftBit | CtrlBit, true}, Case{7, CtrlBit, false}}) {
        Keys keys;
        keys.target.turn.RemainingMove = 12;
        keys.target.turn.HighlightedGear = 3;
        keys.target.state.Snapshot.Move = 12;
        keys.target.cheatAnswer = c.answer;
        const Calls calls = keys.press(KeyCode::D, c.shift);
        if (!c.cheats) {
            EXPECT_EQ(calls, Calls{"SelectGear 2"});
            EXPECT_TRUE(keys.target.rows.empty());
            continue;
        }
        // The dialog is handed the old value, 12, before it can change it. D then follows as usual
        // and goes from gear 3 to 2.
        EXPECT_EQ(calls, (Calls{"showCheat 12", "SelectGear 2"})) << c.shift;
        // The snapshot takes the value that stands after the dialog: 7 when it was answered, and
        // still 12 when it was not.
        EXPECT_EQ(keys.target.state.Snapshot.Move, c.answer.value_or(12));
        ASSERT_EQ(keys.target.rows.size(), 1u);
        const GameLogRow& row = keys.target.rows.front();
        EXPECT_EQ(row.Text, "     Driver 0 has cheated!");
        EXPECT_EQ(row.EntryType, GameLogEntryType::Comments);
        EXPECT_EQ(row.IconNumber, GameLogIcon::Penalty);
        // Red sits in the lowest byte of this colour value.
        EXPECT_EQ(row.CellForeColor, 0x0000FFu);
        EXPECT_FALSE(row.CellFontBold);
    }
    // With the race view hidden even Shift+D does nothing, so no dialog opens and no row is
    // written.
    Keys hidden;
    hidden.target.turn.RaceViewVisible = false;
    EXPECT_EQ(hidden.press(KeyCode::D, ShiftBit), Calls{});
    EXPECT_TRUE(hidden.target.rows.empty());
}

} // namespace
} // namespace tvo
