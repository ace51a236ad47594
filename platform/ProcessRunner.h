#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tvo {

// How a program run ended.
struct ProcessResult {
    bool started = false;
    bool timedOut = false;
    int exitCode = -1;
    std::string errorTail;   // the last part of what it wrote to standard error
    std::string output;      // what it wrote to standard output
    bool succeeded() const { return started && !timedOut && exitCode == 0; }
};

// Runs programs by path and argument list, never through a shell, so no argument can become
// a command.
class ProcessRunner {
public:
    virtual ~ProcessRunner() = default;
    // Runs the program with input on its standard input and waits up to timeoutMs.
    virtual ProcessResult run(const std::string& program, const std::vector<std::string>& arguments,
                              const std::string& input, int timeoutMs) = 0;
    // Starts the program and does not wait for it; false when it could not be started.
    virtual bool startDetached(const std::string& program, const std::vector<std::string>& arguments) = 0;
    // The full path of a program found in PATH (or the path itself when it names a file that
    // can be run), or nothing.
    virtual std::optional<std::string> findProgram(const std::string& name) const = 0;
};

// A command line split into words as a shell would split plain words: blanks separate,
// single and double quotes group, a backslash takes the next character. Nothing is expanded.
std::vector<std::string> splitCommandLine(const std::string& command);

} // namespace tvo
