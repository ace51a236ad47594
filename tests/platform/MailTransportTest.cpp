/*
 * Checks how outgoing mail is handed to other programs: splitting the send command into words,
 * running it with the message as input, reading and storing the settings, and opening the
 * desktop's mail composer. A recording process runner takes the place of the real programs. A test
 * tells it which programs exist and may queue a result, then reads back the path, arguments and
 * input of the runs.
 */
#include "platform/MailTransport.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingProcessRunner.h"

#include <gtest/gtest.h>

namespace tvo {
namespace {

TEST(CommandLine, SplitsLikePlainShellWordsWithoutExpanding)
{
    using Words = std::vector<std::string>;
    EXPECT_EQ(splitCommandLine("msmtp -C '/tmp/my conf' -a x"), (Words{"msmtp", "-C", "/tmp/my conf", "-a", "x"}));
    // Parts that touch form one word: the quoted "a b", the c, the escaped blank and the d give "a
    // bc d". No shell reads the line, so $(x) and ; are plain words.
    EXPECT_EQ(splitCommandLine("  \"a b\"c\\ d $(x) ; y  "), (Words{"a bc d", "$(x)", ";", "y"}));
    // Empty quotes give one empty word, whereas blanks alone give none.
    EXPECT_EQ(splitCommandLine("''"), Words{""});
    EXPECT_TRUE(splitCommandLine("   ").empty());
}

TEST(MailTransport, SendsThroughTheCommandWithTheAddressAfterTheOptions)
{
    RecordingProcessRunner programs;
    programs.exists("msmtp", "/usr/bin/msmtp");
    MailTransport transport(programs, {"/m", "msmtp -C /tmp/c"});
    // This recipient begins with a dash. The "--" before it ends the options, so the command takes
    // it as an address and not as an option.
    OutgoingMail mail{"a@example.test", "-oQ/tmp@example.test", "s", "body", {}};
    EXPECT_TRUE(transport.send(mail).sent);
    ASSERT_EQ(programs.runs().size(), 1u);
    EXPECT_EQ(programs.runs()[0].program, "/usr/bin/msmtp");
    EXPECT_EQ(programs.runs()[0].arguments,
              (std::vector<std::string>{"-C", "/tmp/c", "-i", "-f", "a@example.test", "--", "-oQ/tmp@example.test"}));
    EXPECT_NE(programs.runs()[0].input.find("Subject: s"), std::string::npos);

    // Without a sender, -f and its value are both left out.
    mail.from.clear();
    // The third field is the exit code; it has to show up in the reason given to the caller.
    programs.answer({true, false, 75, "no route", {}});
    const SendOutcome failed = transport.send(mail);
    EXPECT_FALSE(failed.sent);
    EXPECT_NE(failed.reason.find("75"), std::string::npos);
    EXPECT_EQ(programs.runs()[1].arguments, (std::vector<std::string>{"-C", "/tmp/c", "-i", "--", "-oQ/tmp@example.test"}));

    MailTransport missing(programs, {"/m", "nosuchsendmail"});
    EXPECT_FALSE(missing.send(mail).sent);
    EXPECT_FALSE(missing.available());
}

TEST(MailTransport, SettingsDefaultToTheEnvironmentAndRoundTrip)
{
    MemorySettingsStore store;
    RecordingProcessRunner programs;
    auto env = [](const std::string& name) -> std::optional<std::string> {
        if (name == "HOME")
            return "/home/p";
        return std::nullopt;
    };
    // Nothing is stored and the runner knows no sendmail, so the mail folder is derived from HOME
    // and the command is a fixed path. In the next reading MAILDIR names the folder and the
    // sendmail that was found gives the command.
    MailSettings settings = readMailSettings(store, "Torvalo", programs, env);
    EXPECT_EQ(settings.maildir, "/home/p/Maildir");
    EXPECT_EQ(settings.sendCommand, "/usr/sbin/sendmail");
    programs.exists("sendmail", "/usr/bin/sendmail");
    auto envWithMaildir = [](const std::string& name) -> std::optional<std::string> {
        return name == "MAILDIR" ? std::optional<std::string>("/var/mail/p") : std::nullopt;
    };
    settings = readMailSettings(store, "Torvalo", programs, envWithMaildir);
    EXPECT_EQ(settings.maildir, "/var/mail/p");
    EXPECT_EQ(settings.sendCommand, "/usr/bin/sendmail");

    storeMailSettings(store, "Torvalo", {"/x/Mail", "msmtp -a test"});
    // Stored values now win over both the environment and the sendmail that the runner finds.
    settings = readMailSettings(store, "Torvalo", programs, env);
    EXPECT_EQ(settings.maildir, "/x/Mail");
    EXPECT_EQ(settings.sendCommand, "msmtp -a test");
}

TEST(MailTransport, ComposerGetsTheFilesAndAShortBodyForLargeGames)
{
    RecordingProcessRunner programs;
    MailTransport transport(programs, {"/m", "sendmail"});
    // The runner does not know xdg-email yet, so nothing is started; the later count of two runs
    // relies on this.
    EXPECT_FALSE(transport.compose("b@example.test", "s", "body", "/g/x.tvo"));
    programs.exists("xdg-email", "/usr/bin/xdg-email");
    EXPECT_TRUE(transport.compose("b@example.test", "s", "body", "/g/x.tvo"));
    EXPECT_TRUE(transport.compose("b@example.test", "s", std::string(200000, 'x'), "/g/x.tvo"));
    ASSERT_EQ(programs.runs().size(), 2u);
    EXPECT_TRUE(programs.runs()[0].detached);
    EXPECT_EQ(programs.runs()[0].arguments,
              (std::vector<std::string>{"--utf8", "--subject", "s", "--body", "body", "--attach", "/g/x.tvo",
                                        "b@example.test"}));
    // Argument 4 is the value after --body. Linux commonly limits a single argument to 128 KiB,
    // which 200000 characters would exceed, so a short text goes in their place.
    EXPECT_LT(programs.runs()[1].arguments[4].size(), 100u);
}

} // namespace
} // namespace tvo
