/*
 * Plays a whole two-car race between two simulated players who share nothing but a mail server.
 * Each side owns a folder, an engine and a mailbox, and acts as the shell its engine calls and as
 * the host its mail code calls. A turn first takes in mailed games, then makes random but
 * permitted choices until the car to act belongs to the other address or the game has been sent.
 * The engine asks for the hand-over through GameFileSend, and the other side reads the game from
 * its own inbox on its next turn. At the end both sides must hold the same results, and the
 * messages must add up.
 */
#include "game/engine/EngineOptions.h"
#include "game/engine/EngineServices.h"
#include "game/engine/GameLogPort.h"
#include "game/engine/MoveOptions.h"
#include "game/engine/RaceEngine.h"
#include "game/engine/ShellPort.h"
#include "game/engine/StepText.h"
#include "game/engine/TrackViewPort.h"
#include "game/files/ClassFileReader.h"
#include "game/files/FatalErrorHook.h"
#include "game/files/GameFileReader.h"
#include "game/files/GameFileWriter.h"
#include "game/files/RaceTrackLoader.h"
#include "game/shell/GameFileMessage.h"
#include "game/shell/MailPlay.h"
#include "platform/ManualTimerFactory.h"
#include "platform/QtProcessRunner.h"
#include "platform/SystemRandom.h"
#include "support/FixturePaths.h"
#include "support/LoopbackMailServer.h"
#include "support/QuietPorts.h"
#include "support/ReopenHost.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

namespace tvo {
namespace {

namespace fs = std::filesystem;

class RowLog final : public test::QuietGameLog {
public:
    // The rows are kept because GameFileSave writes them into the game file along with the race
    // state.
    void WriteToGameLog(const GameLogRow& row) override { rows.push_back(row); }
    std::vector<GameLogRow> rows;
};

class NoFatal final : public FatalErrorHook {
public:
    void endAfterFatalError() override { ADD_FAILURE() << "fatal error"; }
};

// Yes to every question but the ones that would end the car's race; OK to every notice.
class Answers final : public MessageBoxPort {
public:
    int MsgBox(const std::string& prompt, int style, const std::string& title) override
    {
        titles.push_back(title);
        // These two titles report a game that was not sent or not accepted. The race could not go
        // on after that, so the test fails here with the prompt as its reason.
        if (title == GameFileSendFailedTitle || title == GameFileRefusedTitle)
            ADD_FAILURE() << title << ": " << prompt;
        if (buttonsOf(style) != vbYesNo)
            return vbOK;
        // A move that ends the car's race is taken now and then, or a player could be stuck
        // on a roll whose every path does.
        return iconOf(style) == vbCritical && ++risky % 4 != 0 ? vbNo : vbYes;
    }
    std::vector<std::string> titles;
    int risky = 0;
};

// One player's machine: its own program folder, Maildir, settings and engine.
class Side final : public MailPlayHost, public ShellPort {
public:
    // One seed feeds two separate generators: random_ serves the engine, dice_ makes this player's
    // choices. The choices therefore take no numbers away from the engine.
    Side(const fs::path& root, std::string address, const test::LoopbackMailServer& server, std::uint64_t seed)
        : address_(std::move(address))
        , folder_(root / address_)
        , paths_(folder_ / "prog", folder_ / "user", [](const fs::path&) { return true; })
        , random_(seed)
        , dice_(seed)
        , engine_(race_, EngineServices{log_, view_, *this, answers_, random_, timers_, options_})
        , reopen_(engine_)
        , reader_(paths_, answers_, fatal_, reopen_)
        , transport_(programs_, MailSettings{(folder_ / "mail").string(), server.sendCommand(folder_, address_)})
        , mail_(*this, transport_, answers_, paths_)
    {
        // The folders must exist before the copies below, since copy_file does not create them.
        for (const char* sub : {"prog/Games", "prog/Classes", "prog/Tracks", "prog/Teams", "user"})
            fs::create_directories(folder_ / sub);
        // Each side needs its own class and track files, because the second player does not go
        // through startRace and meets the race first as a mailed game.
        fs::copy_file(test::dataPath("Classes/OpenWheel.cls"), folder_ / "prog/Classes/OpenWheel.cls");
        fs::copy_file(test::dataPath("Tracks/Kestrel Bay.trk"), folder_ / "prog/Tracks/Kestrel Bay.trk");
        options_.AutoMailChk = true;
        options_.ShowDieAnimChk = false;
        // The engine is given the same address that myTurn compares with the car's, so both agree
        // on whose car it is.
        options_.LocalEMail = address_;
    }

