#pragma once

#include "game/shell/KeyCommands.h"

#include <QObject>

#include <optional>

class QKeyEvent;

namespace tvo {

class Torvalo;

// The key code and shift bits of the keyboard commands for a Qt key press; nothing for a
// key that has no code. Number pad keys, with Num Lock off too, give the pad's codes; the
// gear digits of the main keyboard are found by scan code on layouts that type symbols.
std::optional<int> commandKeyCode(const QKeyEvent& event);
int commandShiftBits(Qt::KeyboardModifiers modifiers);

// The game window's keyboard: an application event filter that gives the key presses of the
// window and its children (never a dialog's) to the keyboard commands, and the commands'
// target on the window's engine, view and panels. A key that ran a command goes no further.
class TorvaloKeys final : public QObject, public KeyCommandTarget {
    Q_OBJECT
public:
    explicit TorvaloKeys(Torvalo& window);
    ~TorvaloKeys() override;

    const RaceState& race() const override;
    const TurnControls& controls() const override;
    const std::string& currentStep() const override;
    void RollDie() override;
    void SkipRollDelay() override;
    void SelectGear(int gear) override;
    void UseBrakePoint(int index) override;
    void AddMoveSpace(int location) override;
    void StepBack() override;
    void ResetMove() override;
    void AcceptMove() override;
    void RefreshView(int skipNextSpaces) override;
    void CenterOnCar(int car) override;
    void ShowGameLog() override;
    void ShowCurrStand() override;
    void ShowStartGrid() override;
    void showCheat(int dieLabel) override;
    void setSnapshotMove(int move) override;
    void WriteToGameLog(const GameLogRow& row) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keyPress(const QKeyEvent& event);
    template <typename Call>
    void engineCall(Call call);

    Torvalo& window_;
    KeyCommands commands_;
};

} // namespace tvo
