#pragma once

#include "platform/Maildir.h"
#include "platform/MailMessage.h"
#include "platform/ProcessRunner.h"
#include "platform/SettingsStore.h"

#include <functional>
#include <optional>
#include <string>

namespace tvo {

// Where mail is read from and how it is sent: a Maildir and a sendmail-compatible command.
// No account, server or password is involved: the user's own mail transport delivers.
struct MailSettings {
    std::string maildir;
    std::string sendCommand;
};

// The settings under the application's "Settings\Mail" section; missing values take their
// defaults: $MAILDIR or ~/Maildir, and "sendmail" found in PATH or /usr/sbin/sendmail.
using EnvironmentLookup = std::function<std::optional<std::string>(const std::string&)>;
MailSettings readMailSettings(const SettingsStore& store, const std::string& application,
                              const ProcessRunner& programs, const EnvironmentLookup& environment);
void storeMailSettings(SettingsStore& store, const std::string& application, const MailSettings& settings);
// The process environment, for readMailSettings.
std::optional<std::string> processEnvironment(const std::string& name);

// How a send ended; on failure, why, in words for a message box.
struct SendOutcome {
    bool sent = false;
    std::string reason;
};

// Sends through the configured command and reads the configured Maildir.
class MailTransport {
public:
    static constexpr int SendTimeoutMs = 60000;
    static constexpr std::size_t ComposerBodyLimit = 100u << 10;

    MailTransport(ProcessRunner& programs, MailSettings settings);

    // True when the send command can be run and the Maildir has its three folders.
    bool available() const;
    // Runs "<command> -i [-f from] -- to" with the message on standard input; exit 0 is sent.
    SendOutcome send(const OutgoingMail& mail) const;
    // Opens the desktop's mail composer (xdg-email) with the message filled in and the file
    // attached, without waiting; false when there is no composer to start. Texts are UTF-8.
    bool compose(const std::string& to, const std::string& subject, const std::string& body,
                 const std::string& attachmentPath) const;
    Maildir inbox() const { return Maildir(settings_.maildir); }
    const MailSettings& settings() const { return settings_; }
    void setSettings(MailSettings settings) { settings_ = std::move(settings); }

private:
    ProcessRunner& programs_;
    MailSettings settings_;
};

} // namespace tvo
