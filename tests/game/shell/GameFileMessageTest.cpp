/*
 * Checks how a game file is turned into a mail and recovered from one. The file travels twice: as
 * an attachment that keeps every byte, and as body text in which a percent sign stands for each
 * line end. Reading prefers the attachment and falls back to the text, which is less exact, when
 * no usable game is attached. The remaining cases check the file name taken from a subject line
 * and the addresses a game may be sent to.
 */
#include "game/shell/GameFileMessage.h"

#include <gtest/gtest.h>

namespace tvo {
namespace {

TEST(GameFileMessage, BodyChainsTheLinesAndComesBackWithOneMoreLineEnd)
{
    struct Case {
        std::string file;
        std::string body;
    };
    const std::string open(GameFileBodyOpening);
    // Both kinds of line end become one percent sign, an empty line gives two in a row, and a last
    // line without an end still gets one. The end mark follows directly, even for an empty file.
    const std::vector<Case> cases = {
        {";Torvalo Game file\r\n\"x\"\r\n", open + ";Torvalo Game file%\"x\"%END OF FILE%"},
        {";Torvalo Game file\n1\n\n2", open + ";Torvalo Game file%1%%2%END OF FILE%"},
        {"", open + "END OF FILE%"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gameFileMailBody(c.file), c.body) << c.file;

    ReceivedMail mail;
    mail.body = gameFileMailBody(";Torvalo Game file\r\n 1 \r\n");
    EXPECT_EQ(gameFileFromMail(mail), ";Torvalo Game file\r\n 1 \r\n\r\n");
    // A mail system that wrapped the long line: the inserted line ends go.
    mail.body = open + ";Torvalo Game\r\n file% 1 %END\r\n OF FILE%\r\n";
    // The real line ends have to go before the percent signs are turned into new ones. That also
    // joins an end mark that was split in two.
    EXPECT_EQ(gameFileFromMail(mail), ";Torvalo Game file\r\n 1 \r\n\r\n");
    mail.body = open + "no file here END OF FILE%";
    // The text between opening and end mark lacks the game file's first line, so no game is
    // returned.
    EXPECT_FALSE(gameFileFromMail(mail));
    mail.body = ";Torvalo Game file% END OF is a comment%END OF FILE%";
    EXPECT_EQ(gameFileFromMail(mail), ";Torvalo Game file\r\n END OF is a comment\r\n\r\n")
        << "the end is the last END OF FILE%";
}

TEST(GameFileMessage, TheAttachmentIsPreferredByteForByte)
{
    const OutgoingMail out = gameFileMail("a@example.test", "b@example.test", "Race 1.tvo",
                                          ";Torvalo Game file\r\n\"50%\"\r\n");
    EXPECT_EQ(out.subject, "Torvalo GameFile: Race 1.tvo");
    ReceivedMail mail{"a@example.test", out.subject, out.body, out.attachments};
    // The attachment keeps the percent sign after 50, which the body text could not tell from a
    // line end.
    EXPECT_EQ(gameFileFromMail(mail), ";Torvalo Game file\r\n\"50%\"\r\n");
    mail.attachments[0].fileName = "Race 1.TVO";
    // The file extension is matched without regard to case.
    EXPECT_EQ(gameFileFromMail(mail), ";Torvalo Game file\r\n\"50%\"\r\n");
    mail.attachments[0].fileName = "Race 1.txt";
    EXPECT_EQ(gameFileFromMail(mail), ";Torvalo Game file\r\n\"50\r\n\"\r\n\r\n") << "the body's % is a line end";
    mail.attachments[0] = {"Race 1.tvo", "", "not a game"};
    // A fitting name is not enough: the attached contents must look like a game file too, or the
    // body is used.
    EXPECT_EQ(gameFileFromMail(mail), ";Torvalo Game file\r\n\"50\r\n\"\r\n\r\n");
}

TEST(GameFileMessage, AReceivedMessageFallsBackToItsTextOnlyWithoutTheGameAttached)
{
    const std::string game = ";Torvalo Game file\r\n\"50%\"\r\n";
    OutgoingMail out = gameFileMail("a@example.test", "b@example.test", "Race 1.tvo", game);
    // Building the message text and parsing it again puts the game through the mail format itself,
    // not just through the structures in memory.
    const auto attached = parseGameFileMail(buildMailMessage(out));
    ASSERT_TRUE(attached);
    EXPECT_EQ(gameFileFromMail(*attached), game);
    EXPECT_EQ(attached->from, "a@example.test");
    EXPECT_EQ(attached->subject, "Torvalo GameFile: Race 1.tvo");

    const std::string fromText = ";Torvalo Game file\r\n\"50\r\n\"\r\n\r\n";
    out.attachments[0].fileName = "Race 1.txt";
    const auto misnamed = parseGameFileMail(buildMailMessage(out));
    ASSERT_TRUE(misnamed);
    EXPECT_EQ(gameFileFromMail(*misnamed), fromText);
    out.attachments.clear();
    // With no attachment at all the result is the same as with a misnamed one.
    const auto textOnly = parseGameFileMail(buildMailMessage(out));
    ASSERT_TRUE(textOnly);
    EXPECT_EQ(gameFileFromMail(*textOnly), fromText);
    EXPECT_FALSE(parseGameFileMail("")) << "no message";
}

TEST(GameFileMessage, FileNamesFromSubjectsAreCutToTheirLastPart)
{
    struct Case {
        std::string subject;
        std::optional<std::string> name;
    };
    // The prefix must stand at the very start in the same case, and the one character after the
    // colon is dropped whatever it is. Of the rest only the part after the last slash or backslash
    // is kept, so a subject cannot choose a folder; if nothing is left, there is no name.
    const std::vector<Case> cases = {
        {"Torvalo GameFile: race.tvo", "race.tvo"},
        {"Torvalo GameFile:Xrace.tvo", "race.tvo"},
        {"Torvalo GameFile: ../../x.tvo", "x.tvo"},
        {"Torvalo GameFile: C:\\a\\b.tvo", "b.tvo"},
        {"Torvalo GameFile: dir/", std::nullopt},
        {"Torvalo GameFile: ", std::nullopt},
        {"torvalo gamefile: race.tvo", std::nullopt},
        {"Re: Torvalo GameFile: race.tvo", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gameFileNameFromSubject(c.subject), c.name) << c.subject;
    EXPECT_EQ(gameFileTitle("/home/p/Games/x.tvo"), "x.tvo");
    // Backslashes separate folders on every platform, since the game may come from a player on
    // another system.
    EXPECT_EQ(gameFileTitle("C:\\Games\\y.tvo"), "y.tvo");
}

TEST(GameFileMessage, OnlyPlainAddressesAreMailed)
{
    for (const char* good : {"b@example.test", "first.last+tag@mail.example.org"})
        EXPECT_TRUE(isPlainMailAddress(good)) << good;
    // Each entry breaks a rule of its own kind: a missing part, a second at sign, quotes, spaces
    // or list separators. A leading dash could be read as an option by a mail program, and a line
    // break would start another header.
    for (const char* bad : {"", "b", "@example.test", "b@", "a@b@c", "-oQ/tmp@x", "b@example.test?attach=/etc/passwd",
                            "\"b\"@x", "b @x", "b@x\r\nBcc: c@x", "b@x&y", "a%b@x", "<b@x>", "b@x,c@y"})
        EXPECT_FALSE(isPlainMailAddress(bad)) << bad;
    // The form is plain, but 250 letters and the 5 characters after them make 255, which is over
    // the accepted length.
    EXPECT_FALSE(isPlainMailAddress(std::string(250, 'a') + "@x.yz"));
}

} // namespace
} // namespace tvo
