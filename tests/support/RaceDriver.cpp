/*
 * Plays whole races by computer on the race engine and checks the state after every action. A race
 * is built from its setup, then one timer or one player choice at a time moves it on until the
 * results show, the save points are written, a check fails or the action limit is reached. The
 * choices come from generators seeded by the setup, so a seed repeats its race. On request the
 * game is saved and opened into a second race, which gets copies of the generators, takes the same
 * actions and is compared after each one.
 */
#include "support/RaceDriver.h"

#include "game/engine/EngineOptions.h"
#include "game/engine/GameLogPort.h"
#include "game/engine/MoveOptions.h"
#include "game/engine/ShellPort.h"
#include "game/engine/TrackViewPort.h"
#include "game/engine/RaceEngine.h"
#include "game/engine/StepResume.h"
#include "game/engine/StepText.h"
#include "game/files/ClassFileReader.h"
#include "game/files/FatalErrorHook.h"
#include "game/files/GameFileParser.h"
#include "game/files/GameFileReader.h"
#include "game/files/GameFileWriter.h"
#include "game/files/RaceTrackLoader.h"
#include "game/log/PreRaceLog.h"
#include "platform/ManualTimerFactory.h"
#include "platform/AtomicFile.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/SystemRandom.h"
#include "support/ClassBuilder.h"
#include "support/FixturePaths.h"
#include "support/QuietPorts.h"
#include "support/ReopenHost.h"
#include "track/ItemReader.h"
#include "track/LocationCode.h"

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <sstream>

#include <unistd.h>

