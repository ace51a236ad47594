#pragma once

#include "game/engine/TurnControls.h"
#include "game/files/GameLogRow.h"
#include "game/files/RaceState.h"

#include <string>

namespace tvo {

class Viewport;

// The keys' codes (the virtual-key codes the commands are defined with) and shift bits.
namespace KeyCode {
inline constexpr int Backspace = 8;
inline constexpr int Enter = 13;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Delete = 46;
inline constexpr int Digit0 = 48;  // 49..54 the gear keys 1..6 of the main keyboard
inline constexpr int B = 66;
inline constexpr int C = 67;
inline constexpr int D = 68;
inline constexpr int G = 71;
inline constexpr int S = 83;
inline constexpr int U = 85;
inline constexpr int Numpad0 = 96; // 96..105 the number pad's digits
inline constexpr int NumpadAdd = 107;
inline constexpr int NumpadSubtract = 109;
inline constexpr int Plus = 187;   // the plus/equals key of the main keyboard
inline constexpr int Minus = 189;
} // namespace KeyCode

inline constexpr int ShiftBit = 1;
inline constexpr int CtrlBit = 2;
inline constexpr int AltBit = 4;

// What the keys act on: the race, the engine's operations, the view and the panels.
class KeyCommandTarget {
public:
    virtual ~KeyCommandTarget() = default;
    virtual const RaceState& race() const = 0;
    virtual const TurnControls& controls() const = 0;
    virtual const std::string& currentStep() const = 0;

    virtual void RollDie() = 0;
    virtual void SkipRollDelay() = 0;
    virtual void SelectGear(int gear) = 0;
    virtual void UseBrakePoint(int index) = 0;
    virtual void AddMoveSpace(int location) = 0;
    virtual void StepBack() = 0;
    virtual void ResetMove() = 0;
    virtual void AcceptMove() = 0;

    virtual void RefreshView(int skipNextSpaces) = 0;
    virtual void CenterOnCar(int car) = 0;
    virtual void ShowGameLog() = 0;
    virtual void ShowCurrStand() = 0;
    virtual void ShowStartGrid() = 0;

    // The die-roll override dialog, modal, showing the die label's value; its OK changes
    // the spaces still to move.
    virtual void showCheat(int dieLabel) = 0;
    virtual void setSnapshotMove(int move) = 0;
    virtual void WriteToGameLog(const GameLogRow& row) = 0;
};

// The main window's keyboard commands: the die-roll override on Shift+D, the command table,
// then the move cursor while a move is plotted. Keys act only while the race is shown; the
// state is read afresh before each stage, since a command of one stage can change what the
// next one sees. Space rolls only while the die is offered at this machine.
class KeyCommands {
public:
    KeyCommands(Viewport& viewport, KeyCommandTarget& target) : viewport_(viewport), target_(target) {}

    // One key press; true when a command ran, so that the key goes no further.
    bool KeyDown(int keyCode, int shift);

private:
    bool cheat();
    bool command(int keyCode);
    bool zoom(float step);
    bool pan(int keyCode);
    bool space();
    bool gearKey(int keyCode);
    bool brakeKey();
    bool moveCursor(int keyCode);
    bool inGearWait() const { return target_.currentStep() == "ROLL GEAR WAIT"; }

    Viewport& viewport_;
    KeyCommandTarget& target_;
};

} // namespace tvo
