/*
 * Runs one mailed game through the window in both directions: a message waiting in a Maildir
 * folder is opened when the check timer fires, then the game is sent on to the next player. The
 * process runner records the command and its input, so the test can read back the message that
 * would have been sent.
 */
#include "ShellTestKit.h"

#include "game/shell/GameFileMessage.h"
#include "game/shell/MailPlay.h"
#include "platform/Maildir.h"
#include "platform/MailMessage.h"
#include "track/ItemReader.h"

#include <gtest/gtest.h>

#include <fstream>

namespace tvo::test {
namespace {

namespace fs = std::filesystem;

// The window's mail: the check timer opens a mailed game into the window, and the engine's
// hand-off to the next player sends the saved game through the configured command.
TEST(TorvaloMail, TheTimerOpensAMailedGameAndAHandOffSendsIt)
{
    ShellKit kit;
    const fs::path maildir = fs::path(kit.folder.path().toStdString()) / "Maildir";
    for (const char* sub : {"new", "cur", "tmp"})
        fs::create_directories(maildir / sub);
    kit.settings.SaveSetting("Torvalo", "Settings\\Mail", "Maildir", maildir.string());
    kit.settings.SaveSetting("Torvalo", "Settings\\Mail", "SendCommand", "fakesend -x");
    kit.settings.SaveSetting("Torvalo", "Settings", "AutoMailCheck", "1");
    kit.settings.SaveSetting("Torvalo", "Settings", "AutoMailCheckInterval", "0");
    // The command names a bare program; this gives the full path it resolves to, which the
    // recorded run must then show.
    kit.processes.exists("fakesend", "/usr/bin/fakesend");
    const std::string game = readFileBytes(fixturePath("games/round3-move-wait.tvo")).value();
    // The unnamed stream closes at the end of the statement, so the whole message is on disk
    // before the check looks.
    std::ofstream(maildir / "new/1700000001.M1.host", std::ios::binary)
        << buildMailMessage(gameFileMail("b@example.test", "a@example.test", "Mailed Race.tvo", game));

    Torvalo& w = kit.window();
    w.startUp("");
    EXPECT_TRUE(w.mail().MAPIEnabled());
    kit.timers.fire("CheckMailTmr");
    EXPECT_EQ(fs::path(w.currentGameFile()).filename(), "Mailed Race.tvo");
    EXPECT_EQ(readFileBytes(w.currentGameFile()), game);
    EXPECT_EQ(w.race().CurrRound, 3);
    EXPECT_TRUE(Maildir(maildir).unread().empty());

    w.race().Cars[static_cast<std::size_t>(w.race().CurrCar)].EMail = "b@example.test";
    kit.messages.expect(GameFileSentTitle, vbOK);
    w.mail().GameFileSend();
    ASSERT_EQ(kit.processes.runs().size(), 1u);
    EXPECT_EQ(kit.processes.runs()[0].program, "/usr/bin/fakesend");
    // The command splits into the program and its option, and the recipient is added last.
    EXPECT_EQ(kit.processes.runs()[0].arguments.back(), "b@example.test");
    EXPECT_EQ(kit.processes.runs()[0].arguments.front(), "-x");
    EXPECT_EQ(w.engine().currentStep(), "MAIL SENT b@example.test");
    const auto sent = parseMailMessage(kit.processes.runs()[0].input);
    ASSERT_TRUE(sent);
    // The mailed bytes must equal the file on disk, so both players hold the same game.
    EXPECT_EQ(gameFileFromMail(*sent), readFileBytes(w.currentGameFile()));
    EXPECT_FALSE(w.unsaved());
}

} // namespace
} // namespace tvo::test
