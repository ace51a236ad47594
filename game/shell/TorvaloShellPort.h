#pragma once

#include "game/engine/ShellPort.h"
#include "platform/AtomicFile.h"

namespace tvo {

class Torvalo;

// The engine's calls into the application shell: saving, mailing, the driver comment.
class TorvaloShellPort final : public ShellPort {
public:
    explicit TorvaloShellPort(Torvalo& window) : window_(window) {}

    bool GameFileSave(const std::string& path) override;
    void GameFileSend() override;
    std::string AskDriverComment() override;
    void SetSendMailEnabled(bool enabled) override;
    void SetDriverCommentEnabled(bool enabled) override;

    // The save with the box a save the user asked for shows when it fails.
    bool saveReportingFailure(const std::string& path);

private:
    SaveResult save(const std::string& path);

    Torvalo& window_;
};

} // namespace tvo
