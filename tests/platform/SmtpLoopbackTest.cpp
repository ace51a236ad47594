/*
 * Sends a mail with an attachment through msmtp to a loopback server and reads it back from the
 * Maildir that the server fills. The test is skipped when the server or msmtp is not available.
 */
#include "platform/Maildir.h"
#include "platform/MailTransport.h"
#include "platform/QtProcessRunner.h"
#include "support/LoopbackMailServer.h"

#include <gtest/gtest.h>

namespace tvo {
namespace {

namespace fs = std::filesystem;

// The send command against a real SMTP server on loopback, through msmtp as a user's mail
// transport would: what arrives parses back to the bytes that were sent.
TEST(SmtpLoopback, MessagesArriveWholeThroughARealTransport)
{
    // The process id keeps parallel runs apart, and clearing the folder first removes mail left by
    // an earlier run with the same id.
    const fs::path folder = fs::temp_directory_path() / ("smtp-loop-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    test::LoopbackMailServer server({{"b@example.test", folder / "b"}});
    if (!server.running())
        GTEST_SKIP() << "aiosmtpd is not installed";
    QtProcessRunner programs;
    if (!programs.findProgram("msmtp"))
        GTEST_SKIP() << "msmtp is not installed";

    MailTransport transport(programs, {(folder / "b").string(), server.sendCommand(folder, "a@example.test")});
    ASSERT_TRUE(transport.available());
    // In SMTP a line with a single dot ends the message, and lines are limited to 998 characters,
    // so this attachment can't travel as plain text.
    std::string file = ";Torvalo Game file\r\n.\r\n.leading dot\r\n" + std::string(5000, 'y') + "\r\n\xE9\0\r\n";
    OutgoingMail mail{"a@example.test", "b@example.test", "Torvalo GameFile: x.tvo", "START.%END OF FILE%",
                      {{"x.tvo", "application/x-torvalo-game", file}}};
    const SendOutcome sent = transport.send(mail);
    ASSERT_TRUE(sent.sent) << sent.reason;
    mail.to = "c@example.test";
    EXPECT_FALSE(transport.send(mail).sent) << "the server refuses an unknown recipient";

    const Maildir inbox(folder / "b");
    const auto unread = inbox.unread();
    // The refused mail must not have left a message behind.
    ASSERT_EQ(unread.size(), 1u);
    const auto received = parseMailMessage(*inbox.readMessage(unread[0], 1u << 20));
    ASSERT_TRUE(received);
    EXPECT_EQ(received->subject, "Torvalo GameFile: x.tvo");
    EXPECT_EQ(received->body, "START.%END OF FILE%");
    ASSERT_EQ(received->attachments.size(), 1u);
    EXPECT_EQ(received->attachments[0].data, file);
    fs::remove_all(folder);
}

} // namespace
} // namespace tvo