namespace tvo::test {

namespace {

// Counts and digests every row, while the rows themselves are kept in full only on request. Two
// races can thus be compared by their logs without holding them.
class QuietLog final : public QuietGameLog {
public:
    QuietLog(bool keepAll, std::function<void(const GameLogRow&)> sink) : keepAll_(keepAll), sink_(std::move(sink)) {}
    void WriteToGameLog(const GameLogRow& row) override
    {
        if (sink_)
            sink_(row);
        ++written;
        // The product is formed before the xor, in the manner of FNV, so the order of the rows
        // counts as well as their text. std::hash promises equal values only within one run of a
        // program.
        digest = digest * 1099511628211u ^ std::hash<std::string>{}(row.Text);
        // The shifts bind tighter than the xor and move the row's attributes to different bits, so
        // a row that differs only in colour or weight still changes the digest.
        digest = digest * 1099511628211u ^ static_cast<std::uint64_t>(row.EntryType) ^
                 static_cast<std::uint64_t>(row.IconNumber) << 16 ^ static_cast<std::uint64_t>(row.CellForeColor) << 24 ^
                 static_cast<std::uint64_t>(row.CellFontBold) << 56;
        // The last rows only: enough for a game file, never a whole race's worth.
        rows.push_back(row);
        // At 401 rows the oldest 200 go and 201 stay, so the costly erase at the front happens
        // once in 200 rows and at least 201 recent rows remain at hand.
        if (!keepAll_ && rows.size() > 400)
            rows.erase(rows.begin(), rows.begin() + 200);
    }
    void ShowResults() override { ++resultsShown; }
    std::vector<GameLogRow> rows;
    int resultsShown = 0;
    int written = 0;
    std::uint64_t digest = 14695981039346656037u;

private:
    bool keepAll_;
    std::function<void(const GameLogRow&)> sink_;
};

// Notes the fatal error and returns, so that the caller can report it as a failure of this race
// with its seed.
class NoFatalError final : public FatalErrorHook {
public:
    void endAfterFatalError() override { happened = true; }
    bool happened = false;
};

// A player answering every box: mostly Yes to a slipstream or a warned roll, mostly No to
// a move that would end the car's race.
class PlayerAnswers final : public MessageBoxPort {
public:
    // The generator is shared with the race, not copied. Box answers and player choices draw from
    // one sequence, and giving the race another generator state changes both.
    explicit PlayerAnswers(std::mt19937_64& dice) : dice_(dice) {}
    int MsgBox(const std::string&, int style, const std::string& title) override
    {
        ++asked;
        // A box without a Yes and No choice takes no draw, so it does not shift the later choices.
        if (buttonsOf(style) != vbYesNo)
            return vbOK;
        const bool risky = iconOf(style) == vbCritical || title == "Blocking Alert";
        std::uniform_int_distribution<int> percent(0, 99);
        // The draw runs from 0 to 99, so a risky box gets Yes on 0 to 24 and another box on 0 to
        // 79.
        return percent(dice_) < (risky ? 25 : 80) ? vbYes : vbNo;
    }
    int asked = 0;

private:
    std::mt19937_64& dice_;
};

// Body colours of the ten teams (&HBBGGRR), which their pit boxes and garages show.
constexpr std::array<int, 10> TeamColours = {0x0000FF, 0x00C000, 0xFF0000, 0x00FFFF, 0xFF00FF,
                                             0xFFFF00, 0x0080FF, 0x808080, 0xFFFFFF, 0x004080};

// Takes every rule listed here to 0; rules outside the list keep their defaults.
void switchOptionalRulesOff(RuleTable& rules)
{
    for (std::string_view key :
         {RuleKey::BadStarts, RuleKey::FlyingStarts, RuleKey::Overshooting, RuleKey::Braking, RuleKey::EngineDamage,
          RuleKey::EngineAllCars, RuleKey::Collisions, RuleKey::OverRevving, RuleKey::Blocking,
          RuleKey::TirePitStops, RuleKey::Slipstreaming, RuleKey::RoadHolding, RuleKey::FrontCollisions})
        rules.set(key, 0);
}

// Reads each file once for all threads. The lock covers the read too, so two races cannot load the
// same file twice. The returned reference outlives the lock because map entries keep their place
// and none is erased or changed. A file that cannot be read is cached as empty text.
const std::string& fileBytes(const std::string& relative)
{
    static std::mutex lock;
    static std::map<std::string, std::string> cache;
    const std::lock_guard<std::mutex> guard(lock);
    auto found = cache.find(relative);
    if (found == cache.end())
        found = cache.emplace(relative, readFileBytes(dataPath(relative)).value_or("")).first;
    return found->second;
}

const RaceClass& sampleClass()
{
    // A local static is initialised once even when several threads arrive together; after that the
    // class is only read.
    static const RaceClass loaded = ClassFileReader::readFile(dataPath("Classes/OpenWheel.cls")).raceClass;
    return loaded;
}

class Race {
public:
    explicit Race(const RaceSetup& setup)
        : setup_(setup)
        , dice_(setup.seed * 7919 + 17)
        , log_(!setup.saves.empty(), setup.rowSink)
        , random_(setup.seed)
        , answers_(dice_)
        , engine_(race_, EngineServices{log_, view_, shell_, answers_, random_, timers_, options_})
    {
        // The options are filled in after the engine has been constructed; it sees them because it
        // works on a reference.
        options_.ShowDieAnimChk = setup.dieAnimation;
        // Seeds spread the options: seed 6 turns both this one and the automatic roll on, seed 7
        // leaves both off.
        options_.StandardInfoComments = (setup.seed % 2) == 0;
        options_.AutoRollChk = (setup.seed % 3) == 0;
        build();
    }

