/*
 * Turns a key press into calls on the target and the viewport. KeyDown ignores everything while
 * the race view is hidden; otherwise it offers the key to cheat, command and moveCursor in that
 * order, the last only while the move frame is shown. Each returns whether it took the key, and
 * KeyDown reports true if at least one did. No state of the turn is kept here: the handlers ask
 * the target for the controls and the race at each press.
 */
#include "game/shell/KeyCommands.h"

#include "game/engine/MoveOptions.h"
#include "game/files/RuleTable.h"
#include "game/view/Viewport.h"

#include <algorithm>

namespace tvo {

namespace {

constexpr float ZoomStep = 0.25f;

} // namespace

bool KeyCommands::KeyDown(int keyCode, int shift)
{
    if (!target_.controls().RaceViewVisible)
        return false;
    bool ran = false;
    if ((shift & ShiftBit) && keyCode == KeyCode::D)
        ran = cheat();
    // The call stands left of the "||" so that it runs even when ran is already true. Shift+D
    // therefore also reaches gearKey as a plain D.
    ran = command(keyCode) || ran;
    // The controls are asked for again, since the command just run may have changed whether the
    // move frame is shown.
    if (target_.controls().MoveFrameVisible)
        ran = moveCursor(keyCode) || ran;
    return ran;
}

// The die label's value can be overridden; the row that says so is written either way.
bool KeyCommands::cheat()
{
    target_.showCheat(target_.controls().RemainingMove);
    // RemainingMove is read anew after showCheat, so a value overridden there is the one passed
    // on.
    target_.setSnapshotMove(target_.controls().RemainingMove);
    const RaceState& race = target_.race();
    const Car* car = race.car(race.CurrCar);
    GameLogRow row;
    row.EntryType = GameLogEntryType::Comments;
    row.IconNumber = GameLogIcon::Penalty;
    row.Text = "     " + (car ? car->DriverName : std::string()) + " has cheated!";
    row.CellFontBold = false;
    row.CellForeColor = GameLogColor::Red;
    target_.WriteToGameLog(row);
    return true;
}

bool KeyCommands::command(int keyCode)
{
    switch (keyCode) {
    case KeyCode::NumpadAdd:
    case KeyCode::Plus:
        return zoom(ZoomStep);
    case KeyCode::NumpadSubtract:
    case KeyCode::Minus:
        return zoom(-ZoomStep);
    case KeyCode::Numpad0 + 2:
    case KeyCode::Numpad0 + 8:
    case KeyCode::Numpad0 + 6:
    case KeyCode::Numpad0 + 4:
        return pan(keyCode);
    case KeyCode::Numpad0 + 5:
        viewport_.CenterViewOnOrigin();
        return true;
    case KeyCode::Numpad0 + 7:
        target_.CenterOnCar(target_.race().CurrCar);
        return true;
    case KeyCode::G:
        target_.ShowGameLog();
        return true;
    case KeyCode::C:
        target_.ShowCurrStand();
        return true;
    case KeyCode::S:
        target_.ShowStartGrid();
        return true;
    case KeyCode::Space:
        return space();
    case KeyCode::Enter:
        if (!target_.controls().MoveFrameVisible || !target_.controls().AcceptMoveEnabled)
            return false;
        target_.AcceptMove();
        return true;
    case KeyCode::B:
        return brakeKey();
    default:
        // Digits, U and D have no case above and are sorted out in gearKey, which refuses all
        // other keys.
        return gearKey(keyCode);
    }
}

bool KeyCommands::zoom(float step)
{
    viewport_.ZoomBy(step);
    target_.RefreshView(0);
    return true;
}

// The number pad's arrows pan by the bar's large change unless the bar is at that end.
bool KeyCommands::pan(int keyCode)
{
    const bool vertical = keyCode == KeyCode::Numpad0 + 2 || keyCode == KeyCode::Numpad0 + 8;
    const bool towardsMin = keyCode == KeyCode::Numpad0 + 2 || keyCode == KeyCode::Numpad0 + 6;
    const ScrollAxis axis = vertical ? ScrollAxis::Vertical : ScrollAxis::Horizontal;
    const ScrollRange& bar = viewport_.bar(axis);
    // At the end of the bar the key counts as not handled and the view stays put.
    if (towardsMin ? bar.Value <= bar.Min : bar.Value >= bar.Max)
        return false;
    // Dividing by the zoom shortens the step as the view is enlarged: a large change of 100 gives
    // 50 at zoom 2 and 25 at zoom 4.
    const float step = static_cast<float>(towardsMin ? bar.LargeChange : -bar.LargeChange) / viewport_.Zoom();
    viewport_.PanView(vertical ? 0.0f : step, vertical ? step : 0.0f);
    // The view was moved directly, so the bar must be brought to the new centre before the redraw.
    viewport_.setBarValue(axis, viewport_.centreValue(axis));
    target_.RefreshView(0);
    return true;
}

bool KeyCommands::space()
{
    const TurnControls& controls = target_.controls();
    // Tested before the die frame, so that Space during a shown roll cuts the delay short instead
    // of rolling again.
    if (controls.DieLabelVisible) {
        target_.SkipRollDelay();
        return true;
    }
    if (!controls.DieFrameVisible)
        return false;
    target_.RollDie();
    return true;
}

bool KeyCommands::gearKey(int keyCode)
{
    if (!inGearWait())
        return false;
    // Digit 0 is excluded, so the keys map to gears 1 to MaxGears.
    if (keyCode > KeyCode::Digit0 && keyCode <= KeyCode::Digit0 + MaxGears) {
        target_.SelectGear(keyCode - KeyCode::Digit0);
        return true;
    }
    const int shown = target_.controls().HighlightedGear;
    if ((keyCode != KeyCode::U && keyCode != KeyCode::D) || shown < 1 || shown > MaxGears)
        return false;
    const int gear = keyCode == KeyCode::U ? shown + 1 : shown - 1;
    // At either limit, such as D in gear 1, no gear is selected but the key still counts as
    // handled.
    if (gear >= 1 && gear <= MaxGears)
        target_.SelectGear(gear);
    return true;
}

// B spends the unspent brake point of the highest number.
bool KeyCommands::brakeKey()
{
    const RaceState& race = target_.race();
    const Car* car = race.car(race.CurrCar);
    if (!car || !race.Rules.isOn(RuleKey::Braking) || !target_.currentStep().starts_with("MOVE"))
        return false;
    const std::array<bool, DriverCardPoints>& spent = target_.controls().BrakeSpent;
    // The count is capped at the size of the spent array. With 3 brakes the search goes 2, 1, 0,
    // so if point 2 is spent it uses point 1; with no brakes the loop does not run.
    for (int i = std::min(car->Brakes, DriverCardPoints) - 1; i >= 0; --i) {
        if (!spent[static_cast<std::size_t>(i)]) {
            target_.UseBrakePoint(i);
            target_.RefreshView(0);
            return true;
        }
    }
    return false;
}

bool KeyCommands::moveCursor(int keyCode)
{
    const RaceState& race = target_.race();
    switch (keyCode) {
    case KeyCode::Delete:
    case KeyCode::Backspace:
        // The first entry is never stepped back over, so at least two are needed.
        if (race.Moves.size() < 2)
            return false;
        target_.StepBack();
        return true;
    case KeyCode::Escape:
        target_.ResetMove();
        return true;
    case KeyCode::Left:
    case KeyCode::Up:
    case KeyCode::Right: {
        // Left gives button 0; Up and Right give 1 and 2 only as long as the three key codes are
        // consecutive in that order.
        const int button = keyCode - KeyCode::Left;
        // The empty test must come first, because the target space is worked out from the last
        // entry of Moves.
        if (race.Moves.empty() || !target_.controls().MoveBtnEnabled[static_cast<std::size_t>(button)])
            return false;
        target_.AddMoveSpace(moveTarget(race.Track, race.Moves.back(), button));
        return true;
    }
    default:
        return false;
    }
}

} // namespace tvo
