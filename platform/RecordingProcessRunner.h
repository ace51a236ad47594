#pragma once

#include "platform/ProcessRunner.h"

#include <deque>
#include <functional>
#include <map>

namespace tvo {

// Programs for tests: records every run and start, answers runs from a script (exit 0 when
// nothing is scripted) and finds the programs it was told exist.
class RecordingProcessRunner final : public ProcessRunner {
public:
    struct Run {
        std::string program;
        std::vector<std::string> arguments;
        std::string input;
        bool detached = false;
    };

    RecordingProcessRunner& exists(const std::string& name, const std::string& path)
    {
        programs_[name] = path;
        return *this;
    }
    RecordingProcessRunner& answer(ProcessResult result)
    {
        script_.push_back(std::move(result));
        return *this;
    }
    // Called with each run before it answers (a fake transport can deliver the input).
    std::function<void(const Run&)> onRun;

    ProcessResult run(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& input, int) override
    {
        runs_.push_back({program, arguments, input, false});
        if (onRun)
            onRun(runs_.back());
        if (script_.empty())
            return {true, false, 0, {}, {}};
        ProcessResult result = script_.front();
        script_.pop_front();
        return result;
    }
    bool startDetached(const std::string& program, const std::vector<std::string>& arguments) override
    {
        runs_.push_back({program, arguments, {}, true});
        return true;
    }
    std::optional<std::string> findProgram(const std::string& name) const override
    {
        const auto it = programs_.find(name);
        if (it != programs_.end())
            return it->second;
        return std::nullopt;
    }

    const std::vector<Run>& runs() const { return runs_; }

private:
    std::map<std::string, std::string> programs_;
    std::deque<ProcessResult> script_;
    std::vector<Run> runs_;
};

} // namespace tvo
