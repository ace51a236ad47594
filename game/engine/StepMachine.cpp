/*
 * Looks up the handler for a step's verb, executes it, records the text it leaves behind and then
 * runs the tail. Handlers may issue steps themselves, so DoGameStep is re-entrant: depth_ counts
 * the nesting, and afterRecord_ holds a separate action list for each level. An inner step is
 * therefore recorded before the outer one that issued it.
 */
#include "game/engine/StepMachine.h"

#include "game/engine/EngineOptions.h"
#include "game/engine/RaceEngine.h"
#include "game/engine/ShellPort.h"
#include "game/engine/StepText.h"
#include "platform/AsciiCase.h"

namespace tvo {

void StepMachine::registerVerb(std::string_view verb, Handler handler)
{
    handlers_.insert_or_assign(std::string(verb), std::move(handler));
}

void StepMachine::DoGameStep(std::string& text)
{
    ++depth_;
    afterRecord_.emplace_back();
    const bool recorded = execute(text);
    if (recorded) {
        record(text);
        runTail(text);
    }
    // The list is taken off the stack before its actions run, because an action may issue steps
    // that push and pop lists of their own. depth_ drops only afterwards, so isRunning stays true
    // meanwhile.
    std::vector<std::function<void()>> actions = std::move(afterRecord_.back());
    afterRecord_.pop_back();
    if (recorded)
        for (const auto& action : actions)
            action();
    --depth_;
}

void StepMachine::afterRecord(std::function<void()> action)
{
    if (!afterRecord_.empty())
        afterRecord_.back().push_back(std::move(action));
}

void StepMachine::replay(std::string text)
{
    ++depth_;
    afterRecord_.emplace_back();
    execute(text);
    std::vector<std::function<void()>> actions = std::move(afterRecord_.back());
    afterRecord_.pop_back();
    for (const auto& action : actions)
        action();
    --depth_;
}

const std::string& StepMachine::currentStep() const
{
    const RaceState& race = engine_.race();
    return race.GameLog.step(race.CurrRound, race.CurrStep);
}

bool StepMachine::execute(std::string& text)
{
    // Verbs outside the vocabulary are recorded unchanged and do nothing else.
    const auto handler = handlers_.find(step::verb(text));
    if (handler == handlers_.end())
        return true;
    return handler->second(text);
}

void StepMachine::record(const std::string& text)
{
    // Looked up afresh: the step's execution may have begun a new round.
    RaceState& race = engine_.race();
    const int round = race.CurrRound;
    const int count = race.GameLog.stepCount(round);
    if (race.CurrStep < 0 || count == 0) {
        race.GameLog.setStep(round, 0, text);
        race.CurrStep = 0;
        return;
    }
    const std::string& previous = race.GameLog.step(round, race.CurrStep);
    const bool mailAfterWait = text.starts_with("MAIL SENT") && !previous.starts_with("MAIL SENT");
    // A wait is a placeholder that its answer overwrites: "ROLL STRT 12" takes the slot of "ROLL
    // STRT WAIT". "MAIL SENT" answers nothing, so it is appended and the wait stays in the list.
    if (step::endsWithWait(previous) && !mailAfterWait) {
        race.GameLog.setStep(round, race.CurrStep, text);
        return;
    }
    race.GameLog.setStep(round, race.CurrStep + 1, text);
    ++race.CurrStep;
}

void StepMachine::runTail(const std::string& text)
{
    const EngineOptions& options = engine_.services().options;
    RaceState& race = engine_.race();

    // Saving comes after recording, so the file already contains the wait. The test on CurrPos
    // limits it to the car at the front of the order.
    if ((text == "ROLL STRT WAIT" || text == "ROLL GEAR WAIT") && race.CurrPos == 0 && options.AutoSaveChk) {
        const std::string& path = options.CurrentGameFile.empty() ? options.AutosaveFile : options.CurrentGameFile;
        engine_.services().shell.GameFileSave(path);
    }

    if (step::endsWithAuto(text)) {
        engine_.RollDie();
        return;
    }

    const Car* current = race.currentCar();
    if (options.AutoMailChk && race.Game.Type == GameType::EMail && step::endsWithWait(text) && current &&
        !equalsIgnoringCase(options.LocalEMail, current->EMail))
        engine_.services().shell.GameFileSend();
}

} // namespace tvo
