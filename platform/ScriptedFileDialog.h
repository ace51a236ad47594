#pragma once

#include "platform/FileDialogPort.h"

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

namespace tvo {

// Raised by ScriptedFileDialog when the code under test opens a dialog the script does not expect.
class UnexpectedFileDialog : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// File and colour dialogs for tests: records every request and answers from a script in
// order. An answer of nothing is a cancel; a dialog of another kind than scripted throws.
class ScriptedFileDialog final : public FileDialogPort {
public:
    enum class Kind { Open, Save, Color };
    struct Call {
        Kind kind;
        FileDialogRequest request;   // empty for a colour dialog
        BgrColor initialColor = 0;
    };

    ScriptedFileDialog& open(std::optional<std::string> path, int filterIndex = 1)
    {
        return push({Kind::Open, std::move(path), filterIndex, {}});
    }
    ScriptedFileDialog& save(std::optional<std::string> path, int filterIndex = 1)
    {
        return push({Kind::Save, std::move(path), filterIndex, {}});
    }
    ScriptedFileDialog& color(std::optional<BgrColor> chosen)
    {
        return push({Kind::Color, {}, 1, chosen});
    }

    std::optional<FileDialogResult> ShowOpen(const FileDialogRequest& request) override
    {
        return file(Kind::Open, request);
    }
    std::optional<FileDialogResult> ShowSave(const FileDialogRequest& request) override
    {
        return file(Kind::Save, request);
    }
    std::optional<BgrColor> ShowColor(BgrColor initial) override
    {
        calls_.push_back({Kind::Color, {}, initial});
        return next(Kind::Color).color;
    }

    const std::vector<Call>& calls() const { return calls_; }
    bool done() const { return script_.empty(); }

private:
    struct Step {
        Kind kind;
        std::optional<std::string> path;
        int filterIndex = 1;
        std::optional<BgrColor> color;
    };

    std::optional<FileDialogResult> file(Kind kind, const FileDialogRequest& request)
    {
        calls_.push_back({kind, request, 0});
        const Step step = next(kind);
        if (!step.path)
            return std::nullopt;
        return FileDialogResult{*step.path, step.filterIndex};
    }

    Step next(Kind kind)
    {
        if (script_.empty() || script_.front().kind != kind)
            throw UnexpectedFileDialog("unexpected file dialog");
        Step step = script_.front();
        script_.pop_front();
        return step;
    }

    ScriptedFileDialog& push(Step step)
    {
        script_.push_back(std::move(step));
        return *this;
    }

    std::deque<Step> script_;
    std::vector<Call> calls_;
};

} // namespace tvo