    // Builds a two-car, one-lap e-mail race of the two addresses and starts the grid rolls.
    void startRace(const std::string& first, const std::string& second)
    {
        race_.Rules = RuleTable::defaults();
        // The class has to be read before the cars are built, since they are copies of one of its
        // class cars.
        race_.RaceClass = ClassFileReader::readFile(test::dataPath("Classes/OpenWheel.cls")).raceClass;
        race_.Game.Type = GameType::EMail;
        race_.Game.Laps = 1;
        race_.Game.Track = "Kestrel Bay.trk";
        race_.Game.Class = "OpenWheel.cls";
        // Opened as binary so that the track text reaches the loader with its line ends unchanged.
        std::ifstream in(test::dataPath("Tracks/Kestrel Bay.trk"), std::ios::binary);
        RaceTrackLoader::readRaceTrack(race_, std::string(std::istreambuf_iterator<char>(in), {}));
        const Car& wear = race_.RaceClass.ClassCar[1];
        for (int i = 0; i < 2; ++i) {
            Car car = wear;
            car.TeamName = "Team " + std::to_string(i);
            car.DriverName = "Driver " + std::to_string(i);
            car.EMail = i == 0 ? first : second;
            car.Color = {0x0000FF, 0xFF0000};
            car.PitSpace = i;
            car.TireType = 1;
            // Two entries for a race of one lap, so that index 1 exists beside index 0.
            car.LapLength.assign(2, 0);
            car.TotalSpeed.assign(2, 0.0f);
            car.AvgSpeed.assign(2, 0.0f);
            race_.Cars.push_back(car);
            // Positions holds car indexes and starts in car order, 0 then 1.
            race_.Game.Positions.push_back(i);
        }
        engine_.issue("DRVR 0");
        engine_.issue("ROLL POSN WAIT");
    }

    // Takes mailed games, then plays while the car to act is this player's.
    void takeTurn()
    {
        // Mail comes first, since a game taken from it replaces the race and with it the answer of
        // myTurn. The limit of 2000 actions ends a turn that would otherwise go on for ever.
        mail_.GameFileRetrieve(MailCheck::ByPlayer);
        for (int actions = 0; actions < 2000 && myTurn(); ++actions)
            act();
    }
    std::string step() const { return engine_.currentStep(); }
    bool finished() const { return engine_.currentStep() == "SHOW RSLT"; }
    const RaceState& state() const { return race_; }
    const fs::path& maildir() const { return folder_; }
    int sent() const { return sent_; }
    const std::string& address() const { return address_; }
    // Mails the open game file to an address, as a player would pass a file on by hand.
    bool forwardGame(const std::string& to)
    {
        // Saving first puts the current race and log rows into the file that is then read back and
        // sent. The mail goes straight to the transport, past GameFileSend, so sent_ does not
        // count it. A failed save returns false before anything is mailed.
        if (!GameFileSave(options_.CurrentGameFile))
            return false;
        std::ifstream in(options_.CurrentGameFile, std::ios::binary);
        const std::string bytes(std::istreambuf_iterator<char>(in), {});
        return transport_.send(gameFileMail(address_, to, gameFileTitle(options_.CurrentGameFile), bytes)).sent;
    }

