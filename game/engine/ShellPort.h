#pragma once

#include <string>

namespace tvo {

// What the engine asks of the application shell: saving, mailing and the small dialogs.
class ShellPort {
public:
    virtual ~ShellPort() = default;
    // Saves the game; false when it could not be written.
    virtual bool GameFileSave(const std::string& path) = 0;
    // Mails the game to the current car's player (it issues "MAIL SENT" itself).
    virtual void GameFileSend() = 0;
    // The Driver Comment dialog, with "Don't ask me again" offered; the comment or "".
    virtual std::string AskDriverComment() = 0;
    virtual void SetSendMailEnabled(bool enabled) = 0;
    virtual void SetDriverCommentEnabled(bool enabled) = 0;
};

} // namespace tvo
