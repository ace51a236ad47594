#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tvo {

class RaceEngine;

// The one funnel of race state: executes a step text, records it in the current round's
// step list and runs the tail (autosave, computer roll, automatic mailing). Steps nest: a
// step's execution may issue further steps, each executed, recorded and given its tail
// before the outer step goes on.
class StepMachine {
public:
    // Executes a step and may rewrite it into its recorded form; false ends DoGameStep
    // without recording (the race ended inside it).
    using Handler = std::function<bool(std::string& text)>;

    explicit StepMachine(RaceEngine& engine) : engine_(engine) {}

    void registerVerb(std::string_view verb, Handler handler);

    // On return `text` holds the text as recorded ("DRVR ADVN" comes back as "DRVR 4").
    void DoGameStep(std::string& text);

    // The last recorded step of the current round, "" when there is none.
    const std::string& currentStep() const;
    // True while a step executes; the shell then defers anything that would replace the game.
    bool isRunning() const { return depth_ > 0; }

    // Executes a recorded step once more without recording it again or running its tail.
    void replay(std::string text);

    // Runs `action` once the step now executing is recorded and its tail has run, so that
    // what the action issues is recorded after that step. Dropped when the step ends
    // without being recorded.
    void afterRecord(std::function<void()> action);

private:
    bool execute(std::string& text);
    void record(const std::string& text);
    void runTail(const std::string& text);

    RaceEngine& engine_;
    std::map<std::string, Handler, std::less<>> handlers_;
    int depth_ = 0;
    // One list of actions per step being executed, innermost last.
    std::vector<std::vector<std::function<void()>>> afterRecord_;
};

} // namespace tvo