    // Runs the race to its end and reports the first failure found. Failures travel as text: an
    // empty text means that all is well, and the first one that is not empty ends the loop.
    RaceOutcome play()
    {
        RaceOutcome outcome;
        if (!loadFailure_.empty()) {
            outcome.failure = loadFailure_;
            return outcome;
        }
        if (setup_.preRaceLog)
            writePreRaceLog();
        // These two steps start the race with the position roll of car 0. The pre-race rows must
        // already be in the log, since rows are kept in the order of writing.
        engine_.issue("DRVR 0");
        engine_.issue("ROLL POSN WAIT");
        // A bound against races that go round without ending: 4 cars over 2 laps may take 4000 * 4
        // * 2 + 2000 = 34000 actions.
        const int limit = 4000 * setup_.cars * setup_.laps + 2000;
        while (outcome.failure.empty() && outcome.actions < limit) {
            // Save points are tried before the action, so the opening position can be saved too.
            // At most one is written per pass.
            outcome.failure = writeSavePoint(outcome.saved);
            // Without save points both counts are 0 and equal; asking for saved > 0 keeps such a
            // race from stopping at once.
            if (!outcome.failure.empty() || (outcome.saved > 0 && outcome.saved == std::ssize(setup_.saves)))
                break;
            if (engine_.currentStep() == "SHOW RSLT") {
                outcome.finished = true;
                break;
            }
            // The second race acts right after this one with generators in the same state, so both
            // should make the same choice.
            act();
            if (twin_)
                twin_->act();
            ++outcome.actions;
            outcome.failure = check();
            if (outcome.failure.empty() && twin_)
                outcome.failure = sameAs(*twin_);
            // The comparison is "at least", because the chosen action may end in the middle of a
            // plotted move; the reopen then waits for the next position that allows it. The test
            // for twin_ makes it happen once.
            if (outcome.failure.empty() && !twin_ && setup_.reopenAt > 0 && outcome.actions >= setup_.reopenAt &&
                canReopen()) {
                outcome.failure = reopen();
                outcome.reopened = outcome.failure.empty();
                if (outcome.failure.empty())
                    outcome.failure = sameAs(*twin_);
            }
            if (outcome.failure.empty() && setup_.roundTripEvery > 0 && outcome.actions % setup_.roundTripEvery == 0)
                outcome.failure = roundTrip();
        }
        // A race that stops after its last save point counts as complete although it has no
        // results.
        const bool savedAll = !setup_.saves.empty() && outcome.saved == std::ssize(setup_.saves);
        if (!outcome.finished && !savedAll && outcome.failure.empty())
            outcome.failure = "no results after " + std::to_string(outcome.actions) + " actions";
        if (outcome.finished && outcome.failure.empty())
            outcome.failure = checkResults();
        // Seed, round and step go with each failure that arises in play, so the race can be
        // repeated up to that point.
        if (!outcome.failure.empty())
            outcome.failure += " (seed " + std::to_string(setup_.seed) + ", round " + std::to_string(race_.CurrRound) +
                               ", step \"" + engine_.currentStep() + "\")";
        outcome.rounds = race_.CurrRound;
        outcome.results = race_.Results;
        outcome.steps = race_.GameLog.rounds();
        outcome.logRows = log_.written;
        outcome.logDigest = log_.digest;
        return outcome;
    }

private:
    void build()
    {
        race_.Rules = RuleTable::defaults();
        if (!setup_.rules)
            switchOptionalRulesOff(race_.Rules);
        if (setup_.entireCarFinish)
            race_.Rules.set(RuleKey::FinishNose, FinishEntireCarValue);
        race_.RaceClass = sampleClass();
        race_.Game.Laps = setup_.laps;
        race_.Game.Track = trackNameOf(setup_);
        race_.Game.Class = "OpenWheel.cls";
        const std::string bytes = setup_.trackFile.empty() ? fileBytes("Tracks/" + setup_.track)
                                                           : readFileBytes(setup_.trackFile).value_or("");
        // A track that does not load is only noted here, since a constructor has no result; play
        // returns the note before it takes any step.
        const RaceTrackLoad load = RaceTrackLoader::readRaceTrack(race_, bytes);
        if (!load.loaded())
            loadFailure_ = "the track " + trackPathOf(setup_).string() + " did not load: " +
                           (load.problem.empty() ? load.parse.reason : load.problem);
        const Car& wear = race_.RaceClass.ClassCar[static_cast<std::size_t>(setup_.laps)];
        // Each team's pit box and garage take its colour, as New Game gives them.
        race_.Game.PitColor.fill(FreePitColor);
        // Two cars form a team and share its colour and pit box: cars 4 and 5 are team 2. The ten
        // team colours therefore cover at most 20 cars.
        for (int i = 0; i < setup_.cars; ++i) {
            Car car;
            car.TeamName = "Team " + std::to_string(i / 2);
            car.DriverName = "Driver " + std::to_string(i);
            car.Color = {TeamColours[static_cast<std::size_t>(i / 2)], 0xFF0000 + i};
            car.PitSpace = i / 2;
            race_.Game.PitColor[static_cast<std::size_t>(car.PitSpace)] = car.Color[0];
            giveWearPoints(car, wear);
            car.TireType = 1;
            car.LapLength.assign(static_cast<std::size_t>(setup_.laps + 1), 0);
            car.TotalSpeed.assign(static_cast<std::size_t>(setup_.laps + 1), 0.0f);
            car.AvgSpeed.assign(static_cast<std::size_t>(setup_.laps + 1), 0.0f);
            race_.Cars.push_back(car);
            race_.Game.Positions.push_back(i);
        }
    }

