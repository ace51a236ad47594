#pragma once

#include "platform/MessageBox.h"

#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tvo {

// One message box that was shown.
struct MsgBoxCall {
    std::string prompt;
    int style = 0;
    std::string title;
    bool operator==(const MsgBoxCall&) const = default;
};

// Raised by ScriptedMessageBox when the code under test shows a box the script does not expect.
class UnexpectedMessageBox : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Message boxes for tests: records every box and answers from a script, in order. A box with
// no answer left, with another title than the script expects, or whose buttons cannot give
// the scripted answer throws UnexpectedMessageBox, which fails the test; it is also kept in
// failures(), for code under test that swallows exceptions.
class ScriptedMessageBox final : public MessageBoxPort {
public:
    // The next box, whatever its title, is answered with button.
    ScriptedMessageBox& answer(int button) { return push(std::nullopt, button); }
    // The next box must have this title and is answered with button.
    ScriptedMessageBox& expect(std::string title, int button) { return push(std::move(title), button); }

    int MsgBox(const std::string& prompt, int style, const std::string& title) override
    {
        calls_.push_back({prompt, style, title});
        if (script_.empty())
            fail("unexpected message box \"" + title + "\": " + prompt);
        const Step step = script_.front();
        script_.pop_front();
        if (step.title && *step.title != title)
            fail("message box \"" + title + "\" shown where \"" + *step.title + "\" was expected");
        if (!canAnswer(style, step.button))
            fail("message box \"" + title + "\" of style " + std::to_string(style) + " cannot answer " +
                 std::to_string(step.button));
        return step.button;
    }

    const std::vector<MsgBoxCall>& calls() const { return calls_; }
    // True when every scripted answer was used.
    bool done() const { return script_.empty(); }
    const std::vector<std::string>& failures() const { return failures_; }

private:
    struct Step {
        std::optional<std::string> title;
        int button = vbOK;
    };

    static bool canAnswer(int style, int button)
    {
        return buttonsOf(style) == vbYesNo ? button == vbYes || button == vbNo : button == vbOK;
    }

    [[noreturn]] void fail(std::string message)
    {
        failures_.push_back(message);
        throw UnexpectedMessageBox(message);
    }

    ScriptedMessageBox& push(std::optional<std::string> title, int button)
    {
        script_.push_back({std::move(title), button});
        return *this;
    }

    std::deque<Step> script_;
    std::vector<MsgBoxCall> calls_;
    std::vector<std::string> failures_;
};

} // namespace tvo
