#include "game/engine/CarSteps.h"

#include "game/engine/EngineOptions.h"
#include "game/engine/RaceEngine.h"
#include "game/engine/StepText.h"
#include "game/engine/TrackViewPort.h"
#include "track/LocationCode.h"

namespace tvo {

using Type = GameLogEntryType;
using Icon = GameLogIcon;

namespace {

constexpr BgrColor MoveAidColor = 0xFF0000;
constexpr int CrossHatch = 6;

} // namespace

CarSteps::CarSteps(RaceEngine& engine)
    : engine_(engine)
    , rolls_(engine)
{
    StepMachine& steps = engine.steps();
    steps.registerVerb("SHFT", [this](std::string& t) { return executeShift(t); });
    steps.registerVerb("ROLL", [this](std::string& t) { return rolls_.execute(t); });
    steps.registerVerb("MOVE", [this](std::string& t) { return executeMove(t); });
    steps.registerVerb("WEAR", [this](std::string& t) { return executeWear(t); });
}

bool CarSteps::executeShift(std::string& text)
{
    RaceState& race = engine_.race();
    Car* car = race.currentCar();
    const int gear = text.empty() ? -1 : text.back() - '0';
    // A gear the class does not have (a damaged or foreign file) changes nothing.
    if (!car || !race.RaceClass.hasGear(gear))
        return true;
    const int from = car->Gear;
    const std::string name = car->DriverName;
    const std::string to = std::to_string(gear);
    if (gear > from && from == 0)
        engine_.log().line(10, name + " shifts into gear " + to, Type::GearShifts, gearDieIcon(gear), 0);
    else if (gear > from)
        engine_.log().line(10, name + " upshifts from gear " + std::to_string(from) + " into gear " + to,
                           Type::GearShifts, gearDieIcon(gear), 0);
    else if (gear < from)
        engine_.log().line(10, name + " downshifts from gear " + std::to_string(from) + " into gear " + to,
                           Type::GearShifts, gearDieIcon(gear), 0);

    // A drop of two or more gears from the gear of the last turn costs wear points.
    const int drop = from - race.Snapshot.Gear;
    if (drop >= 2 && drop <= 4)
        engine_.issue("WEAR FUEL");
    if (drop >= 3 && drop <= 4)
        engine_.issue("WEAR BRAK");
    if (drop == 4)
        engine_.issue("WEAR ENGN");

    if (Car* shifted = race.currentCar())
        shifted->Gear = gear;
    engine_.gears().HighlightGear(gear);
    return true;
}

bool CarSteps::executeMove(std::string& text)
{
    if (step::tail4(text) == "WAIT")
        waitForMove();
    else
        moveEntered();
    return true;
}

void CarSteps::waitForMove()
{
    RaceState& race = engine_.race();
    const Car* car = race.currentCar();
    if (!car)
        return;
    engine_.log().line(10, "Waiting for " + car->DriverName + " to move", Type::AlwaysShown, Icon::Waiting, 0);
    // Spaces already plotted stay (a game reopened during the move keeps them).
    if (race.Moves.empty())
        race.Moves.push_back(car->Location);
    race.Moves.front() = car->Location;
    // Step Back and Reset Move are offered exactly while the move is below its roll. The
    // die label took the roll before Snapshot.Move did (the rolling die, the flying start,
    // the pit exit), so its change was judged against the last turn's roll: judge it again.
    TurnControls& controls = engine_.controls();
    const bool plotted = controls.RemainingMove < race.Snapshot.Move;
    controls.StepBackEnabled = plotted;
    controls.ResetMoveEnabled = plotted;
    controls.MoveFrameVisible = true;
    engine_.services().view.FocusDrawArea();
    engine_.plotter().ShowMoveOptions(race.Moves.back(), MoveAidColor, CrossHatch);
    // A car that cannot move at all is dealt with once this wait is recorded, so that the
    // steps of its lost move follow the wait in the step list.
    const int start = race.Moves.front();
    engine_.steps().afterRecord([this, start] { engine_.blocking().CheckBlocking(start); });
}

void CarSteps::moveEntered()
{
    RaceState& race = engine_.race();
    engine_.controls().MoveFrameVisible = false;
    Car* car = race.currentCar();
    if (!car || !CarStatus::inRace(car->Status) || race.Moves.empty())
        return;
    car->Location = race.Moves.back();
    if (car->Status == CarStatus::SpunOut)
        return;
    const int moved = static_cast<int>(race.Moves.size()) - 1;
    const GearDice& die = race.RaceClass.die(car->Gear);
    const bool pits = car->Status >= CarStatus::EnteringPits;
    if (!pits && car->Gear > 3 && !die.Faces.empty()) {
        if (moved >= static_cast<int>(die.Faces.size())) {
            car->Status = CarStatus::MaxSpeed;
            engine_.log().commentary(CommentaryKind::MaximumSpeed, race.CurrCar);
            return;
        }
        if (moved <= die.lowestRoll()) {
            car->Status = CarStatus::Bogged;
            engine_.log().commentary(CommentaryKind::BoggedDown, race.CurrCar);
            return;
        }
    }
    // Flying starts last through round 1; the pit statuses are the move execution's.
    const int lane = laneOf(car->Location);
    if (lane != race.PitLane && lane != race.GarageLane && race.CurrRound >= 2)
        car->Status = CarStatus::Racing;
}

bool CarSteps::executeWear(std::string& text)
{
    RaceState& race = engine_.race();
    if (engine_.services().options.FlashWearChk)
        engine_.services().view.StartScreenFlash(1);
    Car* car = race.currentCar();
    // The wear of a move that ended the car's race (finished, tire failure) is still spent.
    if (!car)
        return true;
    const std::string_view kind = step::tail4(text);
    int* counter = kind == "TIRE"   ? &car->Tires
                   : kind == "BRAK" ? &car->Brakes
                   : kind == "FUEL" ? &car->Fuel
                   : kind == "BODY" ? &car->Body
                   : kind == "ENGN" ? &car->Engine
                   : kind == "ROAD" ? &car->RoadHold
                                    : nullptr;
    // Nothing to spend: a counter never goes below 0.
    if (!counter || *counter <= 0)
        return true;
    const bool last = --*counter == 0;
    const int number = race.CurrCar;
    const std::string name = car->DriverName;
    EngineLog& log = engine_.log();
    using K = CommentaryKind;
    if (kind == "TIRE") {
        log.line(20, name + " used a tire point!", Type::TireWear, Icon::TireWear, GameLogColor::Red);
        if (last)
            log.commentary(K::SpunOut, number);
    } else if (kind == "BRAK") {
        log.commentary(K::BrakePoint, number);
        if (last)
            log.line(20, "'" + name + " no longer has the ability to brake!'", Type::Comments, Icon::LostAbility,
                     GameLogColor::Red);
    } else if (kind == "FUEL") {
        log.commentary(K::FuelPoint, number);
        if (last)
            log.commentary(K::GearSkippingLost, number);
    } else if (kind == "BODY") {
        log.line(20, name + " used a bodywork point", Type::BodyworkWear, Icon::BodyworkWear, GameLogColor::Red);
        // A car already out of the race is never filed a second time.
        if (last && CarStatus::inRace(car->Status))
            crash();
    } else if (kind == "ENGN") {
        log.line(20, name + " used an engine point!", Type::EngineWear, Icon::EngineWear, GameLogColor::Red);
    } else {
        log.line(20, name + " used a road holding point", Type::RoadHoldingWear, Icon::RoadHoldingWear,
                 GameLogColor::Red);
    }
    return true;
}

void CarSteps::crash()
{
    RaceState& race = engine_.race();
    const int current = race.CurrCar;
    const int moverNumber = race.carAt(race.CurrPos);
    engine_.log().commentary(CommentaryKind::BodyCrash, current);
    engine_.issue("STAT " + std::to_string(current) + " 22");
    if (current == moverNumber)
        return;
    Car* mover = race.car(moverNumber);
    // The car that hit it suffers too, while it is still racing.
    if (!mover || !CarStatus::inRace(mover->Status))
        return;
    engine_.log().line(20, mover->DriverName + " took damage as well!", Type::BodyworkWear, Icon::BodyworkWear,
                       GameLogColor::Red);
    if (mover->Body > 0)
        --mover->Body;
    if (mover->Body > 0) {
        if (race.Snapshot.Clsn > 0)
            --race.Snapshot.Clsn;
        return;
    }
    engine_.log().commentary(CommentaryKind::BodyCrash, moverNumber);
    race.Snapshot.Clsn = 0;
    engine_.issue("STAT " + std::to_string(moverNumber) + " 22");
}

} // namespace tvo