    void writePreRaceLog()
    {
        constexpr double Started = 46382.791666666664;
        race_.Game.StartDate = Started;
        // Both formatters ignore the date they are given and return fixed text, so the rows do not
        // depend on the machine's locale or time zone.
        const StartDateFormat format{[](double) { return std::string("Saturday, December 26, 2026"); },
                                     [](double) { return std::string("07:00:00 PM"); }};
        for (const GameLogRow& row : round0LogRows(preRaceInfoOf(race_), format))
            log_.WriteToGameLog(row);
    }

    // Gives a number from 0 to n - 1. n must be at least 1, as the distribution needs a range that
    // is not empty; callers test for empty lists first.
    int pick(int n)
    {
        std::uniform_int_distribution<int> d(0, n - 1);
        return d(dice_);
    }

    // One action includes the whole roll it may have started, so the checks and the comparison
    // with the second race see resolved rolls only.
    void act()
    {
        actOnce();
        if (engine_.isRolling())
            rollOut();
    }

    void actOnce()
    {
        // A running timer comes before any player choice. Only the first is fired, and any others
        // wait for later actions.
        const std::vector<std::string> running = timers_.running();
        if (!running.empty()) {
            timers_.fire(running.front());
            return;
        }
        const std::string step = engine_.currentStep();
        if (step == "MOVE WAIT") {
            plot();
        } else if (step == "ROLL GEAR WAIT") {
            // The gear must be chosen before the roll, because it decides which die is rolled.
            chooseGear();
            engine_.RollDie();
        } else if (step::endsWithWait(step)) {
            engine_.RollDie();
        } else {
            // A pause that waits for the player to end it (a crash by blocking).
            engine_.SkipRollDelay();
        }
    }

    // Shows the faces of the rolling die, trying every player operation after the first.
    void rollOut()
    {
        // One frame is shown first so that the operations are tried in the middle of a roll. After
        // a failure has been noted they are not tried again; check reports it once the roll is
        // over.
        timers_.fire("DieRollTmr");
        if (rollFailure_.empty())
            rollFailure_ = refusedWhileRolling();
        while (timers_.isRunning("DieRollTmr"))
            timers_.fire("DieRollTmr");
    }

    // The player operations, none of which may change the race while the die rolls.
    std::string refusedWhileRolling()
    {
        // These are copies on purpose: the operations below run on the live race, and a reference
        // would compare the race with itself.
        const GameLog steps = race_.GameLog;
        const Snapshot snapshot = race_.Snapshot;
        const std::vector<int> moves = race_.Moves;
        // The controls stay a reference and show the values after the operations, while the two
        // values read from them here are held from before.
        const TurnControls& controls = engine_.controls();
        const int highlighted = controls.HighlightedGear;
        const bool dieShown = controls.DieFrameVisible;
        // The next car by number, wrapping at the end; in a race of one car it is the current car
        // itself.
        const int other = race_.carCount() > 1 ? (race_.CurrCar + 1) % race_.carCount() : race_.CurrCar;
        engine_.RollDie();
        engine_.SkipRollDelay();
        for (int gear = 1; gear <= MaxGears; ++gear)
            engine_.SelectGear(gear);
        engine_.ShowCar(other);
        engine_.BrakePicClick(0);
        engine_.UseBrakePoint(0);
        if (const Car* car = race_.currentCar())
            engine_.AddMoveSpace(race_.Track.nextAhead(car->Location));
        engine_.StepBack();
        engine_.ResetMove();
        engine_.AcceptMove();
        // The die must still be rolling as well: an operation that ended the roll early would
        // count as having taken effect.
        if (!engine_.isRolling() || !(race_.GameLog == steps) || !(race_.Snapshot == snapshot) ||
            race_.Moves != moves || controls.HighlightedGear != highlighted || controls.DieFrameVisible != dieShown)
            return "a player operation took effect while the die rolled";
        return {};
    }

