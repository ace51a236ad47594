/*
 * Rolls the dice of the game and turns each result into steps for the engine. RollDie checks that
 * a roll is allowed, startRoll shows a random number of faces, at once or on a periodic timer, and
 * the last face, held in RemainingMove, is the result. ResolveDieRoll then reads the current step
 * to learn what was rolled for and issues the steps that follow. The visible die label doubles as
 * the mark that a roll has been made, so it must be hidden before RollDie accepts another.
 */
#include "game/engine/Dice.h"

#include "game/engine/EngineOptions.h"
#include "game/engine/RaceEngine.h"
#include "game/engine/StepText.h"
#include "game/engine/TrackViewPort.h"
#include "platform/MessageBox.h"
#include "platform/Random.h"
#include "platform/Timer.h"
#include "track/LocationCode.h"

#include <initializer_list>

namespace tvo {

namespace {

constexpr int TwentySided = 20;
// A grid roll that keeps landing on taken faces gives up after this many tries and takes
// the lowest free face.
constexpr int MaxGridRerolls = 100;
constexpr BgrColor White = 0xFFFFFF;
constexpr int DieFrameMs = 25;

bool gridFaceTaken(const RaceState& race, int face)
{
    // While the grid is rolled for, a car's Location holds its grid face. The current car is left
    // out so that its own value cannot block its roll.
    for (int i = 0; i < race.carCount(); ++i)
        if (i != race.CurrCar && race.Cars[static_cast<std::size_t>(i)].Location == face)
            return true;
    return false;
}

} // namespace

Dice::Dice(RaceEngine& engine)
    : engine_(engine)
    , rollTimer_(engine.services().timers.createTimer("DieRollTmr", DieFrameMs, TimerMode::Periodic))
{
    rollTimer_->setHandler([this] { onRollTick(); });
}

Dice::~Dice() = default;

// Die 0 is the twenty-sided die and needs no faces from the race class; for another die an empty
// face list means it cannot be rolled.
bool Dice::isDefined(int die) const
{
    return die == 0 || !engine_.race().RaceClass.die(die).Faces.empty();
}

int Dice::GetDieRoll(int die)
{
    Random& random = engine_.services().random;
    // The generator counts from 0, so 1 is added to give 1 to 20.
    if (die == 0)
        return random.roll(TwentySided) + 1;
    const std::vector<int>& faces = engine_.race().RaceClass.die(die).Faces;
    if (faces.empty())
        return 0;
    // Every entry is equally likely, so a value listed twice comes up twice as often.
    return faces[static_cast<std::size_t>(random.roll(static_cast<int>(faces.size())))];
}

void Dice::SelectDie(int die)
{
    TurnControls& controls = engine_.controls();
    // A waiting step keeps the label and a wear step keeps the last result in sight. After other
    // steps it is hidden, which also frees RollDie for the next roll.
    const std::string& current = engine_.currentStep();
    if (!step::endsWithWait(current) && !current.starts_with("WEAR"))
        controls.DieLabelVisible = false;
    controls.CurrentDie = die;
    const Car* car = engine_.race().currentCar();
    if (car && CarStatus::inRace(car->Status) && die != 0 && engine_.services().options.ShowDieIconsChk)
        engine_.services().view.DrawLaneDieIcons(car->Location);
}

void Dice::RollDie()
{
    const TurnControls& controls = engine_.controls();
    if (rolling_ || controls.DieLabelVisible || !isDefined(controls.CurrentDie))
        return;
    // Asked last, because it may open a message box, which a refused roll should not do.
    if (!confirmOvershoot())
        return;
    // Reset here and not in startRoll, which resolveGridRoll calls again for each retry; there the
    // limit would never be reached.
    gridRerolls_ = 0;
    startRoll();
}

void Dice::startRoll()
{
    TurnControls& controls = engine_.controls();
    const int die = controls.CurrentDie;
    controls.DieLabelVisible = true;
    controls.DieLabelColor = die == 1 || die == 2 ? GameLogColor::Black : White;
    // Gives 15 to 40 faces, which at 25 ms each is 375 ms to one second of animation. The count is
    // drawn before the animation option is looked at and each face takes one draw either way, so a
    // fixed seed gives the same result with or without animation if nothing else draws meanwhile.
    framesLeft_ = engine_.services().random.roll(26) + 15;
    if (engine_.services().options.ShowDieAnimChk) {
        rolling_ = true;
        rollTimer_->setEnabled(true);
        return;
    }
    while (framesLeft_ > 0) {
        engine_.setRemainingMove(GetDieRoll(die));
        --framesLeft_;
    }
    finishRoll();
}

void Dice::showFace()
{
    const int die = engine_.controls().CurrentDie;
    engine_.setRemainingMove(GetDieRoll(die));
    engine_.services().view.ShowDieFrame(die, engine_.controls().RemainingMove);
}

void Dice::onRollTick()
{
    if (!rolling_) {
        rollTimer_->setEnabled(false);
        return;
    }
    showFace();
    if (--framesLeft_ > 0)
        return;
    // The roll is closed before it is resolved, because a taken grid face starts a new roll from
    // inside finishRoll. Stopping the timer afterwards would stop that new roll.
    rollTimer_->setEnabled(false);
    rolling_ = false;
    finishRoll();
}

void Dice::finishRoll() { ResolveDieRoll(engine_.controls().RemainingMove); }

// Drops an animated roll without issuing a step. Hiding the label lets the player roll again,
// while RemainingMove keeps the last face shown.
void Dice::cancelRoll()
{
    if (!rolling_)
        return;
    rollTimer_->setEnabled(false);
    rolling_ = false;
    framesLeft_ = 0;
    engine_.controls().DieLabelVisible = false;
}

// Returns true when the roll may go ahead, which includes every case where no warning applies.
// Only a gear roll by a car past lap 0 is judged, by the lowest face of the chosen die.
bool Dice::confirmOvershoot()
{
    const RaceState& race = engine_.race();
    const Car* car = race.car(race.CurrCar);
    if (engine_.currentStep() != "ROLL GEAR WAIT" || !car || car->Lap <= 0 ||
        !engine_.services().options.WarnOvershootChk)
        return true;
    const int die = engine_.controls().CurrentDie;
    const int lane = laneOf(car->Location);
    const int space = spaceOf(car->Location);
    if (lane < 0 || lane >= static_cast<int>(race.Track.Lanes.size()))
        return true;
    const auto& spaces = race.Track.Lanes[static_cast<std::size_t>(lane)].Spaces;
    if (spaces.empty())
        return true;
    const int smallest = race.RaceClass.die(die).lowestRoll();
    // The lane is a loop: from space 30 of 32, a lowest roll of 4 lands on space 2.
    const int target = spaces[static_cast<std::size_t>((space + smallest) % static_cast<int>(spaces.size()))].Segment;
    const Snapshot& snap = race.Snapshot;
    bool warnCurrent = false;
    bool warnNext = false;
    // With a stop already made, any later segment warns. Without one, the limit depends on parity:
    // from segment 5 a target of 8 or more warns, from segment 4 a target of 6 or more.
    if (snap.Stops >= 1)
        warnCurrent = target > snap.Segment;
    else if (snap.Segment % 2 != 0)
        warnNext = target >= snap.Segment + 3;
    else
        warnNext = target >= snap.Segment + 2;
    if (!warnCurrent && !warnNext)
        return true;
    const std::string warning = warnCurrent
                                    ? "A minimum roll in the current gear will cause you to overshoot the current corner!"
                                    : "A minimum roll in the current gear will cause you to overshoot the next corner!";
    const std::string prompt = warning + "\r\nPerhaps you should rethink your gear selection.\r\n" +
                               "Are you sure you want to roll in gear " + std::to_string(die) + "?";
    return engine_.services().messages.MsgBox(prompt, vbYesNo + vbExclamation, "Overtshoot Warning") == vbYes;
}

void Dice::ResolveDieRoll(int roll)
{
    // A copy: the steps issued below change the current step.
    const std::string current = engine_.currentStep();
    if (current == "ROLL POSN WAIT")
        resolveGridRoll(roll);
    else if (current == "ROLL STRT WAIT")
        engine_.issue("ROLL STRT " + std::to_string(roll));
    else if (current == "ROLL GEAR WAIT")
        resolveGearRoll(roll);
    else if (current == "ROLL CLSN WAIT" || current == "ROLL CLSN AUTO")
        resolveCollisionRoll(roll);
    else if (current == "ROLL ENGN WAIT" || current == "ROLL ENGN AUTO")
        resolveEngineRoll(roll);
    else if (current == "ROLL ROAD WAIT")
        resolveRoadHoldingRoll(roll);
    else if (current == "ROLL PITS WAIT")
        engine_.issue("ROLL PITS " + std::to_string(roll));
}

void Dice::resolveGridRoll(int roll)
{
    const RaceState& race = engine_.race();
    // Without animation each retry is a nested call, so the limit also bounds the depth of the
    // recursion.
    if (gridFaceTaken(race, roll) && gridRerolls_ < MaxGridRerolls) {
        ++gridRerolls_;
        engine_.controls().DieLabelVisible = false;
        startRoll();
        return;
    }
    if (gridFaceTaken(race, roll)) {
        for (int face = 1; face <= TwentySided; ++face) {
            if (!gridFaceTaken(race, face)) {
                roll = face;
                // Keeps the number shown equal to the face that is recorded.
                engine_.setRemainingMove(face);
                break;
            }
        }
    }
    engine_.issue("ROLL POSN " + std::to_string(roll));
}

void Dice::resolveGearRoll(int roll)
{
    const RaceState& race = engine_.race();
    const Car* car = race.car(race.CurrCar);
    // The shift must come before the roll and the move, since the move is later judged by the die
    // of the car's gear. A car in gear 5 with Snapshot.Gear 2 gets "SHFT 2", which sees a drop of
    // three and charges fuel and brake points.
    if (race.CurrRound > 1 && car && car->Gear != race.Snapshot.Gear)
        engine_.issue("SHFT " + std::to_string(race.Snapshot.Gear));
    engine_.issue("ROLL GEAR " + std::to_string(roll));
    engine_.issue("MOVE WAIT");
}

void Dice::resolveCollisionRoll(int roll)
{
    RaceState& race = engine_.race();
    engine_.issue("ROLL CLSN " + std::to_string(roll));
    const int roller = race.CurrCar;
    const int mover = race.carAt(race.CurrPos);
    const bool moverRolls = roller == mover;
    // With a rule value of 3, rolls up to 3 are a hit, 4 is a narrow escape and 5 or more is
    // clear.
    const int margin = roll - race.Rules.value(RuleKey::CollisionRoll);
    using K = CommentaryKind;
    if (margin <= 0) {
        engine_.log().commentary(moverRolls ? K::CollisionMovingCar : K::Collision, roller, moverRolls ? 0 : mover);
        engine_.issue("WEAR BODY");
        engine_.gears().RefreshDriverCard(roller);
        // Looked up after the wear step, which may have taken the last body point and retired the
        // car; a retired car leaves no hazard here.
        const Car* car = race.car(roller);
        if (race.Rules.isOn(RuleKey::RoadHolding) && car && CarStatus::inRace(car->Status))
            addHazard(roller, engine_.collisions().FindLaneNeighbour(car->Location));
    } else if (margin == 1) {
        engine_.log().commentary(moverRolls ? K::NarrowEscapeMovingCar : K::NarrowEscape, roller,
                                 moverRolls ? 0 : mover);
    } else {
        engine_.log().commentary(moverRolls ? K::CollisionAvoidedMovingCar : K::CollisionAvoided, roller,
                                 moverRolls ? 0 : mover);
    }
    // Only the mover's own roll uses up a count here. When a hit car crashes, CarSteps may already
    // have lowered or cleared it.
    if (moverRolls && race.Snapshot.Clsn > 0)
        --race.Snapshot.Clsn;
    if (Car* car = race.car(roller))
        car->ClsnFlag = false;
    engine_.rollTimers().start(RollTimer::CollisionRollTmr);
}

void Dice::resolveEngineRoll(int roll)
{
    RaceState& race = engine_.race();
    engine_.issue("ROLL ENGN " + std::to_string(roll));
    const int roller = race.CurrCar;
    const std::string name = engine_.log().name(roller);
    if (roll <= race.Rules.value(RuleKey::EngineDamageRoll)) {
        engine_.log().commentary(CommentaryKind::EngineDamage, roller);
        engine_.issue("WEAR ENGN");
        engine_.gears().RefreshDriverCard(roller);
        // The hazard takes the car's location now, before the retirement below can take the car
        // off the track. Shape 3 stays apart from the 0 to 2 of FindLaneNeighbour.
        if (race.Rules.isOn(RuleKey::RoadHolding))
            addHazard(roller, 3);
    } else {
        engine_.log().line(15, name + " has avoided engine damage", GameLogEntryType::Comments,
                           GameLogIcon::GoodOutcome, GameLogColor::Black);
    }
    const Car* car = race.car(roller);
    // The wear step only lowers the engine counter, so the retirement is decided here: a car with
    // one point left that rolls damage reaches 0 and is out.
    if (car && CarStatus::inRace(car->Status) && car->Engine == 0) {
        engine_.log().line(20, name + " just cratered due to engine damage!", GameLogEntryType::Retirement,
                           GameLogIcon::Retired, GameLogColor::Red);
        engine_.issue("STAT " + std::to_string(roller) + " 23");
    }
}

void Dice::resolveRoadHoldingRoll(int roll)
{
    RaceState& race = engine_.race();
    engine_.issue("ROLL ROAD " + std::to_string(roll));
    // A roll equal to the rule value still costs a point: with a value of 4, a 4 does and a 5 does
    // not.
    if (roll > race.Rules.value(RuleKey::RoadHoldingRoll))
        return;
    engine_.log().commentary(CommentaryKind::RoadHoldingDamage, race.CurrCar);
    engine_.issue("WEAR ROAD");
    engine_.gears().RefreshDriverCard(race.CurrCar);
}

void Dice::addHazard(int carNumber, int shape)
{
    RaceState& race = engine_.race();
    if (const Car* car = race.car(carNumber))
        race.Hazards.push_back(Hazard{car->Location, shape, carNumber});
}

// Cuts short the pause after a roll. A waiting step has no pause to cut, as it needs the player's
// action.
void Dice::SkipRollDelay()
{
    const std::string& current = engine_.currentStep();
    if (step::endsWithWait(current))
        return;
    RollTimers& timers = engine_.rollTimers();
    // A roll with several outcomes fires the pause of the outcome that runs.
    const auto firstRunning = [&timers](std::initializer_list<RollTimer> candidates) {
        for (RollTimer timer : candidates) {
            if (timers.isRunning(timer)) {
                timers.fireSoon(timer);
                return;
            }
        }
    };
    // The others fire whether their pause runs or not: after a blocking crash the car
    // ahead has taken its damage ("WEAR BODY") with no pause running, and only this
    // moves the turn on.
    const std::string_view head = std::string_view(current).substr(0, 9);
    if (head == "ROLL STRT")
        firstRunning({RollTimer::NormalStartTmr, RollTimer::GoodStartTmr, RollTimer::BadStartTmr});
    else if (head == "ROLL POSN")
        timers.fireSoon(RollTimer::GridRollTmr);
    else if (head == "ROLL CLSN" || head == "WEAR BODY")
        timers.fireSoon(RollTimer::CollisionRollTmr);
    else if (head == "ROLL ENGN")
        timers.fireSoon(RollTimer::EngineRollTmr);
    else if (head == "ROLL ROAD")
        timers.fireSoon(RollTimer::RoadHoldRollTmr);
    else if (head == "ROLL PITS")
        firstRunning({RollTimer::GoodPitTmr, RollTimer::BadPitTmr});
}

} // namespace tvo
