#pragma once

#include "game/shell/MailPlay.h"
#include "platform/MailTransport.h"
#include "platform/QtProcessRunner.h"

namespace tvo {

class Torvalo;

// The main window's e-mail play: the window side of sending and retrieving game files, with
// the mail settings read afresh before each operation, so the Options dialog's changes apply
// at once.
class TorvaloMail final : public MailPlayHost {
public:
    // `processes` runs the mail commands; null: the real programs.
    TorvaloMail(Torvalo& window, ProcessRunner* processes);

    void GameFileSend();
    void GameFileRetrieve();
    bool MAPIEnabled();
    void CheckMailTick();

    const RaceState& race() const override;
    void DoGameStep(const std::string& step) override;
    bool GameFileSave(const std::string& path) override;
    void GameFileOpen(const std::string& path) override;
    std::string currentGameFile() const override;
    std::optional<std::string> chooseSavePath() override;
    bool hasUnsavedChanges() const override;
    bool isBusy() const override;
    void repaint() override;
    std::string localEMail() const override;
    bool showMessageBeforeSending() const override;
    std::string autoCheckMailText() const override;

private:
    MailPlay& play();

    Torvalo& window_;
    QtProcessRunner realProcesses_;
    ProcessRunner& processes_;
    MailTransport transport_;
    MailPlay play_;
};

} // namespace tvo