    void chooseGear()
    {
        const TurnControls& controls = engine_.controls();
        std::vector<int> allowed;
        for (int gear = 1; gear <= MaxGears; ++gear)
            if (controls.GearAllowed[static_cast<std::size_t>(gear)])
                allowed.push_back(gear);
        // With no gear on offer nothing is selected, and the caller rolls with the gear as it
        // stands.
        if (allowed.empty())
            return;
        // Players mostly go up or stay.
        const int choice = pick(10) < 7 ? allowed.back() : allowed[static_cast<std::size_t>(pick(static_cast<int>(allowed.size())))];
        engine_.SelectGear(choice);
    }

    void plot()
    {
        const TurnControls& controls = engine_.controls();
        // One draw from 0 to 99 splits the choices: 0 to 2 step back, 3 resets the move, 4 and 5
        // click a brake and the rest plot a space. The order of the tests matters: when the move
        // can be accepted, 0 to 9 accept it and the first three cases do not come up.
        const int roll = pick(100);
        if (controls.AcceptMoveEnabled && (controls.RemainingMove == 0 || roll < 10)) {
            engine_.AcceptMove();
            return;
        }
        if (roll < 3) {
            engine_.StepBack();
            return;
        }
        // Stepping back alone could lead into the same dead end again and again. After nine dead
        // ends since the last reset the whole move is started afresh.
        if (roll < 4 || stuck_ > 8) {
            stuck_ = 0;
            engine_.ResetMove();
            return;
        }
        if (roll < 6) {
            const Car* car = race_.currentCar();
            // A car without brake points passes this action without doing anything, as pick needs
            // at least one to choose from.
            if (car && car->Brakes > 0)
                engine_.BrakePicClick(pick(car->Brakes));
            return;
        }
        std::vector<int> buttons;
        for (int b = 0; b < MoveButtonCount; ++b)
            if (controls.MoveBtnEnabled[static_cast<std::size_t>(b)])
                buttons.push_back(b);
        if (buttons.empty()) {
            ++stuck_;
            engine_.StepBack();
            return;
        }
        // Straight on when it may, a lane change now and then.
        int button = buttons[static_cast<std::size_t>(pick(static_cast<int>(buttons.size())))];
        // With all three buttons enabled, straight on comes up in 70 cases of 100 by this draw and
        // in a third of the other 30, so 80 in all.
        if (controls.MoveBtnEnabled[1] && pick(10) < 7)
            button = 1;
        engine_.AddMoveSpace(moveTarget(race_.Track, race_.Moves.back(), button));
    }

    // Tests the rules that must hold between any two actions and returns the first breach as text,
    // or empty text.
    std::string check() const
    {
        if (!rollFailure_.empty())
            return rollFailure_;
        const std::string& step = engine_.currentStep();
        // A race at rest must be waiting for a timer or for the player, or show its results. In
        // any other state no action would move it on.
        const bool pending = !timers_.running().empty() || step::endsWithWait(step) || step == "SHOW RSLT";
        if (!pending)
            return "stalled";
        std::set<int> filed;
        for (int car : race_.Results) {
            if (car == EmptyResult)
                continue;
            // Inserting tells whether the number was new, so a car in two result slots is caught
            // at the second one.
            if (!filed.insert(car).second)
                return "car " + std::to_string(car) + " filed twice";
        }
        for (int i = 0; i < race_.carCount(); ++i) {
            const Car& car = race_.Cars[static_cast<std::size_t>(i)];
            const std::string name = "car " + std::to_string(i);
            for (int counter : {car.Tires, car.Brakes, car.Fuel, car.Body, car.Engine, car.RoadHold})
                if (counter < 0)
                    return name + " has a wear counter below 0";
            // Both sides being equal is the error: a car still racing must not be in the results,
            // and a car no longer racing must be there exactly once.
            if (CarStatus::inRace(car.Status) == (filed.count(i) == 1))
                return name + " of status " + std::to_string(car.Status) + " is filed wrongly";
            // Cars need a valid space only from round 1 on; in round 0 they may not have been put
            // on the grid yet.
            if (race_.CurrRound >= 1 && car.Location != OutOfRaceLocation && !race_.Track.isValidCode(car.Location))
                return name + " stands on no space: " + std::to_string(car.Location);
            if (!CarStatus::inRace(car.Status) && car.Location != OutOfRaceLocation)
                return name + " is out of the race on the track";
        }
        return {};
    }

