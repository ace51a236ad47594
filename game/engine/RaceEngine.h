#pragma once

#include "game/engine/Blocking.h"
#include "game/engine/CarSteps.h"
#include "game/engine/CollisionCheck.h"
#include "game/engine/Dice.h"
#include "game/engine/EngineLog.h"
#include "game/engine/EngineServices.h"
#include "game/engine/GearChoice.h"
#include "game/engine/MoveExecutor.h"
#include "game/engine/MovePlotter.h"
#include "game/engine/RollTimers.h"
#include "game/engine/RoundSteps.h"
#include "game/engine/StepMachine.h"
#include "game/engine/TurnControls.h"
#include "game/engine/TurnSequencer.h"
#include "game/files/RaceState.h"

#include <string>
#include <string_view>

namespace tvo {

// The race engine. Every change of race state is a step text that goes through
// DoGameStep; the operations below are what players, keys and timers may ask of it.
// The engine never touches a widget: it changes RaceState and TurnControls and tells the
// window what to show through the ports of EngineServices.
class RaceEngine {
public:
    RaceEngine(RaceState& race, EngineServices services);
    RaceEngine(const RaceEngine&) = delete;
    RaceEngine& operator=(const RaceEngine&) = delete;

    // Executes and records one step; on return `text` holds the recorded form.
    void DoGameStep(std::string& text) { steps_.DoGameStep(text); }
    // The same for a step whose recorded form the caller does not need.
    void issue(std::string_view text)
    {
        std::string step(text);
        steps_.DoGameStep(step);
    }
    const std::string& currentStep() const { return steps_.currentStep(); }
    // True while a step executes or the die rolls: the shell then defers mail and anything
    // that would replace the game.
    bool isRunningStep() const { return steps_.isRunning() || dice_.isRolling(); }

    // What players, keys and timers ask of the race. While the die rolls every player
    // operation is refused: nothing is recorded until the roll has resolved.
    void StartRace() { turns_.StartRace(); }
    void RollDie();
    void SkipRollDelay();
    void SelectGear(int gear);
    // A click on the standings, the grid or the track shows that car on the driver card.
    void ShowCar(int car);
    // True while the faces of a roll are being shown; the shell counts it as a running step.
    bool isRolling() const { return dice_.isRolling(); }
    // Ends a running roll unrecorded (a new or opened game, the end of the program); the
    // race still waits for that roll.
    void cancelRoll() { dice_.cancelRoll(); }
    // The move input acts only while a move is plotted: a space only when one of the
    // enabled move buttons leads to it, Accept only while it is enabled.
    void AddMoveSpace(int location);
    void UseBrakePoint(int index);
    void BrakePicClick(int index);
    void StepBack();
    void ResetMove();
    void AcceptMove();
    bool isPlotting() const;
    void OnRollTimer(RollTimer timer) { turns_.OnRollTimer(timer); }

    // The die label: the change behaviour runs only when the value really changes.
    void setRemainingMove(int value);

    RaceState& race() { return race_; }
    const RaceState& race() const { return race_; }
    TurnControls& controls() { return controls_; }
    const TurnControls& controls() const { return controls_; }
    const EngineServices& services() const { return services_; }

    StepMachine& steps() { return steps_; }
    EngineLog& log() { return log_; }
    RoundSteps& rounds() { return rounds_; }
    TurnSequencer& turns() { return turns_; }
    Dice& dice() { return dice_; }
    GearChoice& gears() { return gears_; }
    CarSteps& carSteps() { return carSteps_; }
    MovePlotter& plotter() { return plotter_; }
    Blocking& blocking() { return blocking_; }
    MoveExecutor& executor() { return executor_; }
    CollisionCheck& collisions() { return collisions_; }
    RollTimers& rollTimers() { return rollTimers_; }

private:
    RaceState& race_;
    EngineServices services_;
    TurnControls controls_;
    StepMachine steps_;
    EngineLog log_;
    RoundSteps rounds_;
    TurnSequencer turns_;
    Dice dice_;
    GearChoice gears_;
    CarSteps carSteps_;
    MovePlotter plotter_;
    Blocking blocking_;
    MoveExecutor executor_;
    CollisionCheck collisions_;
    RollTimers rollTimers_;
};

} // namespace tvo
