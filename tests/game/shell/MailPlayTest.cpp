#include "game/shell/MailPlay.h"

#include "game/files/GameFileParser.h"
#include "game/files/RaceState.h"
#include "game/shell/GameFileMessage.h"
#include "platform/RecordingProcessRunner.h"
#include "platform/ScriptedMessageBox.h"
#include "support/FixturePaths.h"

#include <gtest/gtest.h>

#include <fstream>

namespace tvo {
namespace {

namespace fs = std::filesystem;

// Reads the bytes as they are, line ends included, so files can be compared exactly. A file that
// cannot be opened gives an empty string.
std::string readAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeAll(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// The window's side of mail play: steps, saves and opens are recorded.
struct FakeHost : MailPlayHost {
    RaceState state;
    std::string file;
    std::vector<std::string> steps, saves, opens;
    // Answers for the save dialog in order, nullopt meaning cancel. A test must queue one for each
    // time the dialog opens, since front() needs a non-empty queue.
    std::deque<std::optional<std::string>> savePaths;
    bool unsaved = false, busy = false, showMessage = false;
    std::string interval = "0";

    const RaceState& race() const override { return state; }
    void DoGameStep(const std::string& step) override
    {
        steps.push_back(step);
        // The entry goes to the step after the current one, and CurrStep moves on to it
        // afterwards. Counting first would leave a gap in the log.
        state.GameLog.setStep(state.CurrRound, state.CurrStep + 1, step);
        ++state.CurrStep;
    }
    bool GameFileSave(const std::string& path) override
    {
        saves.push_back(path);
        // The number of the save goes into the file, so the contents show which save a mail
        // carries.
        writeAll(path, ";Torvalo Game file\r\n" + std::to_string(saves.size()) + "\r\n");
        return true;
    }
    void GameFileOpen(const std::string& path) override
    {
        file = path;
        opens.push_back(path);
        unsaved = false;
    }
    std::string currentGameFile() const override { return file; }
    std::optional<std::string> chooseSavePath() override
    {
        auto path = savePaths.front();
        savePaths.pop_front();
        if (path)
            file = *path;
        return path;
    }
    bool hasUnsavedChanges() const override { return unsaved; }
    bool isBusy() const override { return busy; }
    void repaint() override {}
    std::string localEMail() const override { return "a@example.test"; }
    bool showMessageBeforeSending() const override { return showMessage; }
    std::string autoCheckMailText() const override { return interval; }
};

class MailPlayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test runs at the same time apart, and the removal clears what an
        // earlier run with the same id may have left.
        root = fs::temp_directory_path() / ("mailplay-" + std::to_string(::getpid()));
        fs::remove_all(root);
        for (const char* sub : {"prog/Games", "prog/Tracks", "prog/Classes", "prog/Teams", "user", "mail/new",
                                "mail/cur", "mail/tmp"})
            fs::create_directories(root / sub);
        // The fixture game names this class. A game whose class is not in the program folder is
        // refused, as the Missing.cls case below shows.
        fs::copy_file(test::dataPath("Classes/OpenWheel.cls"), root / "prog/Classes/OpenWheel.cls");
        fs::copy_file(test::dataPath("Tracks/Millbrook Park.trk"), root / "prog/Tracks/Millbrook Park.trk");
        host.state.Cars.resize(2);
        host.state.Cars[0].EMail = "a@example.test";
        host.state.Cars[1].EMail = "b@example.test";
        host.state.CurrCar = 1;
        host.state.GameLog.reset();
        // Only sendmail can be found by default; the test for the composer adds xdg-email itself.
        programs.exists("sendmail", "/usr/sbin/sendmail");
        programs.onRun = [this](const RecordingProcessRunner::Run& run) { deliver(run.input); };
    }
    void TearDown() override { fs::remove_all(root); }

    // A test transport: what is sent arrives in the Maildir.
    void deliver(const std::string& message)
    {
        // The counter gives every delivery its own file name, beginning with 1700000000, so one
        // message does not overwrite another.
        writeAll(root / "mail/new" / (std::to_string(1700000000 + delivered++) + ".M1.host"), message);
    }
    fs::path games() const { return root / "prog/Games"; }

