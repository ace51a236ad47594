/*
 * Opens rounds, keeps the running order, hands the turn from car to car and shows the results. The
 * constructor registers a handler per verb with the StepMachine, which calls it with the step
 * text; a handler may rewrite that text, and the rewritten form is what gets recorded. "DRVR ADVN"
 * drives the race: it looks for the next racing car and, when the order is exhausted, issues
 * "ROUN" and "POSN SORT" before the first car moves. Once no car is racing, "SHOW RSLT" is issued
 * instead. The handlers share the RaceState of the engine, above all CurrRound, CurrPos and
 * CurrCar.
 */
#include "game/engine/RoundSteps.h"

#include "game/engine/EngineOptions.h"
#include "game/engine/GameLogPort.h"
#include "game/engine/RaceEngine.h"
#include "game/engine/ShellPort.h"
#include "game/engine/StepText.h"
#include "game/engine/TrackViewPort.h"
#include "game/files/RunningOrder.h"
#include "platform/AsciiCase.h"
#include "track/LocationCode.h"

#include <algorithm>
#include <numeric>

namespace tvo {

using Type = GameLogEntryType;
using Icon = GameLogIcon;

RoundSteps::RoundSteps(RaceEngine& engine)
    : engine_(engine)
{
    // The handlers capture this, so the object must stay alive and in place for as long as the
    // machine can execute steps.
    StepMachine& steps = engine.steps();
    steps.registerVerb("ROUN", [this](std::string& t) { return executeRound(t); });
    steps.registerVerb("POSN", [this](std::string& t) { return executePositions(t); });
    steps.registerVerb("DRVR", [this](std::string& t) { return executeDriver(t); });
    steps.registerVerb("STAT", [this](std::string& t) { return executeStatus(t); });
    steps.registerVerb("MAIL", [this](std::string& t) { return executeMail(t); });
    steps.registerVerb("SHOW", [this](std::string& t) { return executeShow(t); });
}

bool RoundSteps::executeRound(std::string& text)
{
    RaceState& race = engine_.race();
    const EngineOptions& options = engine_.services().options;
    // With CurrStep at -1, StepMachine::record files this step at index 0 of the new round instead
    // of behind the last step of the old one.
    ++race.CurrRound;
    race.CurrStep = -1;
    race.CurrPos = 0;

    if (race.CurrRound == 1) {
        engine_.controls().RaceViewVisible = true;
        engine_.services().view.ShowRaceView(options.ScrollBarChk);
        for (int i = 0; i < race.carCount(); ++i) {
            if (const Car* car = race.car(race.carAt(i)))
                engine_.services().view.DrawCar(car->Status, car->Location, static_cast<BgrColor>(car->Color[0]),
                                                static_cast<BgrColor>(car->Color[1]), 13, 0, 0);
        }
        if (options.BlinkCarChk)
            engine_.services().view.StartCarBlink();
    }

    // The led round is credited when the round opens. In a turn change "ROUN" runs ahead of "POSN
    // SORT", so the car in front is the one the previous round left there.
    if (Car* leader = race.car(race.carAt(0)))
        ++leader->RoundsLed;

    engine_.log().line(0, "Round " + std::to_string(race.CurrRound), Type::RoundHeader, Icon::None,
                       GameLogColor::Black, true);
    race.GameLog.beginRound();
    if (options.CollPrevRoundsChk)
        engine_.services().log.CollapsePrevRounds();
    else
        engine_.services().log.MarkRoundHeaderOpen(race.CurrRound - 1);

    text = "ROUN " + std::to_string(race.CurrRound);
    engine_.services().log.FillCurrStandGrid();
    return true;
}

bool RoundSteps::executePositions(std::string& text)
{
    RaceState& race = engine_.race();
    const std::string_view kind = step::tail4(text);
    if (kind == "SORT")
        sortAtRoundStart();
    else if (kind == "GRID")
        placeOnGrid();
    else
        setPositions(text);
    // Whichever form came in, the complete order is recorded, for example "POSN 2 0 1", which
    // setPositions can read back. After a refused list this is the order that was kept.
    text = step::positionsText(race.Game.Positions);
    return true;
}

void RoundSteps::sortAtRoundStart()
{
    RaceState& race = engine_.race();
    SortRunningOrder(race);
    const int first = NextRacingPosition(race, 0);
    // An index past the last car means that no car is racing, so the race ends here; the two
    // pauses are stopped first so that they cannot fire into the finished race.
    if (first > race.carCount() - 1) {
        engine_.rollTimers().stop(RollTimer::CollisionRollTmr);
        engine_.rollTimers().stop(RollTimer::EngineRollTmr);
        engine_.issue("SHOW RSLT");
        return;
    }
    race.CurrPos = first;
    if (race.CurrRound < 2)
        return;
    // While the first result slot is empty nobody has won, and the leader gets a comment. Once it
    // is filled, the winner is announced at each further sort instead.
    if (race.Results[0] == EmptyResult) {
        engine_.log().commentary(CommentaryKind::Leader, race.carAt(race.CurrPos));
    } else {
        engine_.log().line(5, engine_.log().name(race.Results[0]) + " has won the race!", Type::LeaderAnnouncements,
                           Icon::AnnouncerComment, GameLogColor::Green);
    }
}

void RoundSteps::placeOnGrid()
{
    RaceState& race = engine_.race();
    for (int i = 0; i < race.carCount(); ++i) {
        Car* car = race.car(race.carAt(i));
        if (!car)
            continue;
        // Grid places count from 1 while the running order counts from 0: the car at index 0 gets
        // StartGrid 1 and StartPositions[1], and entry 0 is not used. On a track with too few
        // start positions a car keeps the location it had.
        car->StartGrid = i + 1;
        if (i + 1 < static_cast<int>(race.Track.StartPositions.size()))
            car->Location = race.Track.StartPositions[static_cast<std::size_t>(i + 1)];
        if (const Space* space = race.Track.spaceAt(car->Location))
            car->Pos = space->LanePosition;
    }
    engine_.services().log.FillStartGridGrid();
}

// A running order from a file is taken only when it holds every car once: any other
// would list a car twice and leave another out of the race, and no save of it would open.
void RoundSteps::setPositions(const std::string& text)
{
    RaceState& race = engine_.race();
    std::vector<int> numbers = step::numbersAfterVerb(text);
    std::vector<int> sorted = numbers;
    std::ranges::sort(sorted);
    std::vector<int> everyCar(static_cast<std::size_t>(race.carCount()));
    std::iota(everyCar.begin(), everyCar.end(), 0);
    // With three cars, "POSN 2 0 1" sorts to 0 1 2 and is accepted, while "POSN 2 2 1" leaves the
    // order untouched. The check sorts a copy because the sequence of the original is the very
    // thing to store.
    if (sorted == everyCar)
        race.Game.Positions = std::move(numbers);
}

bool RoundSteps::executeDriver(std::string& text)
{
    RaceState& race = engine_.race();
    if (step::tail4(text) == "ADVN") {
        if (!advanceDriver())
            return false;
        showDriver(race.CurrCar, text);
        return true;
    }
    // An unknown or unreadable car number leaves CurrCar alone, yet returning true still has the
    // step recorded as it came.
    const auto car = step::lastNumber(text);
    if (!car || !race.car(*car))
        return true;
    race.CurrCar = *car;
    showDriver(race.CurrCar, text);
    return true;
}

bool RoundSteps::advanceDriver()
{
    RaceState& race = engine_.race();
    TurnControls& controls = engine_.controls();
    const int n = race.carCount();
    controls.DieFrameVisible = false;
    // Must run before CurrPos moves on, since the comment is logged under the driver whose turn is
    // just ending.
    askDriverComment();

    if (NextRacingPosition(race, 0) > n - 1) {
        engine_.issue("SHOW RSLT");
        return false;
    }
    // Drops the codes of the finished turn but keeps element 0, or puts a 0 there if the list was
    // empty; step::moveText likewise reads the codes from index 1 on.
    race.Moves.assign(1, race.Moves.empty() ? 0 : race.Moves.front());
    // A collision count or flag left from the previous turn must never ask a car to roll:
    // the collision rolls of a turn are over when it ends.
    race.Snapshot.Clsn = 0;
    for (Car& car : race.Cars)
        car.ClsnFlag = false;

    const int next = NextRacingPosition(race, race.CurrPos + 1);
    if (next <= n - 1) {
        race.CurrPos = next;
        race.CurrCar = race.carAt(race.CurrPos);
        if (race.CurrRound > 0)
            SortRunningOrder(race);
    } else {
        // No racing car is left further back, so the round is over. "ROUN" has to come first
        // because it raises CurrRound, which the sort and the check below both read. Both steps
        // are recorded ahead of the "DRVR" step still executing.
        engine_.issue("ROUN");
        engine_.issue("POSN SORT");
        race.CurrPos = NextRacingPosition(race, 0);
        race.CurrCar = race.carAt(race.CurrPos);
        if (race.CurrRound >= 2) {
            for (int i = 0; i < n; ++i)
                if (Car* car = race.car(race.carAt(i)))
                    car->LastRoundPos = i;
        }
    }

    // A spun-out car races again when the turn reaches it; otherwise a car standing in the pits
    // begins its exit.
    if (Car* mover = race.car(race.carAt(race.CurrPos)); mover && mover->Status == CarStatus::SpunOut)
        mover->Status = CarStatus::Racing;
    else if (Car* current = race.currentCar(); current && current->Status == CarStatus::InPits)
        current->Status = CarStatus::ExitingPits;

    engine_.services().log.FillCurrStandGrid();
    return true;
}

void RoundSteps::askDriverComment()
{
    RaceState& race = engine_.race();
    if (!engine_.services().options.DriverCommChk || race.CurrRound <= 0)
        return;
    const std::string comment = engine_.services().shell.AskDriverComment();
    if (!comment.empty())
        engine_.log().line(5, engine_.log().name(race.carAt(race.CurrPos)) + ": " + comment, Type::DriverComments,
                           Icon::DriverComment, GameLogColor::Blue);
}

void RoundSteps::showDriver(int carNumber, std::string& text)
{
    RaceState& race = engine_.race();
    const EngineOptions& options = engine_.services().options;
    const Car* car = race.car(carNumber);
    if (car) {
        std::string line = "Current Driver: " + car->DriverName;
        if (race.Game.Type == GameType::EMail) {
            line += " (" + car->EMail + ")";
            // Manual mailing is offered only if the driver plays at another address and automatic
            // mailing is off, since StepMachine::runTail otherwise sends the game itself.
            engine_.services().shell.SetSendMailEnabled(!equalsIgnoringCase(options.LocalEMail, car->EMail) &&
                                                        !options.AutoMailChk);
        }
        engine_.log().line(5, line, Type::CurrentDriver, Icon::Driver, GameLogColor::Black);
    }
    if (race.CurrRound > 0) {
        engine_.turns().TakeSnapshot();
        if (options.AutoCenterChk)
            engine_.services().view.CenterOnCar(race.CurrCar);
        else
            engine_.services().view.RefreshView(0);
    }
    engine_.gears().ShowCar(race.CurrCar);
    // Recording the number instead of "ADVN" means that executing the step again selects the same
    // car rather than advancing the turn once more.
    text = "DRVR " + std::to_string(race.CurrCar);
}

bool RoundSteps::executeStatus(std::string& text)
{
    const std::vector<int> numbers = step::numbersAfterVerb(text);
    // "STAT 3 1" passes 3 and 1 on; with fewer than two numbers the step changes nothing but is
    // still recorded.
    if (numbers.size() >= 2)
        engine_.turns().SetCarRaceStatus(numbers[0], numbers[1]);
    return true;
}

bool RoundSteps::executeMail(std::string& text)
{
    if (step::operand(text) != "SENT")
        return true;
    const EngineOptions& options = engine_.services().options;
    const std::string& file = options.CurrentGameFile;
    // Either kind of slash ends the folder part: "saves/cup/race1" gives "race1", and a name
    // without a slash is used whole.
    const std::size_t slash = file.find_last_of("/\\");
    const std::string title = slash == std::string::npos ? file : file.substr(slash + 1);
    const Car* current = engine_.race().currentCar();
    engine_.log().line(5, "Game File: '" + title + "' sent to " + (current ? current->EMail : std::string()),
                       Type::AlwaysShown, Icon::EMail, GameLogColor::Black);
    return true;
}

bool RoundSteps::executeShow(std::string& text)
{
    if (step::tail4(text) != "RSLT")
        return true;
    TurnControls& controls = engine_.controls();
    // A collision or engine pause still running would otherwise fire after the results are on
    // screen.
    engine_.rollTimers().stop(RollTimer::CollisionRollTmr);
    engine_.rollTimers().stop(RollTimer::EngineRollTmr);
    controls.DieFrameVisible = false;
    controls.MoveFrameVisible = false;
    controls.CurrStandCaption = "Race Results";
    engine_.services().view.RefreshView(0);
    engine_.services().log.ShowResults();
    return true;
}

} // namespace tvo
