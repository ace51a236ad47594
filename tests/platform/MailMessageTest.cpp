/*
 * Checks how a mail with attachments is turned into MIME bytes and read back. Several tests build
 * a message from sampleMail() and compare the parsed fields with it; others compare exact bytes,
 * after steadyMessage() has fixed the parts that differ between builds, or give the parser
 * hand-written and damaged messages. The subject is held in UTF-8 but the body in Windows-1252, so
 * each has to keep its own encoding on the way through.
 */
#include "platform/MailMessage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

namespace tvo {
namespace {

OutgoingMail sampleMail()
{
    OutgoingMail mail;
    mail.from = "a@example.test";
    mail.to = "b@example.test";
    mail.subject = "Torvalo GameFile: Grand Prix \xC3\xA9t\xC3\xA9.tvo";
    // More than 3000 characters without a line break force the encoder to fold the text, and \xE9
    // is a single Windows-1252 byte that would be invalid as UTF-8.
    mail.body = "START OF FILE;Torvalo Game file%" + std::string(3000, 'x') + "\xE9%END OF FILE%";
    // The length is given because the data holds a zero byte, where a plain C string would end.
    // With 28 bytes the data stops at the last carriage return, which is the DQ== at the end of
    // the base64 text expected further down.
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
    // The bytes are taken as unsigned char because values from 0x80 up are negative in a signed
    // char and would pass the comparison.
    EXPECT_TRUE(std::all_of(header.begin(), header.end(), [](unsigned char c) { return c < 0x80; }))
        << "non-ASCII header text is encoded";
    // An encoded word opens with these two characters; the accented letters of the subject need
    // one.
    EXPECT_NE(header.find("=?"), std::string::npos);
    // Each pass measures one line without its line break, then moves two bytes past the end. SMTP
    // allows 998 characters before the CRLF.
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

// The message with the parts of it that change on every build (date, message id, boundary)
// replaced by fixed words.
std::string steadyMessage(std::string bytes)
{
    // The search includes the line break before the name, so the name matches only at the start of
    // a line. The value begins 4 bytes after the name's length: two for the line break and two for
    // the colon and blank. A failed ASSERT_NE leaves only this lambda, not the function around it.
    const auto replaceLine = [&bytes](const std::string& name) {
        const auto at = bytes.find("\r\n" + name + ": ");
        ASSERT_NE(at, std::string::npos) << name;
        const auto value = at + name.size() + 4;
        bytes.replace(value, bytes.find("\r\n", value) - value, "X");
    };
    // A Date line at the very start has no line break before it, so one is added for replaceLine()
    // to match. It stays in the result, which is why the expected text below begins with a line
    // break.
    if (bytes.starts_with("Date: "))
        bytes.insert(0, "\r\n");
    replaceLine("Date");
    replaceLine("Message-Id");
    // The search text up to and including the quote is 10 characters long, so open is the first
    // character of the boundary itself.
    const auto open = bytes.find("boundary=\"") + 10;
    const std::string boundary = bytes.substr(open, bytes.find('"', open) - open);
    // The boundary also stands between the parts and at the end, so it is replaced until none is
    // left. This ends because the single letter put in cannot form the longer boundary again.
    for (std::size_t at; (at = bytes.find(boundary)) != std::string::npos;)
        bytes.replace(at, boundary.size(), "B");
    return bytes;
}

// The 64-bit FNV-1a hash: each byte is XORed in before the multiplication, and the product wraps
// modulo 2^64 as the algorithm intends. It lets a message of over 200000 bytes be compared through
// one number.
std::uint64_t fnv1a(std::string_view bytes)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : bytes)
        hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

// Every byte value, line ends of each kind, trailing blanks, "=" and long lines, over many
// thousand bytes so that the encoders' work crosses their buffer sizes.
OutgoingMail largeAwkwardMail()
{
    OutgoingMail mail = sampleMail();
    mail.body.clear();
    mail.attachments[0].data.clear();
    for (int i = 0; i < 3000; ++i) {
        mail.body += "line " + std::to_string(i) + " a=b\t \xE9" + std::string(static_cast<std::size_t>(i % 97), 'x');
        mail.body += i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "\n" : "\r";
        mail.attachments[0].data += static_cast<char>(i % 256);
        mail.attachments[0].data += i % 7 == 0 ? "\r\n" : i % 7 == 1 ? "\n" : "\r";
    }
    return mail;
}

TEST(MailMessage, TheMessageBytesStayAsPeersHaveAlwaysReceivedThem)
{
    OutgoingMail mail = sampleMail();
    // A blank or tab just before a line break is encoded, as =20 and =09. A lone carriage return
    // becomes =0D, while a lone line feed is written as a full CRLF. The run of x is folded with a
    // soft break, an = at the end of the line.
    mail.body = std::string("a=b \t\r\nline\rcr\nlf ") + std::string(100, 'x') + "\xE9\x80 end  \r\n";
    // Only the subject's accented word becomes an encoded word; the text before it stays readable.
    // The 28 attachment bytes make ten base64 groups, 40 characters with padding.
    EXPECT_EQ(steadyMessage(buildMailMessage(mail)),
              "\r\nDate: X\r\n"
              "From: a@example.test\r\n"
              "Subject: Torvalo GameFile: Grand Prix =?UTF-8?B?w6l0w6kudHZv?=\r\n"
              "To: b@example.test\r\n"
              "Message-Id: X\r\n"
              "MIME-Version: 1.0\r\n"
              "Content-Type: multipart/mixed; boundary=\"B\"\r\n"
              "\r\n"
              "--B\r\n"
              "Content-Type: text/plain; charset=windows-1252\r\n"
              "Content-Transfer-Encoding: quoted-printable\r\n"
              "\r\n"
              "a=3Db =09\r\n"
              "line=0Dcr\r\n"
              "lf xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx=\r\n"
              "xxxxxxxxxxxxxxxxxxxxxxxxxxxx=E9=80 end =20\r\n"
              "\r\n"
              "--B\r\n"
              "Content-Type: application/x-torvalo-game; name=\"Grand Prix.tvo\"\r\n"
              "Content-Transfer-Encoding: base64\r\n"
              "Content-Disposition: attachment; filename=\"Grand Prix.tvo\"\r\n"
              "\r\n"
              "O1RvcnZhbG8gR2FtZSBmaWxlDQoiYSINCgD/DQ==\r\n"
              "\r\n"
              "--B--\r\n");

    const std::string large = buildMailMessage(largeAwkwardMail());
    // Both numbers are taken from the steady form, as the raw message differs with each build. Any
    // change to sampleMail() or largeAwkwardMail() that reaches the message changes them too.
    EXPECT_EQ(steadyMessage(large).size(), 223985u);
    EXPECT_EQ(fnv1a(steadyMessage(large)), 8280129858126762141u);
    for (std::size_t at = 0; (at = large.find('\n', at)) != std::string::npos; ++at)
        ASSERT_EQ(large[at - 1], '\r') << "a bare line feed at " << at;
    const auto back = parseMailMessage(large);
    ASSERT_TRUE(back);
    // Base64 carries the mixed line ends as they are, so the attachment must match byte for byte.
    EXPECT_EQ(back->attachments.at(0).data, largeAwkwardMail().attachments[0].data);
}

TEST(MailMessage, TheTextIsDecodedOnlyWhenTheReaderWantsItOnceTheFilesAreKnown)
{
    const OutgoingMail mail = sampleMail();
    const std::string bytes = buildMailMessage(mail);
    std::vector<std::string> seen;
    // Makes a callback that notes the data of the files it is shown and answers want. It holds
    // seen by reference, so the notes of several parses add up; that is why seen is checked before
    // the second parse.
    const auto asked = [&seen](bool want) {
        return [&seen, want](const std::vector<MailAttachment>& files) {
            for (const MailAttachment& file : files)
                seen.push_back(file.data);
            return want;
        };
    };
    const auto without = parseMailMessage(bytes, {}, asked(false));
    ASSERT_TRUE(without);
    EXPECT_EQ(without->body, "");
    ASSERT_EQ(without->attachments.size(), 1u);
    EXPECT_EQ(without->attachments[0].data, mail.attachments[0].data);
    EXPECT_EQ(without->subject, mail.subject);
    EXPECT_EQ(seen, std::vector<std::string>{mail.attachments[0].data}) << "asked with the decoded files";
    EXPECT_EQ(parseMailMessage(bytes, {}, asked(true))->body, mail.body);
}

TEST(MailMessage, HeaderTextsLoseTheirLineEnds)
{
    OutgoingMail mail = sampleMail();
    // A line break inside a header value would start a header of its own, here a Bcc. Only the
    // break is taken out, so the text on both sides joins up as "x.tvoBcc:".
    mail.subject = "x.tvo\r\nBcc: c@example.test";
    mail.attachments[0].fileName = "x.tvo\r\nBcc: c@example.test";
    const std::string bytes = buildMailMessage(mail);
    EXPECT_EQ(bytes.find("\r\nBcc:"), std::string::npos);
    EXPECT_EQ(parseMailMessage(bytes)->subject, "x.tvoBcc: c@example.test");
}

TEST(MailMessage, DecodesOtherCharsetsAndFoldedSubjects)
{
    // The subject is folded between two encoded words. White space between neighbouring encoded
    // words is not part of the text, so the parts join without a gap. The body arrives as UTF-8
    // and is handed back in Windows-1252, with the accented letter as the one byte E9.
    const std::string message =
        "From: b@example.test\r\nSubject: =?utf-8?q?Torvalo_GameFile:_caf=C3=A9?=\r\n =?utf-8?q?.tvo?=\r\n"
        "MIME-Version: 1.0\r\nContent-Type: text/plain; charset=utf-8\r\n"
        "Content-Transfer-Encoding: base64\r\n\r\nY2Fmw6kgJQ==\r\n";
    const auto mail = parseMailMessage(message);
    ASSERT_TRUE(mail);
    EXPECT_EQ(mail->subject, "Torvalo GameFile: caf\xC3\xA9.tvo");
    EXPECT_EQ(mail->body, "caf\xE9 %");
    // Header lines are enough for this call; there is no blank line and no body.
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
    // Each round opens a multipart and its first part, and the next round's header becomes the
    // header of that part, so every round nests one level deeper.
    std::string nested = "Subject: deep\r\nMIME-Version: 1.0\r\n";
    for (int i = 0; i < 10000; ++i)
        nested += "Content-Type: multipart/mixed; boundary=b" + std::to_string(i) + "\r\n\r\n--b" +
                  std::to_string(i) + "\r\n";
    // Damaged content still parses; depth, size and emptiness are what lead to a refusal. 8u << 20
    // is 8 MiB, so that body alone is one byte longer.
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
    // Without a closing boundary the part runs to the end of the data.
    EXPECT_EQ(parseMailMessage(cases[0].bytes)->body, "hello");

    // The nested parts are counted in the raw bytes before GMime sees them, wherever they stand.
    const std::string header = "Subject: s\r\nContent-Type: multipart/mixed; boundary=zz\r\n\r\n--zz\r\n\r\n";
    // The last value allows three multiparts. The header already holds one, so two more in the
    // text make three and pass, while three more make four and are refused. Three "ultipart/"
    // after a long run of x are refused as well, though the first letter is missing.
    const MailParseLimits three{1u << 20, 16, 3};
    EXPECT_TRUE(parseMailMessage(header + "text/multipart/ multipart/", three));
    EXPECT_FALSE(parseMailMessage(header + "text/multipart/ multipart/multipart/", three));
    EXPECT_FALSE(parseMailMessage(header + "/" + std::string(1000, 'x') + "ultipart/ultipart/ultipart/", three));
}

} // namespace
} // namespace tvo