    std::string checkResults() const
    {
        int finished = 0;
        for (int slot = 0; slot < MaxCars; ++slot) {
            const int car = race_.Results[static_cast<std::size_t>(slot)];
            if (car == EmptyResult)
                continue;
            const int status = race_.Cars[static_cast<std::size_t>(car)].Status;
            // The counter moves only for finishers, because && skips the second test for other
            // cars. Finishers must fill slots 0, 1, 2 and so on; a finisher in slot 3 after two
            // others fails.
            if (status == CarStatus::Finished && slot != finished++)
                return "finishers are not filed from the top";
        }
        if (log_.resultsShown != 1)
            return "results shown " + std::to_string(log_.resultsShown) + " times";
        return {};
    }

    // Writes the next save point's game file when the race stands there.
    std::string writeSavePoint(int& saved) const
    {
        if (saved >= std::ssize(setup_.saves))
            return {};
        const SavePoint& point = setup_.saves[static_cast<std::size_t>(saved)];
        // A negative round matches any round. The timers must be idle as well, so the file is
        // written only while the race waits for the player.
        if ((point.round >= 0 && race_.CurrRound != point.round) || engine_.currentStep() != point.step || !timers_.running().empty() ||
            !canReopen())
            return {};
        if (!writeFileAtomically(point.file, writeGameFile(race_, log_.rows)).ok)
            return "could not write " + point.file.string();
        // The count goes up only after a successful write, and it also selects the next save point
        // to look for.
        ++saved;
        return {};
    }

    // Spaces plotted before a save carry no undo history in the file, so a game is reopened
    // only where no move is half plotted.
    bool canReopen() const { return !(engine_.currentStep() == "MOVE WAIT" && race_.Moves.size() > 1); }

    // Saves the game, opens it into a second race with the same players and dice, and lets
    // that race resume its last step.
    std::string reopen()
    {
        const std::filesystem::path folder =
            // Test programs of several builds run at once: each process keeps a folder of its own.
            std::filesystem::temp_directory_path() /
            ("tvo-reopen-" + std::to_string(::getpid()) + "-" + std::to_string(setup_.seed));
        std::filesystem::create_directories(folder / "Games");
        if (!setup_.trackFile.empty()) {
            // The reader finds the track by name in the Tracks folder beside the games.
            std::filesystem::create_directories(folder / "Tracks");
            std::filesystem::copy_file(setup_.trackFile, folder / "Tracks" / trackNameOf(setup_),
                                       std::filesystem::copy_options::overwrite_existing);
        }
        const std::filesystem::path file = folder / "Games" / "reopen.tvo";
        if (!writeFileAtomically(file, writeGameFile(race_, log_.rows)).ok)
            return "could not write the game file";
        // The second race is first built from the same setup, and opening the file then replaces
        // its state. It is moved on through act alone, so its own reopen and save settings have no
        // effect.
        twin_ = std::make_unique<Race>(setup_);
        // The generators are copied before the file is opened, since resuming the last step
        // already runs the second engine.
        twin_->dice_ = dice_;
        twin_->random_ = random_;
        twin_->stuck_ = stuck_;
        ReopenHost host(twin_->engine_);
        NoFatalError fatal;
        GameFileReader reader(Paths(dataPath(""), folder, [](const std::filesystem::path&) { return false; }),
                              twin_->answers_, fatal, host);
        const GameFileOpenResult result = reader.GameFileOpen(twin_->race_, file);
        // The folder goes before the result is judged, so a game that did not open leaves nothing
        // behind either.
        std::filesystem::remove_all(folder);
        if (result != GameFileOpenResult::Opened || fatal.happened)
            return "the saved game did not open";
        return {};
    }

