/*
 * Handles the engine's requests to save, mail and ask for a comment. Both ways of saving go
 * through save, so they write the same race and log rows and differ only in how a failure is told.
 */
#include "game/shell/TorvaloShellPort.h"

#include "game/files/GameFileWriter.h"
#include "game/shell/Torvalo.h"
#include "platform/MessageBox.h"

namespace tvo {

SaveResult TorvaloShellPort::save(const std::string& path)
{
    // The tvo:: prefix is needed: inside the class the plain name finds the member GameFileSave,
    // which takes just a path.
    return tvo::GameFileSave(path, window_.race(), window_.logPort().rows(), window_.fileHost_);
}

// A failure comes back as false with no message box, and the error detail is dropped.
bool TorvaloShellPort::GameFileSave(const std::string& path) { return save(path).ok; }

bool TorvaloShellPort::saveReportingFailure(const std::string& path)
{
    const SaveResult result = save(path);
    if (!result.ok)
        window_.platform().messages.MsgBox(gameFileSaveFailedText(path, result.error), vbOKOnly + vbCritical,
                                           GameFileSaveFailedTitle);
    return result.ok;
}

void TorvaloShellPort::GameFileSend() { window_.mail().GameFileSend(); }

std::string TorvaloShellPort::AskDriverComment() { return window_.askDriverComment(true); }

void TorvaloShellPort::SetSendMailEnabled(bool enabled) { window_.setSendMailEnabled(enabled); }

void TorvaloShellPort::SetDriverCommentEnabled(bool enabled) { window_.setDriverCommentEnabled(enabled); }

} // namespace tvo
