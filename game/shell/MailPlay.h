#pragma once

#include "platform/MailTransport.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"

#include <optional>
#include <set>
#include <string>

namespace tvo {

struct RaceState;

// What e-mail play needs of the main window.
class MailPlayHost {
public:
    virtual ~MailPlayHost() = default;
    virtual const RaceState& race() const = 0;
    virtual void DoGameStep(const std::string& step) = 0;
    virtual bool GameFileSave(const std::string& path) = 0;
    // Sets CurrentGameFile to the path and opens it; the game resumes at its last step.
    virtual void GameFileOpen(const std::string& path) = 0;
    virtual std::string currentGameFile() const = 0;
    // The save dialog for a game that has no file yet; the path chosen becomes CurrentGameFile.
    virtual std::optional<std::string> chooseSavePath() = 0;
    virtual bool hasUnsavedChanges() const = 0;
    // True while a step runs, the die rolls or a modal window is open: the game may not be replaced.
    virtual bool isBusy() const = 0;
    virtual void repaint() = 0;
    virtual std::string localEMail() const = 0;
    virtual bool showMessageBeforeSending() const = 0;
    virtual std::string autoCheckMailText() const = 0;
};

inline constexpr const char* GameFileSentTitle = "Game File E-Mail Sent";
inline constexpr const char* GameFileSendFailedTitle = "Game File E-Mail Failed";
inline constexpr const char* GameFileRefusedTitle = "Game File E-Mail Refused";
inline constexpr const char* MailedGameTitle = "Open Mailed Game";

// Who asked for a mail check: a message the player declined to open is asked about again only
// when the player checks the mail.
enum class MailCheck { ByPlayer, ByTimer };

// Sending and receiving game files by mail, and the periodic check. Mailed files are outside
// input: they are checked whole before anything is written, written only into Games, and a
// message that was handled is marked read so that it is never handled twice.
class MailPlay {
public:
    static constexpr std::uintmax_t MaxMessageBytes = 8u << 20;

    MailPlay(MailPlayHost& host, const MailTransport& transport, MessageBoxPort& boxes, Paths paths);

    void GameFileSend();
    void GameFileRetrieve(MailCheck by = MailCheck::ByPlayer);
    bool MAPIEnabled() const { return transport_.available(); }
    // One tick of the one-minute timer.
    void CheckMailTick();
    int checkMailMinutes() const { return CheckMailMinutes; }

private:
    bool sendTo(const std::string& address, const std::string& title);
    void failSend(const std::string& address, const std::string& reason);
    enum class Handled { Opened, Refused, Declined };
    Handled handle(const MaildirEntry& entry, const std::string& subject, MailCheck by);
    std::string checkGame(const std::string& bytes) const;
    void refuse(const std::string& subject, const std::string& sender, const std::string& reason);

    MailPlayHost& host_;
    const MailTransport& transport_;
    MessageBoxPort& boxes_;
    Paths paths_;
    int CheckMailMinutes = 0;
    std::set<std::string> declined_;
};

// The whole minutes of the interval text: its leading number's whole part, at least 0.
int checkMailInterval(const std::string& text);

} // namespace tvo
