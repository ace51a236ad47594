#pragma once

#include "platform/ProcessRunner.h"

namespace tvo {

// Programs run through QProcess with an argument list (no shell).
class QtProcessRunner final : public ProcessRunner {
public:
    ProcessResult run(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& input, int timeoutMs) override;
    bool startDetached(const std::string& program, const std::vector<std::string>& arguments) override;
    std::optional<std::string> findProgram(const std::string& name) const override;
};

} // namespace tvo
