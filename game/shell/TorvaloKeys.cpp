/*
 * Turns key presses in the game window into keyboard commands and carries those commands out. A
 * press goes through the application event filter, is translated into a key code and shift bits,
 * and is handed to commands_, which acts through this same object as its target. Target calls that
 * drive the engine go through engineCall, so the turn controls are shown anew after them; the
 * others go straight to the view, the log, the info pages or the race.
 */
#include "game/shell/TorvaloKeys.h"

#include "game/log/QtInfoPages.h"
#include "game/shell/Torvalo.h"
#include "game/shell/Torvalo_Cheat.h"

#include <QApplication>
#include <QKeyEvent>

#include <charconv>

namespace tvo {

namespace {

// The X11 scan codes of the main keyboard's digit keys 1 to 6.
constexpr quint32 FirstDigitScanCode = 10;
constexpr int GearKeys = 6;
constexpr int MaxRollValue = 32767;

// The number pad's keys by what they show with Num Lock off, as the digits they carry.
std::optional<int> numpadDigit(int key)
{
    switch (key) {
    case Qt::Key_Insert: return 0;
    case Qt::Key_End: return 1;
    case Qt::Key_Down: return 2;
    case Qt::Key_PageDown: return 3;
    case Qt::Key_Left: return 4;
    case Qt::Key_Clear: return 5;
    case Qt::Key_Right: return 6;
    case Qt::Key_Home: return 7;
    case Qt::Key_Up: return 8;
    case Qt::Key_PageUp: return 9;
    default:
        // With Num Lock on, the pad reports the digit itself, so the 7 key gives 7 here and Home
        // gives 7 above.
        if (key >= Qt::Key_0 && key <= Qt::Key_9)
            return key - Qt::Key_0;
        return std::nullopt;
    }
}

std::optional<int> numpadKey(int key)
{
    if (key == Qt::Key_Plus)
        return KeyCode::NumpadAdd;
    if (key == Qt::Key_Minus)
        return KeyCode::NumpadSubtract;
    if (key == Qt::Key_Enter || key == Qt::Key_Return)
        return KeyCode::Enter;
    // The test is for a digit being present, not for its value, so 0 from Insert still counts and
    // gives Numpad0. The pad's codes have to run on from Numpad0 in digit order for the sum to
    // hold.
    if (const std::optional<int> digit = numpadDigit(key))
        return KeyCode::Numpad0 + *digit;
    return std::nullopt;
}

std::optional<int> mainKey(int key)
{
    // The arrow keys keep their own codes here, while numpadKey reads the same Qt keys as digits;
    // the keypad modifier has to be checked before choosing between the two. Down has no case and
    // gives nothing.
    switch (key) {
    case Qt::Key_Backspace: return KeyCode::Backspace;
    case Qt::Key_Return:
    case Qt::Key_Enter: return KeyCode::Enter;
    case Qt::Key_Escape: return KeyCode::Escape;
    case Qt::Key_Space: return KeyCode::Space;
    case Qt::Key_Left: return KeyCode::Left;
    case Qt::Key_Up: return KeyCode::Up;
    case Qt::Key_Right: return KeyCode::Right;
    case Qt::Key_Delete: return KeyCode::Delete;
    // Both keys give the plus code, so on a layout where they share a key the command works with
    // or without Shift.
    case Qt::Key_Equal:
    case Qt::Key_Plus: return KeyCode::Plus;
    case Qt::Key_Minus: return KeyCode::Minus;
    default:
        if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
            return key; // the codes of digits and letters are their upper-case characters
        return std::nullopt;
    }
}

// A whole number 0 to 32767, the text exactly; nothing for anything else.
std::optional<int> rollValue(const std::string& text)
{
    int value = 0;
    // from_chars skips no blanks and stops at the first character that does not fit, so the end
    // pointer has to be compared with the end of the text. "12a" stops after 12 and is refused, "
    // 5" and "+5" fail at once, "40000" parses but is above the limit, and "007" gives 7.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0 || value > MaxRollValue)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<int> commandKeyCode(const QKeyEvent& event)
{
    if (event.modifiers() & Qt::KeypadModifier)
        return numpadKey(event.key());
    const quint32 scan = event.nativeScanCode();
    // Scan codes 10 to 15 stand for digits 1 to 6 whatever symbol the layout types: scan code 12
    // gives Digit0 + 1 + 2, the code of 3. A key that types a letter is left out, so it keeps its
    // letter code from mainKey.
    if (scan >= FirstDigitScanCode && scan < FirstDigitScanCode + GearKeys && !(event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z))
        return KeyCode::Digit0 + 1 + static_cast<int>(scan - FirstDigitScanCode);
    return mainKey(event.key());
}

int commandShiftBits(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? ShiftBit : 0) | (modifiers & Qt::ControlModifier ? CtrlBit : 0) |
           (modifiers & Qt::AltModifier ? AltBit : 0);
}

// A QApplication has to exist both here and in the destructor, since the filter is installed on it
// and removed from it. The filter goes in last, when commands_ is already built and can take a
// key.
TorvaloKeys::TorvaloKeys(Torvalo& window)
    : window_(window)
    , commands_(window.viewport(), *this)
{
    qApp->installEventFilter(this);
}

TorvaloKeys::~TorvaloKeys() { qApp->removeEventFilter(this); }

bool TorvaloKeys::eventFilter(QObject* watched, QEvent* event)
{
    // Qt also delivers a key press to the QWindow behind the widgets; passing over objects that
    // are not widgets keeps that delivery from running the command as well, and makes the cast
    // below valid.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    // A dialog is its own top-level window even when the game window is its parent, so its keys
    // stop here.
    if (static_cast<QWidget*>(watched)->window() != &window_)
        return false;
    return keyPress(*static_cast<QKeyEvent*>(event));
}

// Alt with a letter is left to the menus' mnemonics; Shift+Alt+D still overrides the roll.
bool TorvaloKeys::keyPress(const QKeyEvent& event)
{
    const std::optional<int> code = commandKeyCode(event);
    if (!code)
        return false;
    const int shift = commandShiftBits(event.modifiers());
    // The test covers each key pressed with Alt, not just letters: Alt+Left is passed on too, and
    // so is Alt+D without Shift.
    if ((shift & AltBit) && !((shift & ShiftBit) && *code == KeyCode::D))
        return false;
    return commands_.KeyDown(*code, shift);
}

// Runs one call on the engine and then shows the turn controls, so a new engine command added
// through it cannot forget the second step.
template <typename Call>
void TorvaloKeys::engineCall(Call call)
{
    call(window_.engine());
    window_.showTurnControls();
}

const RaceState& TorvaloKeys::race() const { return window_.race(); }
const TurnControls& TorvaloKeys::controls() const { return window_.engine().controls(); }
const std::string& TorvaloKeys::currentStep() const { return window_.engine().currentStep(); }

void TorvaloKeys::RollDie() { engineCall([](RaceEngine& e) { e.RollDie(); }); }
void TorvaloKeys::SkipRollDelay() { engineCall([](RaceEngine& e) { e.SkipRollDelay(); }); }
void TorvaloKeys::SelectGear(int gear) { engineCall([gear](RaceEngine& e) { e.SelectGear(gear); }); }
void TorvaloKeys::UseBrakePoint(int index) { engineCall([index](RaceEngine& e) { e.UseBrakePoint(index); }); }
void TorvaloKeys::AddMoveSpace(int location) { engineCall([location](RaceEngine& e) { e.AddMoveSpace(location); }); }
void TorvaloKeys::StepBack() { engineCall([](RaceEngine& e) { e.StepBack(); }); }
void TorvaloKeys::ResetMove() { engineCall([](RaceEngine& e) { e.ResetMove(); }); }
void TorvaloKeys::AcceptMove() { engineCall([](RaceEngine& e) { e.AcceptMove(); }); }

void TorvaloKeys::RefreshView(int skipNextSpaces) { window_.viewPort_.RefreshView(skipNextSpaces); }
void TorvaloKeys::CenterOnCar(int car) { window_.viewPort_.CenterOnCar(car); }
void TorvaloKeys::ShowGameLog() { window_.infoPages().ShowGameLog(); }
void TorvaloKeys::ShowCurrStand() { window_.infoPages().ShowCurrStand(); }
void TorvaloKeys::ShowStartGrid() { window_.infoPages().ShowStartGrid(); }

// OK puts a whole number of 0 to 32767 on the die label; any other text changes nothing.
void TorvaloKeys::showCheat(int dieLabel)
{
    const std::optional<std::string> typed = Torvalo_Cheat::ask(&window_, std::to_string(dieLabel));
    // A dialog that returned no text and a text that rollValue refuses both end up as nothing
    // here, and the engine is left alone.
    if (const std::optional<int> value = typed ? rollValue(*typed) : std::nullopt)
        engineCall([v = *value](RaceEngine& e) { e.setRemainingMove(v); });
    RefreshView(0);
}

// Written straight into the window's race, without engineCall, so the turn controls are not shown
// anew.
void TorvaloKeys::setSnapshotMove(int move) { window_.race().Snapshot.Move = move; }

void TorvaloKeys::WriteToGameLog(const GameLogRow& row) { window_.logPort().WriteToGameLog(row); }

} // namespace tvo