    // The reopened race has taken the same steps and stands where this one stands, as far
    // as a player can see or use it.
    std::string sameAs(const Race& other) const
    {
        const RaceState& a = race_;
        const RaceState& b = other.race_;
        // Steps are compared for the current round only. As this runs after every action, earlier
        // rounds were compared while they were current.
        if (a.CurrRound != b.CurrRound || a.CurrStep != b.CurrStep ||
            a.GameLog.steps(a.CurrRound) != b.GameLog.steps(b.CurrRound))
            return "the reopened game took another step: \"" + other.engine_.currentStep() + "\"";
        if (a.CurrCar != b.CurrCar || a.CurrPos != b.CurrPos || a.Moves != b.Moves || a.Results != b.Results ||
            a.Game.Positions != b.Game.Positions)
            return "the reopened game changed the turn state";
        for (std::size_t i = 0; i < a.Cars.size(); ++i) {
            const Car& x = a.Cars[i];
            const Car& y = b.Cars[i];
            // Speeds are left out of this comparison: the file keeps reals with seven digits, so
            // they may differ slightly after a reopen.
            if (x.Status != y.Status || x.Location != y.Location || x.Lap != y.Lap || x.Gear != y.Gear ||
                x.Tires != y.Tires || x.Brakes != y.Brakes || x.Fuel != y.Fuel || x.Body != y.Body ||
                x.Engine != y.Engine || x.RoadHold != y.RoadHold || x.Stops != y.Stops || x.Segment != y.Segment)
                return "the reopened game changed car " + std::to_string(i);
        }
        if (!(a.Snapshot == b.Snapshot))
            return "the reopened game changed the snapshot";
        const TurnControls& p = engine_.controls();
        const TurnControls& q = other.engine_.controls();
        if (p.DieFrameVisible != q.DieFrameVisible)
            return "the reopened game offers the die otherwise";
        if (p.MoveFrameVisible != q.MoveFrameVisible)
            return "the reopened game shows the move frame otherwise";
        // The die label is seen only with the die or the move frame.
        const bool dieSeen = p.DieFrameVisible || p.MoveFrameVisible;
        if (dieSeen && p.DieLabelVisible != q.DieLabelVisible)
            return std::string("the reopened game ") + (q.DieLabelVisible ? "shows" : "hides") + " the die label";
        if (dieSeen && p.DieLabelVisible && p.RemainingMove != q.RemainingMove)
            return "the reopened game has " + std::to_string(q.RemainingMove) + " spaces to move, not " +
                   std::to_string(p.RemainingMove);
        // The move buttons can be pressed only while the move frame is shown.
        if (p.MoveFrameVisible && (p.MoveBtnEnabled != q.MoveBtnEnabled || p.AcceptMoveEnabled != q.AcceptMoveEnabled))
            return "the reopened game offers other move buttons";
        // The gears offered matter only while the player may still choose one (from round 2).
        if (engine_.currentStep() == "ROLL GEAR WAIT" && race_.CurrRound >= 2 && p.GearAllowed != q.GearAllowed)
            return "the reopened game allows other gears";
        // The timers are compared by name, so a pause that runs in only one of the races shows up
        // here before the two drift apart.
        if (timers_.running() != other.timers_.running())
            return "the reopened game runs other pauses";
        return {};
    }

