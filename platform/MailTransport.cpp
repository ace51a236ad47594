/*
 * Finds out where mail lives and which program sends it, then hands messages to that program or to
 * the desktop's composer. Settings come from the store first, and defaults fill only the gaps. The
 * transport keeps no open connection: availability checks and sends split the command and look the
 * program up afresh, so changed settings count from the next call.
 */
#include "platform/MailTransport.h"

#include <cstdlib>
#include <filesystem>

namespace tvo {

namespace {

const std::string MailSection = "Settings\\Mail";

std::string defaultMaildir(const EnvironmentLookup& environment)
{
    // An empty MAILDIR counts as unset. Without HOME as well, the result is the relative path
    // "Maildir".
    if (auto maildir = environment("MAILDIR"); maildir && !maildir->empty())
        return *maildir;
    const auto home = environment("HOME");
    return (std::filesystem::path(home ? *home : std::string()) / "Maildir").string();
}

std::string defaultSendCommand(const ProcessRunner& programs)
{
    return programs.findProgram("sendmail").value_or("/usr/sbin/sendmail");
}

} // namespace

std::optional<std::string> processEnvironment(const std::string& name)
{
    if (const char* value = std::getenv(name.c_str()))
        return std::string(value);
    return std::nullopt;
}

MailSettings readMailSettings(const SettingsStore& store, const std::string& application,
                              const ProcessRunner& programs, const EnvironmentLookup& environment)
{
    MailSettings settings;
    settings.maildir = store.GetSetting(application, MailSection, "Maildir");
    settings.sendCommand = store.GetSetting(application, MailSection, "SendCommand");
    if (settings.maildir.empty())
        settings.maildir = defaultMaildir(environment);
    // Judged by its words, not its length, because the first word must name a program.
    if (splitCommandLine(settings.sendCommand).empty())
        settings.sendCommand = defaultSendCommand(programs);
    return settings;
}

void storeMailSettings(SettingsStore& store, const std::string& application, const MailSettings& settings)
{
    store.SaveSetting(application, MailSection, "Maildir", settings.maildir);
    store.SaveSetting(application, MailSection, "SendCommand", settings.sendCommand);
}

MailTransport::MailTransport(ProcessRunner& programs, MailSettings settings)
    : programs_(programs)
    , settings_(std::move(settings))
{
}

bool MailTransport::available() const
{
    const auto command = splitCommandLine(settings_.sendCommand);
    return !command.empty() && programs_.findProgram(command.front()) && inbox().exists();
}

SendOutcome MailTransport::send(const OutgoingMail& mail) const
{
    auto words = splitCommandLine(settings_.sendCommand);
    const auto program = words.empty() ? std::nullopt : programs_.findProgram(words.front());
    if (!program)
        return {false, "The send command \"" + settings_.sendCommand + "\" was not found."};
    // The command's own options go first: "sendmail -v" from a@x to b@y runs with -v -i -f a@x --
    // b@y.
    std::vector<std::string> arguments(words.begin() + 1, words.end());
    // With -i a line holding a single dot is ordinary text; otherwise sendmail would take it as
    // the end of the message.
    arguments.push_back("-i");
    if (!mail.from.empty()) {
        arguments.push_back("-f");
        arguments.push_back(mail.from);
    }
    // Ends the options, so a recipient that begins with a dash is still read as an address.
    arguments.push_back("--");
    arguments.push_back(mail.to);
    const ProcessResult result = programs_.run(*program, arguments, buildMailMessage(mail), SendTimeoutMs);
    if (result.succeeded())
        return {true, {}};
    // The order matters: an exit status is worth reporting only once the program has started and
    // ended by itself.
    if (!result.started)
        return {false, "The send command \"" + *program + "\" could not be started."};
    if (result.timedOut)
        return {false, "The send command did not finish within a minute."};
    std::string reason = "The send command ended with status " + std::to_string(result.exitCode) + ".";
    if (!result.errorTail.empty())
        reason += " " + result.errorTail;
    return {false, reason};
}

bool MailTransport::compose(const std::string& to, const std::string& subject, const std::string& body,
                            const std::string& attachmentPath) const
{
    const auto composer = programs_.findProgram("xdg-email");
    if (!composer)
        return false;
    std::vector<std::string> arguments{"--utf8", "--subject", subject};
    // The body travels as one command-line argument, and the system limits how long that may be.
    // From 102400 bytes on, a short sentence takes its place.
    if (body.size() < ComposerBodyLimit) {
        arguments.push_back("--body");
        arguments.push_back(body);
    } else {
        arguments.push_back("--body");
        arguments.push_back("The game file is attached.");
    }
    arguments.push_back("--attach");
    arguments.push_back(attachmentPath);
    arguments.push_back(to);
    return programs_.startDetached(*composer, arguments);
}

} // namespace tvo
