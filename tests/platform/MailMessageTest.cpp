#include "platform/MailMessage.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tvo {
namespace {

OutgoingMail sampleMail()
{
    OutgoingMail mail;
    mail.from = "a@example.test";
    mail.to = "b@example.test";
    mail.subject = "Torvalo GameFile: Grand Prix \xC3\xA9t\xC3\xA9.tvo";
    mail.body = "START OF FILE;Torvalo Game file%" + std::string(3000, 'x') + "\xE9%END OF FILE%";
    mail.attachments.push_back({"Grand Prix.tvo", "application/x-torvalo-game",
                                std::string(";Torvalo Game file\r\n\"a\"\r\n\0\xFF\r\n", 28)});
    return mail;
}

TEST(MailMessage, RoundTripsSubjectBodyAndAttachmentThroughMimeEncodings)
{
    const OutgoingMail mail = sampleMail();
    const std::string bytes = buildMailMessage(mail);
    EXPECT_NE(bytes.find("Content-Transfer-Encoding: quoted-printable"), std::string::npos);
    EXPECT_NE(bytes.find("Content-Transfer-Encoding: base64"), std::string::npos);
    EXPECT_NE(bytes.find("charset=windows-1252"), std::string::npos);
    const std::string header = bytes.substr(0, bytes.find("\r\n\r\n"));
    EXPECT_TRUE(std::all_of(header.begin(), header.end(), [](unsigned char c) { return c < 0x80; }))
        << "non-ASCII header text is encoded";
    EXPECT_NE(header.find("=?"), std::string::npos);
    for (std::size_t start = 0, end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        ASSERT_LE(end - start, 998u) << "every line fits SMTP";

    const auto back = parseMailMessage(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->subject, mail.subject);
    EXPECT_EQ(back->body, mail.body);
    EXPECT_EQ(back->from, "a@example.test");
    ASSERT_EQ(back->attachments.size(), 1u);
    EXPECT_EQ(back->attachments[0].fileName, "Grand Prix.tvo");
    EXPECT_EQ(back->attachments[0].contentType, "application/x-torvalo-game");
    EXPECT_EQ(back->attachments[0].data, mail.attachments[0].data);
}

TEST(MailMessage, HeaderTextsLoseTheirLineEnds)
{
    OutgoingMail mail = sampleMail();
    mail.subject = "x.tvo\r\nBcc: c@example.test";
    mail.attachments[0].fileName = "x.tvo\r\nBcc: c@example.test";
    const std::string bytes = buildMailMessage(mail);
    EXPECT_EQ(bytes.find("\r\nBcc:"), std::string::npos);
    EXPECT_EQ(parseMailMessage(bytes)->subject, "x.tvoBcc: c@example.test");
}

TEST(MailMessage, DecodesOtherCharsetsAndFoldedSubjects)
{
    const std::string message =
        "From: b@example.test\r\nSubject: =?utf-8?q?Torvalo_GameFile:_caf=C3=A9?=\r\n =?utf-8?q?.tvo?=\r\n"
        "MIME-Version: 1.0\r\nContent-Type: text/plain; charset=utf-8\r\n"
        "Content-Transfer-Encoding: base64\r\n\r\nY2Fmw6kgJQ==\r\n";
    const auto mail = parseMailMessage(message);
    ASSERT_TRUE(mail);
    EXPECT_EQ(mail->subject, "Torvalo GameFile: caf\xC3\xA9.tvo");
    EXPECT_EQ(mail->body, "caf\xE9 %");
    EXPECT_EQ(parseMailSubject("Subject: =?utf-8?q?Torvalo_GameFile:_a.tvo?=\r\nX: y\r\n"),
              "Torvalo GameFile: a.tvo");
}

TEST(MailMessage, BrokenOrHostileMessagesParseWithinTheirLimitsOrAreRefused)
{
    struct Case {
        const char* what;
        std::string bytes;
        bool parses;
    };
    std::string nested = "Subject: deep\r\nMIME-Version: 1.0\r\n";
    for (int i = 0; i < 10000; ++i)
        nested += "Content-Type: multipart/mixed; boundary=b" + std::to_string(i) + "\r\n\r\n--b" +
                  std::to_string(i) + "\r\n";
    const std::vector<Case> cases = {
        {"unclosed boundary",
         "Subject: s\r\nContent-Type: multipart/mixed; boundary=zz\r\n\r\n--zz\r\nContent-Type: text/plain\r\n\r\nhello",
         true},
        {"bad base64",
         "Subject: s\r\nContent-Type: text/plain\r\nContent-Transfer-Encoding: base64\r\n\r\n!!!*%%\r\n", true},
        {"header line without colon", "Subject: s\r\nthis is no header\r\n\r\nbody\r\n", true},
        {"nested ten thousand deep", nested, false},
        {"larger than the limit", "Subject: s\r\n\r\n" + std::string((8u << 20) + 1, 'x'), false},
        {"empty", "", false},
    };
    for (const Case& c : cases) {
        const auto mail = parseMailMessage(c.bytes);
        EXPECT_EQ(mail.has_value(), c.parses) << c.what;
    }
    EXPECT_EQ(parseMailMessage(cases[0].bytes)->body, "hello");
}

} // namespace
} // namespace tvo