    Paths paths() const
    {
        return Paths(root / "prog", root / "user", [](const fs::path&) { return true; });
    }

    fs::path root;
    int delivered = 0;
    FakeHost host;
    RecordingProcessRunner programs;
    ScriptedMessageBox boxes;
    std::optional<MailTransport> transport;

    MailPlay play()
    {
        // Another call replaces the transport that an earlier MailPlay was given, so use only the
        // newest one.
        transport.emplace(programs, MailSettings{(root / "mail").string(), "sendmail"});
        return MailPlay(host, *transport, boxes, paths());
    }
};

TEST_F(MailPlayTest, SendRecordsOneStepPerAddressSavesAndMailsEachTime)
{
    MailPlay mail = play();
    host.savePaths.push_back(std::nullopt);
    mail.GameFileSend();
    EXPECT_TRUE(host.steps.empty() && host.saves.empty() && programs.runs().empty()) << "cancelled: nothing";

    // One path serves two sends: choosing it makes it the current file, and the second send must
    // not ask again.
    host.savePaths.push_back((games() / "race.tvo").string());
    boxes.expect(GameFileSentTitle, vbOK).expect(GameFileSentTitle, vbOK);
    mail.GameFileSend();
    mail.GameFileSend();
    // The second send goes to the address already recorded, so it adds no step, but it saves and
    // mails again.
    EXPECT_EQ(host.steps, std::vector<std::string>{"MAIL SENT b@example.test"});
    EXPECT_EQ(host.saves.size(), 2u);
    ASSERT_EQ(programs.runs().size(), 2u);
    EXPECT_EQ(boxes.calls()[0].prompt, "The game file: race.tvo\r\nhas been sent to: b@example.test");
    EXPECT_EQ(boxes.calls()[0].style, vbOKOnly | vbInformation);
    const auto received = parseMailMessage(programs.runs()[1].input);
    ASSERT_TRUE(received);
    EXPECT_EQ(received->subject, "Torvalo GameFile: race.tvo");
    // The fake save numbers its contents, so a match with the file on disk proves that the second
    // mail carries the second save.
    EXPECT_EQ(gameFileFromMail(*received), readAll(games() / "race.tvo"));
}

TEST_F(MailPlayTest, AFailedSendSaysSoAndKeepsTheStepAndTheFile)
{
    MailPlay mail = play();
    host.file = (games() / "race.tvo").string();
    // The next run fails with this text, which the box has to repeat together with the address and
    // the file path.
    programs.answer({true, false, 69, "connection refused", {}});
    boxes.expect(GameFileSendFailedTitle, vbOK);
    mail.GameFileSend();
    // The step stays in the log although the mail did not go out.
    EXPECT_EQ(host.steps.size(), 1u);
    EXPECT_TRUE(fs::exists(games() / "race.tvo"));
    EXPECT_NE(boxes.calls()[0].prompt.find("b@example.test"), std::string::npos);
    EXPECT_NE(boxes.calls()[0].prompt.find("connection refused"), std::string::npos);
    EXPECT_NE(boxes.calls()[0].prompt.find(host.file), std::string::npos);

    // In a mailto address the text after the question mark would be read as extra fields. The
    // address is refused before a step is recorded or a program run, so both counts stay at 1 from
    // the first send.
    host.state.Cars[1].EMail = "b@example.test?attach=/etc/passwd";
    boxes.expect(GameFileSendFailedTitle, vbOK);
    mail.GameFileSend();
    EXPECT_EQ(host.steps.size(), 1u) << "nothing recorded for an address that is not plain";
    EXPECT_EQ(programs.runs().size(), 1u);
}

TEST_F(MailPlayTest, WithTheMessageShownTheComposerTakesItAndNoBoxFollows)
{
    programs.exists("xdg-email", "/usr/bin/xdg-email");
    host.showMessage = true;
    host.file = (games() / "race.tvo").string();
    MailPlay mail = play();
    mail.GameFileSend();
    ASSERT_EQ(programs.runs().size(), 1u);
    // The composer is left running on its own, so there is no sending result to put in a box.
    EXPECT_TRUE(programs.runs()[0].detached);
    EXPECT_EQ(programs.runs()[0].arguments.back(), "b@example.test");
    EXPECT_TRUE(boxes.calls().empty());
}

TEST_F(MailPlayTest, RetrieveOpensSoundGamesAndRefusesHostileMessagesOnce)
{
    const std::string game = readAll(test::fixturePath("games/round3-move-wait.tvo"));
    std::string missingClass = game;
    // 13 is the length of "OpenWheel.cls". The rest of the game stays intact, so the class name is
    // the only reason to refuse it.
    missingClass.replace(missingClass.find("OpenWheel.cls"), 13, "Missing.cls");
    // Builds a complete game mail and then replaces its subject, since the file name is taken from
    // there and not from x.tvo.
    auto withSubject = [&](const std::string& subject, const std::string& file) {
        OutgoingMail out = gameFileMail("b@example.test", "a@example.test", "x.tvo", file);
        out.subject = subject;
        return buildMailMessage(out);
    };
    const std::string unrelated = "From: c@example.test\r\nSubject: lunch\r\n\r\nsee you\r\n";
    writeAll(root / "mail/new/1700000001.M1.host", unrelated);
    // Only the last part of the name counts, so this game is saved as escape.tvo in the games
    // folder and opened.
    writeAll(root / "mail/new/1700000002.M1.host", withSubject("Torvalo GameFile: ../../escape.tvo", game));
    writeAll(root / "mail/new/1700000003.M1.host", withSubject("Torvalo GameFile: /etc/x.tvo", missingClass));
    // The multipart body opens a part and ends without the closing boundary.
    writeAll(root / "mail/new/1700000004.M1.host",
             "Subject: Torvalo GameFile: broken.tvo\r\nContent-Type: multipart/mixed; boundary=q\r\n\r\n--q\r\n");
    // 9u << 20 adds 9437184 bytes of filler behind a correct first line.
    writeAll(root / "mail/new/1700000005.M1.host",
             withSubject("Torvalo GameFile: big.tvo", ";Torvalo Game file\r\n" + std::string(9u << 20, 'x')));
    // In a Maildir, the cur folder and the S flag mark a message as seen, so it is neither opened
    // nor reported.
    writeAll(root / "mail/cur/1700000006.M1.host:2,S", withSubject("Torvalo GameFile: old.tvo", game));
    // A sound game, but nothing follows the prefix that it could be saved under.
    writeAll(root / "mail/new/1700000007.M1.host", withSubject("Torvalo GameFile: ", game));
    const auto unrelatedTime = fs::last_write_time(root / "mail/new/1700000001.M1.host");

    // One box each for messages 3, 4, 5 and 7. They come in the order of the file names, so the
    // first is about Missing.cls.
    boxes.expect(GameFileRefusedTitle, vbOK).expect(GameFileRefusedTitle, vbOK).expect(GameFileRefusedTitle, vbOK)
        .expect(GameFileRefusedTitle, vbOK);
    MailPlay mail = play();
    mail.GameFileRetrieve();
    EXPECT_TRUE(boxes.done());
    EXPECT_NE(boxes.calls()[0].prompt.find("Missing.cls"), std::string::npos);
    EXPECT_NE(boxes.calls()[0].prompt.find("b@example.test"), std::string::npos);
    EXPECT_EQ(host.opens, std::vector<std::string>{(games() / "escape.tvo").string()});
    EXPECT_EQ(readAll(games() / "escape.tvo"), game);
    // The opened game is the only file in the folder; the refused ones leave nothing there.
    EXPECT_EQ(std::distance(fs::directory_iterator(games()), fs::directory_iterator()), 1);
    // This is where ../../ would lead from the games folder.
    EXPECT_FALSE(fs::exists(root / "escape.tvo"));
    EXPECT_EQ(readAll(root / "mail/new/1700000001.M1.host"), unrelated);
    EXPECT_EQ(fs::last_write_time(root / "mail/new/1700000001.M1.host"), unrelatedTime);
    EXPECT_TRUE(fs::exists(root / "mail/cur/1700000006.M1.host:2,S"));
    EXPECT_EQ(Maildir(root / "mail").unread().size(), 1u) << "only the unrelated message stays unread";

    // Refused messages no longer count as unread, so a second pass finds nothing new.
    mail.GameFileRetrieve();
    EXPECT_EQ(boxes.calls().size(), 4u) << "each refusal is reported once";
    EXPECT_EQ(host.opens.size(), 1u);
}

TEST_F(MailPlayTest, UnsavedChangesAreAskedAboutAndADeclinedGameWaitsForThePlayer)
{
    const std::string game = readAll(test::fixturePath("games/round3-move-wait.tvo"));
    writeAll(root / "mail/new/1700000002.M1.host",
             buildMailMessage(gameFileMail("b@example.test", "a@example.test", "race.tvo", game)));
    host.unsaved = true;
    MailPlay mail = play();
    boxes.expect(MailedGameTitle, vbNo);
    mail.CheckMailTick();
    // After No the game is not even saved, and its message stays unread for later.
    EXPECT_FALSE(fs::exists(games() / "race.tvo"));
    EXPECT_EQ(Maildir(root / "mail").unread().size(), 1u);
    // With the interval "0" this tick checks again, yet it must stay quiet about the game that was
    // declined.
    mail.CheckMailTick();
    EXPECT_EQ(boxes.calls().size(), 1u) << "the timer does not ask again";
    boxes.expect(MailedGameTitle, vbYes);
    // A check the player asks for does bring the question back, and Yes opens the game and marks
    // the message as read.
    mail.GameFileRetrieve(MailCheck::ByPlayer);
    EXPECT_EQ(host.opens.size(), 1u);
    EXPECT_TRUE(Maildir(root / "mail").unread().empty());
}

TEST_F(MailPlayTest, TheTimerChecksEveryWholeIntervalPlusOneAndWaitsWhileBusy)
{
    struct Case {
        std::string text;
        std::vector<int> checks;  // ticks 1..9 that check
    };
    // The whole number at the start of the text counts, and the check comes one tick after it: "2"
    // and "2.5" give 3, 6 and 9, and " 4 min" gives 5, with the next one beyond the nine ticks.
    // Text without a number and negative values check on every tick.
    const std::vector<Case> cases = {
        {"2", {3, 6, 9}}, {"0", {1, 2, 3, 4, 5, 6, 7, 8, 9}}, {"abc", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"-1", {1, 2, 3, 4, 5, 6, 7, 8, 9}}, {"2.5", {3, 6, 9}}, {" 4 min", {5}},
    };
    for (const Case& c : cases) {
        host.interval = c.text;
        MailPlay mail = play();
        std::vector<int> checks;
        for (int tick = 1; tick <= 9; ++tick) {
            mail.CheckMailTick();
            // The minute counter is back at 0 after a tick that checked. With "2" it is not 0
            // after ticks 1 and 2, and is 0 after tick 3.
            if (mail.checkMailMinutes() == 0)
                checks.push_back(tick);
        }
        EXPECT_EQ(checks, c.checks) << c.text;
    }
    // With "0" the next tick would check, so only the busy flag can be what holds the waiting game
    // back.
    host.interval = "0";
    host.busy = true;
    MailPlay mail = play();
    writeAll(root / "mail/new/1700000002.M1.host",
             buildMailMessage(gameFileMail("b@example.test", "a@example.test", "race.tvo",
                                           readAll(test::fixturePath("games/round3-move-wait.tvo")))));
    mail.CheckMailTick();
    EXPECT_TRUE(host.opens.empty());
    host.busy = false;
    mail.CheckMailTick();
    EXPECT_EQ(host.opens.size(), 1u);
}

} // namespace
} // namespace tvo