    // MailPlayHost
    const RaceState& race() const override { return race_; }
    void DoGameStep(const std::string& step) override { engine_.issue(step); }
    bool GameFileSave(const std::string& path) override
    {
        // The qualified name reaches the free function; without it the lookup would stop at this
        // member, which takes other arguments.
        return tvo::GameFileSave(path, race_, log_.rows, reopen_).ok;
    }
    void GameFileOpen(const std::string& path) override
    {
        // The path is remembered as the open file, so that a later forwardGame saves to and mails
        // this same file.
        options_.CurrentGameFile = path;
        EXPECT_EQ(reader_.GameFileOpen(race_, path), GameFileOpenResult::Opened);
    }
    std::string currentGameFile() const override { return options_.CurrentGameFile; }
    std::optional<std::string> chooseSavePath() override
    {
        // Both sides use the same file name, but each below its own folder, so neither overwrites
        // the other's game.
        options_.CurrentGameFile = (folder_ / "prog/Games/Mail Race.tvo").string();
        return options_.CurrentGameFile;
    }
    bool hasUnsavedChanges() const override { return false; }
    bool isBusy() const override { return engine_.isRolling(); }
    void repaint() override {}
    std::string localEMail() const override { return address_; }
    bool showMessageBeforeSending() const override { return false; }
    std::string autoCheckMailText() const override { return "0"; }

    // ShellPort
    void GameFileSend() override
    {
        // Counts the hand-overs the engine asks for; the test compares the sum of both sides with
        // the messages found in the inboxes.
        ++sent_;
        mail_.GameFileSend();
    }
    std::string AskDriverComment() override { return {}; }
    void SetSendMailEnabled(bool) override {}
    void SetDriverCommentEnabled(bool) override {}

private:
    bool myTurn() const
    {
        const std::string& step = engine_.currentStep();
        // The step is checked before the car: once the game is mailed or the results are shown,
        // this side must stop, whoever CurrCar names.
        if (finished() || step.starts_with("MAIL SENT"))
            return false;
        const Car* car = race_.car(race_.CurrCar);
        return car && car->EMail == address_;
    }

    // Gives 0 to n - 1 with equal chance, so n must be at least 1. A test such as pick(10) == 0
    // holds one time in ten.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(dice_); }

    void act()
    {
        // A running timer goes before any choice. One is fired and the function returns, because
        // the timer may have changed the step and the controls.
        const auto running = timers_.running();
        if (!running.empty()) {
            timers_.fire(running.front());
            return;
        }
        // A copy, so the comparisons below do not depend on the engine's own string.
        const std::string step = engine_.currentStep();
        const TurnControls& controls = engine_.controls();
        if (step == "MOVE WAIT") {
            // A finished move is accepted at once; one with spaces left is accepted one time in
            // ten where the engine permits it.
            if (controls.AcceptMoveEnabled && (controls.RemainingMove == 0 || pick(10) == 0)) {
                engine_.AcceptMove();
                return;
            }
            std::vector<int> buttons;
            for (int b = 0; b < MoveButtonCount; ++b)
                if (controls.MoveBtnEnabled[static_cast<std::size_t>(b)])
                    buttons.push_back(b);
            if (buttons.empty()) {
                // No button is open, so the path is a dead end. The first eight such cases take
                // one space back, the ninth resets the whole move and starts the count again.
                // Moves made in between do not clear the count.
                if (++stuck_ > 8) {
                    stuck_ = 0;
                    engine_.ResetMove();
                } else {
                    engine_.StepBack();
                }
                return;
            }
            // Button 1 is favoured when it is open: three times in four it is taken outright,
            // otherwise any open button is drawn, button 1 included. With three open it is chosen
            // in 3/4 + 1/12, or 5/6, of the cases.
            const int button = controls.MoveBtnEnabled[1] && pick(4) > 0 ? 1 : buttons[std::size_t(pick(int(buttons.size())))];
            // The target is worked out from the last space of the path so far, so Moves must not
            // be empty here.
            engine_.AddMoveSpace(moveTarget(race_.Track, race_.Moves.back(), button));
        } else if (step == "ROLL GEAR WAIT") {
            // Goes down from the highest gear and takes each allowed one with a chance of 2/3.
            // With two allowed, the higher gets 2/3, the lower 2/9, and in the remaining 1/9 no
            // gear is selected before the roll.
            for (int gear = MaxGears; gear >= 1; --gear)
                if (controls.GearAllowed[static_cast<std::size_t>(gear)] && pick(3) > 0) {
                    engine_.SelectGear(gear);
                    break;
                }
            engine_.RollDie();
        } else if (step::endsWithWait(step)) {
            engine_.RollDie();
        } else {
            // A step that waits for neither a move nor a roll is hurried on, so that the turn does
            // not stand still.
            engine_.SkipRollDelay();
        }
    }