    // The game file written now reads back into the same race.
    std::string roundTrip() const
    {
        const std::string bytes = writeGameFile(race_, log_.rows);
        // The parser starts from a blank game and snapshot, so nothing of the live race can fill a
        // gap in the file.
        const GameFileContents back = parseGameFile(bytes, Game{}, Snapshot{});
        if (!back.stopReason.empty() || !gameFileDamage(back).empty())
            return "game file refused: " + back.stopReason + gameFileDamage(back);
        if (back.cars.size() != race_.Cars.size())
            return "game file lost cars";
        for (std::size_t i = 0; i < back.cars.size(); ++i) {
            // Both cars are copies, so clearing fields for the comparison leaves the race alone.
            Car read = back.cars[i].car;
            Car live = race_.Cars[i];
            // Reals are written with seven significant digits.
            for (Car* c : {&read, &live}) {
                c->Speed = c->DisplaySpeed = c->SpacesPerRound = c->Pos = 0;
                // Assigning the same size clears the values but keeps the length, so a list of
                // another length still counts as a difference.
                c->TotalSpeed.assign(c->TotalSpeed.size(), 0.0f);
                c->AvgSpeed.assign(c->AvgSpeed.size(), 0.0f);
            }
            if (!(read == live))
                return "game file changed car " + std::to_string(i);
        }
        if (back.Moves != race_.Moves || back.CurrCar != race_.CurrCar || back.CurrPos != race_.CurrPos ||
            back.Results != race_.Results || !(back.rules == race_.Rules))
            return "game file changed the turn state";
        if (!(back.Snapshot == race_.Snapshot))
            return "game file changed the snapshot";
        // Every round up to the current one is compared. The size is tested first, so a file with
        // too few rounds is reported and not read past its end.
        for (int round = 0; round <= race_.CurrRound; ++round)
            if (static_cast<std::size_t>(round) >= back.rounds.size() ||
                back.rounds[static_cast<std::size_t>(round)] != race_.GameLog.steps(round))
                return "game file changed the steps of round " + std::to_string(round);
        return {};
    }

    // Members are constructed in this order and destroyed in reverse. The engine comes after all
    // that it refers to, and answers_ after the generator it shares; moving one up would hand out
    // a reference to an object not yet constructed.
    RaceSetup setup_;
    std::mt19937_64 dice_;
    RaceState race_;
    EngineOptions options_;
    QuietLog log_;
    QuietTrackView view_;
    QuietShell shell_;
    SystemRandom random_;
    PlayerAnswers answers_;
    ManualTimerFactory timers_;
    RaceEngine engine_;
    int stuck_ = 0;
    std::string loadFailure_;
    std::string rollFailure_;
    // Empty until a reopen succeeds in getting as far as building the second race; from then on it
    // marks that no further reopen is due.
    std::unique_ptr<Race> twin_;
};

} // namespace

// Derives a whole setup from one number. Seed 45 gives Millbrook Park, 2 + 45 % 19 = 9 cars, 1 + 2
// % 3 = 3 laps and the optional rules on.
RaceSetup soakRace(std::uint64_t seed, SoakCheck check)
{
    RaceSetup setup;
    setup.track = seed % 2 == 0 ? "Kestrel Bay.trk" : "Millbrook Park.trk";
    setup.cars = 2 + static_cast<int>(seed % 19);
    // Laps change once in 19 seeds, after each car count from 2 to 20 has come up, so 57 seeds in
    // a row cover every pairing with 1 to 3 laps.
    setup.laps = 1 + static_cast<int>((seed / 19) % 3);
    setup.rules = seed % 4 != 0;
    setup.seed = seed;
    setup.roundTripEvery = check == SoakCheck::RoundTrips ? 97 : 0;
    // Spreads the reopen over actions 1 to 400: seed 45 gives 1 + 1665 % 400 = 66.
    setup.reopenAt = check == SoakCheck::Reopen ? 1 + static_cast<int>((seed * 37) % 400) : 0;
    return setup;
}

std::filesystem::path trackPathOf(const RaceSetup& setup)
{
    // A track file given by path takes precedence over a sample track named in the setup.
    return setup.trackFile.empty() ? std::filesystem::path(dataPath("Tracks/" + setup.track)) : setup.trackFile;
}

std::string trackNameOf(const RaceSetup& setup)
{
    // Only the file name is kept, because the game file refers to its track by name.
    return setup.trackFile.empty() ? setup.track : setup.trackFile.filename().string();
}

RaceOutcome playRace(const RaceSetup& setup)
{
    // The race lives for this call only; the outcome carries copies of the results and steps, so
    // it stays valid afterwards.
    Race race(setup);
    return race.play();
}

} // namespace tvo::test
