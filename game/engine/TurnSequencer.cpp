#include "game/engine/TurnSequencer.h"

#include "game/engine/EngineOptions.h"
#include "game/engine/GameLogPort.h"
#include "game/engine/RaceEngine.h"
#include "game/engine/TrackViewPort.h"
#include "game/files/RunningOrder.h"
#include "track/LocationCode.h"

#include <cmath>

namespace tvo {

using Type = GameLogEntryType;
using Icon = GameLogIcon;

void TurnSequencer::StartRace()
{
    RaceState& race = engine_.race();
    race.CurrPos = 0;
    race.CurrCar = race.carAt(0);
    engine_.issue("POSN GRID");
    for (Car& car : race.Cars)
        car.LastRoundPos = car.StartGrid - 1;
    engine_.services().view.CenterOnCar(race.CurrCar);
    engine_.issue("ROUN");
    engine_.issue("DRVR " + std::to_string(race.CurrCar));
    engine_.issue("ROLL STRT WAIT");
    engine_.services().log.FillCurrStandGrid();
}

void TurnSequencer::ContinueTurn()
{
    RaceState& race = engine_.race();
    const int moverNumber = race.CurrCar;
    Car* mover = race.car(moverNumber);
    if (mover && CarStatus::inRace(mover->Status) && mover->ClsnFlag) {
        mover->PossCollCaused += race.Snapshot.Clsn;
        const int victim = firstFlaggedCar(true, moverNumber);
        if (victim >= 0) {
            engine_.issue("DRVR " + std::to_string(victim));
            engine_.issue(engine_.services().options.AutoRollChk ? "ROLL CLSN AUTO" : "ROLL CLSN WAIT");
            return;
        }
        // No other car is left to roll: as after the last victim's roll, the mover rolls
        // for its own collisions while it can.
        if (mover->Body >= 1 && race.Snapshot.Clsn > 0) {
            engine_.issue("DRVR " + std::to_string(moverNumber));
            engine_.issue("ROLL CLSN WAIT");
            return;
        }
        passTurn();
        return;
    }
    if (mover && mover->Status == CarStatus::InPits) {
        const std::string name = engine_.log().name(moverNumber);
        engine_.log().line(10, name + " is in the pits", Type::Pitting, Icon::Information, GameLogColor::Black);
        engine_.services().view.RefreshView(0);
        if (race.Game.Laps >= 0 && race.Game.Laps <= MaxLaps)
            mover->Tires = race.RaceClass.ClassCar[static_cast<std::size_t>(race.Game.Laps)].Tires;
        engine_.gears().RefreshDriverCard(moverNumber);
        engine_.log().line(10, name + " has a fresh set of tires", Type::Pitting, Icon::TireWear, GameLogColor::Black);
        // The stop and the way out are the car's from its pit box: the snapshot may be
        // another car's (an engine roll after the move) and holds the tires before the
        // stop, which the move out would otherwise spend again. So the whole snapshot is
        // taken again, not only gear and tires: segment, stops, lap, lane flags and the
        // slipstream become the car's own in its pit box as well.
        TakeSnapshot();
        engine_.issue("ROLL PITS WAIT");
        return;
    }
    passTurn();
}

void TurnSequencer::passTurn()
{
    RaceState& race = engine_.race();
    if (NextRacingPosition(race, 0) > race.carCount() - 1) {
        engine_.issue("SHOW RSLT");
        return;
    }
    advanceTurn();
}

void TurnSequencer::advanceTurn()
{
    RaceState& race = engine_.race();
    engine_.issue("DRVR ADVN");
    // With no car left racing the advance has shown the results: no wait may follow them.
    if (engine_.currentStep() == "SHOW RSLT")
        return;
    if (race.CurrRound == 1) {
        engine_.issue("ROLL STRT WAIT");
    } else if (const Car* current = race.currentCar(); current && CarStatus::inRace(current->Status)) {
        engine_.issue("ROLL GEAR WAIT");
    }
}

int TurnSequencer::firstFlaggedCar(bool collision, int except) const
{
    const RaceState& race = engine_.race();
    for (int i = 0; i < race.carCount(); ++i) {
        const Car& car = race.Cars[static_cast<std::size_t>(i)];
        const bool flagged = collision ? car.ClsnFlag : car.EngnFlag;
        if (i != except && flagged && CarStatus::inRace(car.Status))
            return i;
    }
    return -1;
}

void TurnSequencer::SetCarRaceStatus(int carNumber, int status)
{
    RaceState& race = engine_.race();
    Car* car = race.car(carNumber);
    // A car that already left the race is never filed a second time.
    if (!car || !CarStatus::inRace(car->Status))
        return;
    car->Status = status;
    // Whatever the status, the car leaves the track; a status below 20 (only a file sends
    // one) files nothing.
    if (status < CarStatus::Finished) {
        car->Location = OutOfRaceLocation;
        return;
    }

    int slot = -1;
    if (status == CarStatus::Finished) {
        engine_.setRemainingMove(0);
        for (int i = 0; i < MaxCars && slot < 0; ++i)
            if (race.Results[static_cast<std::size_t>(i)] == EmptyResult)
                slot = i;
        if (slot < 0)
            return;
        race.Results[static_cast<std::size_t>(slot)] = carNumber;
        car->Pos = static_cast<float>(999 - slot);
        static constexpr const char* endings[] = {" has won the race!", " just took second!", " has finished third!"};
        static constexpr Icon icons[] = {Icon::Winner, Icon::SecondPlace, Icon::ThirdPlace};
        const bool podium = slot < 3;
        engine_.log().line(15, car->DriverName + (podium ? endings[slot] : " has completed the race!"),
                           Type::RaceCompletion, podium ? icons[slot] : Icon::Finished, GameLogColor::Green);
    } else {
        for (int i = MaxCars - 1; i >= 0 && slot < 0; --i)
            if (race.Results[static_cast<std::size_t>(i)] == EmptyResult)
                slot = i;
        if (slot < 0)
            return;
        race.Results[static_cast<std::size_t>(slot)] = carNumber;
        car->Pos = static_cast<float>(-slot);
        if (engine_.services().options.FlashRetireChk)
            engine_.services().view.StartScreenFlash(2);
    }
    car->Location = OutOfRaceLocation;
}

void TurnSequencer::TakeSnapshot()
{
    RaceState& race = engine_.race();
    const Car* car = race.currentCar();
    Snapshot& snap = race.Snapshot;
    snap.clearLanes();
    if (!car)
        return;
    snap.Segment = car->Segment;
    if (car->Segment % 2 == 0)
        snap.setLaneUsed(laneOf(car->Location), true);
    snap.Stops = car->Stops;
    snap.Lap = car->Lap;
    snap.Tires = car->Tires;
    snap.Brakes = car->Brakes;
    snap.Fuel = car->Fuel;
    snap.Engine = car->Engine;
    snap.Gear = car->Gear;
    snap.Slipstream = 0;
}

void TurnSequencer::OnRollTimer(RollTimer timer)
{
    engine_.rollTimers().reset(timer);
    switch (timer) {
    case RollTimer::GridRollTmr: gridRollDone(); break;
    case RollTimer::NormalStartTmr: engine_.issue("ROLL GEAR WAIT"); break;
    case RollTimer::BadStartTmr: badStartDone(); break;
    case RollTimer::GoodStartTmr: goodStartDone(); break;
    case RollTimer::CollisionRollTmr: collisionRollDone(); break;
    case RollTimer::EngineRollTmr: engineRollDone(); break;
    case RollTimer::RoadHoldRollTmr: break;
    case RollTimer::GoodPitTmr: goodPitDone(); break;
    case RollTimer::BadPitTmr: badPitDone(); break;
    }
}

void TurnSequencer::gridRollDone()
{
    RaceState& race = engine_.race();
    if (race.CurrCar == race.carCount() - 1) {
        SortPositionsByLocation(race);
        StartRace();
        return;
    }
    engine_.issue("DRVR ADVN");
    engine_.issue("ROLL POSN WAIT");
}

void TurnSequencer::badStartDone()
{
    RaceState& race = engine_.race();
    engine_.issue("DRVR ADVN");
    engine_.issue(race.CurrRound == 1 ? "ROLL STRT WAIT" : "ROLL GEAR WAIT");
}

void TurnSequencer::goodStartDone()
{
    RaceState& race = engine_.race();
    TurnControls& controls = engine_.controls();
    const int move = race.Rules.value(RuleKey::FlyingStartMove);
    engine_.dice().SelectDie(1);
    controls.DieLabelColor = 0;
    controls.DieLabelVisible = true;
    engine_.setRemainingMove(move);
    race.Snapshot.Move = move;
    engine_.issue("MOVE WAIT");
}

void TurnSequencer::collisionRollDone()
{
    RaceState& race = engine_.race();
    const int moverNumber = race.carAt(race.CurrPos);
    const Car* mover = race.car(moverNumber);
    // Only a mover still racing with body points left rolls for its own collisions.
    const bool moverRollsOn =
        mover && CarStatus::inRace(mover->Status) && mover->Body >= 1 && race.Snapshot.Clsn > 0;
    // The collision rolls over, the turn passes with the driver's comment, also when the
    // mover was the last car racing.
    if (race.CurrCar == moverNumber) {
        if (moverRollsOn)
            engine_.issue("ROLL CLSN WAIT");
        else
            advanceTurn();
        return;
    }
    const int victim = firstFlaggedCar(true, moverNumber);
    if (victim >= 0) {
        engine_.issue("DRVR " + std::to_string(victim));
        engine_.issue(engine_.services().options.AutoRollChk ? "ROLL CLSN AUTO" : "ROLL CLSN WAIT");
        return;
    }
    if (!moverRollsOn) {
        advanceTurn();
        return;
    }
    engine_.issue("DRVR " + std::to_string(moverNumber));
    engine_.issue("ROLL CLSN WAIT");
}

void TurnSequencer::engineRollDone()
{
    RaceState& race = engine_.race();
    const int roller = firstFlaggedCar(false, -1);
    if (roller >= 0) {
        engine_.issue("DRVR " + std::to_string(roller));
        engine_.issue(engine_.services().options.AutoRollChk ? "ROLL ENGN AUTO" : "ROLL ENGN WAIT");
        return;
    }
    race.CurrCar = race.carAt(race.CurrPos);
    ContinueTurn();
}

void TurnSequencer::goodPitDone()
{
    RaceState& race = engine_.race();
    TurnControls& controls = engine_.controls();
    engine_.dice().SelectDie(4);
    const int rolled = controls.RemainingMove;
    const int spaces = static_cast<int>(std::floor(rolled / 2.0 + 0.5));
    engine_.setRemainingMove(spaces);
    race.Snapshot.Move = spaces;
    race.Moves.assign(1, race.Moves.empty() ? 0 : race.Moves.front());
    controls.DieLabelVisible = true;
    engine_.log().line(15, engine_.log().name(race.CurrCar) + " leaves the pits with " + std::to_string(spaces) +
                               " spaces",
                       Type::Comments, Icon::GoodOutcome, GameLogColor::Black);
    if (Car* car = race.currentCar())
        car->Status = CarStatus::ExitingPits;
    engine_.services().log.FillCurrStandGrid();
    engine_.issue("MOVE WAIT");
}

void TurnSequencer::badPitDone()
{
    // As after any other turn: in round 1 the next car still rolls its start.
    passTurn();
}

} // namespace tvo