    // The order of these fields is the order of construction and must be kept: the engine takes
    // references to the race, log, view, answers, random source, timers and options, reopen_ takes
    // the engine, reader_ takes reopen_, and mail_ takes the transport.
    std::string address_;
    fs::path folder_;
    Paths paths_;
    RaceState race_;
    EngineOptions options_;
    RowLog log_;
    test::QuietTrackView view_;
    Answers answers_;
    SystemRandom random_;
    std::mt19937_64 dice_;
    ManualTimerFactory timers_;
    RaceEngine engine_;
    test::ReopenHost reopen_;
    NoFatal fatal_;
    GameFileReader reader_;
    QtProcessRunner programs_;
    MailTransport transport_;
    MailPlay mail_;
    int sent_ = 0;
    int stuck_ = 0;
};

// Two machines play a race by mail through a real SMTP server: each acts only for its own
// car, auto-mail hands the game over, and the other side's mail check takes it.
TEST(EmailRace, TwoPlayersRaceByMailToTheEnd)
{
    // The process id keeps test runs at the same time apart, and the removal clears what an
    // earlier process with the same id may have left.
    const fs::path root = fs::temp_directory_path() / ("email-race-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const std::string a = "a@example.test", b = "b@example.test";
    test::LoopbackMailServer server({{a, root / a / "mail"}, {b, root / b / "mail"}});
    // Without the server or the mail program no game can change hands, so the test is skipped
    // before any side is built.
    if (!server.running() || !QtProcessRunner().findProgram("msmtp"))
        GTEST_SKIP() << "aiosmtpd or msmtp is not installed";
    Side sideA(root, a, server, 11), sideB(root, b, server, 22);
    sideA.startRace(a, b);
    Side* finisher = nullptr;
    // The sides take turns, A on even numbers and B on odd ones. A side with nothing to do returns
    // quickly, and 400 turns give each side 200 chances.
    for (int turn = 0; turn < 400 && !finisher; ++turn) {
        Side& side = turn % 2 == 0 ? sideA : sideB;
        side.takeTurn();
        if (side.finished())
            finisher = &side;
    }
    ASSERT_TRUE(finisher) << "the race did not end";
    // The results reach the other player as a finished game is passed on by hand.
    Side& other = finisher == &sideA ? sideB : sideA;
    ASSERT_TRUE(finisher->forwardGame(other.address()));
    // This turn only takes the mail: the game it brings is finished, so myTurn is false at once.
    other.takeTurn();
    ASSERT_TRUE(other.finished());
    EXPECT_EQ(other.state().Results, finisher->state().Results);
    EXPECT_EQ(other.state().GameLog.rounds(), finisher->state().GameLog.rounds());
    EXPECT_GE(finisher->state().CurrRound, 3);

    const int handOffs = sideA.sent() + sideB.sent();
    EXPECT_GT(handOffs, 2);
    int messages = 0;
    for (const Side* side : {&sideA, &sideB}) {
        const Maildir inbox(side->maildir() / "mail");
        EXPECT_TRUE(inbox.unread().empty()) << "every message was read";
        // A Maildir keeps unread messages in new and moves them to cur once they are taken, so the
        // files in cur are the messages read.
        messages += static_cast<int>(std::distance(fs::directory_iterator(inbox.root() / "cur"), fs::directory_iterator()));
        EXPECT_TRUE(fs::is_empty(inbox.root() / "new"));
    }
    // The extra message is the finished game passed on by hand, which sent_ leaves out: 10
    // hand-offs would leave 11 messages.
    EXPECT_EQ(messages, handOffs + 1) << "one message per hand-off";
    fs::remove_all(root);
}

} // namespace
} // namespace tvo
