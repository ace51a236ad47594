/*
 * Carries out a plotted move for the current car and leads the turn on. The path in race.Moves
 * starts with the space the car stands on; its speed is set first, then the walk updates segment,
 * stops, pit status, laps and lap totals, and only then are the stop booked and overtakes judged.
 * The walk also builds the MOVE step, which is issued before the pit stop, collision, wear and
 * engine checks. Issued steps may change the race records, so car pointers are fetched again after
 * them, and the path is walked from a copy.
 */
#include "game/engine/MoveExecutor.h"

#include "game/engine/RaceEngine.h"
#include "platform/Random.h"
#include "track/LocationCode.h"

#include <algorithm>

namespace tvo {

using Type = GameLogEntryType;
using Icon = GameLogIcon;

namespace {

constexpr int Indent = 15;

bool inRange(const std::vector<int>& v, int i) { return i >= 0 && static_cast<std::size_t>(i) < v.size(); }
bool inRange(const std::vector<float>& v, int i) { return i >= 0 && static_cast<std::size_t>(i) < v.size(); }

std::string cornerText(const TrackModel& track, int segment)
{
    const Corner* corner = track.cornerOfSegment(segment);
    // Corners are the odd segments, so segment 1 gives #1 and segment 5 gives #3.
    return " #" + std::to_string(segment / 2 + 1) + " (" + (corner ? corner->Name : std::string()) + ")";
}

} // namespace

void MoveExecutor::AcceptMove()
{
    RaceState& race = engine_.race();
    const int carNumber = race.CurrCar;
    if (!race.car(carNumber))
        return;
    // Without a plotted path the car stands still: its own space becomes the only entry and m is
    // 0.
    if (race.Moves.empty())
        race.Moves.push_back(race.car(carNumber)->Location);
    // A copy: the steps issued below may change the race records.
    const std::vector<int> moves = race.Moves;
    const int m = static_cast<int>(moves.size()) - 1;
    const int finalSpace = moves.back();
    const int finalLane = laneOf(finalSpace);
    const bool racingLane = finalLane != race.PitLane && finalLane != race.GarageLane;
    engine_.plotter().endMove();

    engine_.log().line(Indent, engine_.log().name(carNumber) + " moved " + std::to_string(m), Type::MovementAmounts,
                       Icon::Distance, GameLogColor::Black);
    // Has to come before the walk, which averages the speed returned here with the new one in the
    // car.
    const float oldSpeed = updateSpeed(m);
    const std::string moveText = walk(moves, oldSpeed);

    Car* car = race.car(carNumber);
    if (car->Lap >= 1 && inRange(car->LapLength, car->Lap) && inRange(car->TotalSpeed, car->Lap) &&
        inRange(car->AvgSpeed, car->Lap) && car->LapLength[static_cast<std::size_t>(car->Lap)] > 0) {
        const auto lap = static_cast<std::size_t>(car->Lap);
        car->AvgSpeed[lap] = car->TotalSpeed[lap] / static_cast<float>(car->LapLength[lap]);
    }
    if (race.CurrRound != 0) {
        int spaces = 0;
        for (int lap = 1; lap <= race.Game.Laps && inRange(car->LapLength, lap); ++lap)
            spaces += car->LapLength[static_cast<std::size_t>(lap)];
        car->SpacesPerRound = static_cast<float>(spaces) / static_cast<float>(race.CurrRound);
    }
    bookStops();
    // logOvertakes compares this position with those of the other cars, so it is set first.
    if (const Space* space = race.Track.spaceAt(finalSpace); space && CarStatus::inRace(car->Status))
        car->Pos = space->LanePosition;
    logOvertakes();

    engine_.issue(moveText);

    car = race.car(carNumber);
    const Space* finalRecord = race.Track.spaceAt(finalSpace);
    // The symbol has to be 40 plus the car's own PitSpace: with PitSpace 3 only a space with
    // symbol 43 puts it in the pits.
    if (finalRecord && CarStatus::inRace(car->Status) && finalRecord->Symbol == 40 + car->PitSpace) {
        engine_.setRemainingMove(1);
        car->Status = CarStatus::InPits;
    }
    if (CarStatus::inRace(car->Status) && racingLane && race.Rules.isOn(RuleKey::Collisions))
        car->ClsnFlag = engine_.collisions().CheckCollisions(finalSpace);
    issueWear();
    if (race.Rules.isOn(RuleKey::EngineDamage) && racingLane)
        flagEngineDamage();

    car = race.car(carNumber);
    if (car && car->EngnFlag)
        engine_.issue("ROLL ENGN WAIT");
    else
        engine_.turns().ContinueTurn();
}

float MoveExecutor::updateSpeed(int spaces)
{
    RaceState& race = engine_.race();
    Car& car = *race.currentCar();
    if (!CarStatus::inRace(car.Status))
        return 0;
    const float oldSpeed = car.Speed;
    const std::vector<float>& speeds = race.RaceClass.die(car.Gear).Speeds;
    const int last = static_cast<int>(speeds.size()) - 1;
    // Entry n - 1 holds the speed for n spaces, and a move longer than the table takes the last
    // entry. In a long enough table, a roll of 8 with 5 spaces moved uses entry 7 if no brake
    // point was spent and entry 4 if one was.
    int index = spaces - 1;
    if (last < spaces)
        index = last;
    else if (spaces < race.Snapshot.Move && race.Snapshot.Brakes == car.Brakes)
        index = race.Snapshot.Move - 1; // stopped short without braking: the speed of the roll
    // A car not in gear, or one that braked away every space, keeps its speed.
    if (inRange(speeds, index))
        car.Speed = speeds[static_cast<std::size_t>(index)];
    if (car.Speed > 0)
        car.DisplaySpeed = car.Speed + 19.0f * static_cast<float>(engine_.services().random.real()) / 10.0f;
    if (car.Speed > race.Game.TrapSpeed) {
        race.Game.TrapCar = race.CurrCar;
        race.Game.TrapSpeed = car.Speed;
    }
    return oldSpeed;
}

std::string MoveExecutor::walk(const std::vector<int>& moves, float oldSpeed)
{
    RaceState& race = engine_.race();
    const int carNumber = race.CurrCar;
    const std::string name = engine_.log().name(carNumber);
    std::string text = "MOVE";
    for (std::size_t i = 1; i < moves.size(); ++i) {
        const int code = moves[i];
        const int lane = laneOf(code);
        const int s = spaceOf(code);
        if (i > 1)
            text += "  ";
        text += " " + std::to_string(code);
        const Space* space = race.Track.spaceAt(code);
        Car* car = race.car(carNumber);
        if (!space)
            continue;
        if (CarStatus::inRace(car->Status) && car->Segment != space->Segment) {
            car->Segment = space->Segment;
            // Stops are kept here although the car is on a straight again: if the same move runs
            // on into the next corner they count there, and if it ends on the straight bookStops
            // clears them.
            if (car->Segment % 2 == 0 && car->Stops > 0) {
                engine_.log().commentary(CommentaryKind::CornerOvershoot, carNumber);
            } else if (car->Segment % 2 == 1) {
                engine_.log().line(Indent, name + " entered corner" + cornerText(race.Track, car->Segment),
                                   Type::CornerEntry, Icon::Information, GameLogColor::Black);
                const Corner* corner = race.Track.cornerOfSegment(car->Segment);
                // With 2 stops still owed, entering a corner that asks for 1 leaves 2: the debt
                // adds one, whatever its size.
                const int stops = corner ? corner->Stops : 0;
                // Stops still owed from the corner before are carried in as one more.
                car->Stops = car->Stops < 1 ? stops : stops + 1;
            }
        }
        if (CarStatus::inRace(car->Status) && lane == race.PitLane && s == 0) {
            engine_.log().line(Indent, name + " has entered the pit lane", Type::Pitting, Icon::Information,
                               GameLogColor::Black);
            car->Status = CarStatus::EnteringPits;
        }
        const bool racingLane = lane != race.PitLane && lane != race.GarageLane;
        // Moving from one space numbered 0 to another is no new crossing, and a lap that already
        // differs from the snapshot's bars a second one in the same move. A car leaving the pits
        // counts on its first racing-lane space, whatever its number.
        const bool crossesLine = s == 0 && spaceOf(moves[i - 1]) != 0 && car->Lap == race.Snapshot.Lap;
        if (CarStatus::inRace(car->Status) && racingLane && (crossesLine || car->Status == CarStatus::ExitingPits)) {
            if (car->Status == CarStatus::ExitingPits)
                car->Status = CarStatus::Racing;
            // The first crossing takes Lap from 0 to 1 without logging a completed lap. On the
            // last lap the STAT step is issued instead and Lap stays at Game.Laps.
            if (car->Lap > 0) {
                if (car->Lap == race.Game.Laps) {
                    engine_.issue("STAT " + std::to_string(carNumber) + " 20");
                    car = race.car(carNumber);
                } else {
                    engine_.log().line(Indent, name + " has completed lap " + std::to_string(car->Lap) + "!",
                                       Type::LapCompletion, Icon::Information, GameLogColor::Black);
                }
            }
            if (car->Lap < race.Game.Laps)
                ++car->Lap;
        }
        // Laps are counted up before this, so the space on the line belongs to the new lap. With a
        // speed going from 100 to 140 each space adds 120, the mean of both.
        if (car->Lap > 0 && inRange(car->LapLength, car->Lap) && inRange(car->TotalSpeed, car->Lap)) {
            const auto lap = static_cast<std::size_t>(car->Lap);
            ++car->LapLength[lap];
            // Single precision, summed from the left as the lap figures have always been.
            car->TotalSpeed[lap] = (car->TotalSpeed[lap] + oldSpeed) + (car->Speed - oldSpeed) / 2;
        }
    }
    return text;
}

void MoveExecutor::bookStops()
{
    RaceState& race = engine_.race();
    Car& car = *race.currentCar();
    // A move that ends outside a corner, or a car out of the race, owes nothing further.
    if (car.Segment % 2 != 1 || !CarStatus::inRace(car.Status)) {
        car.Stops = 0;
        return;
    }
    const std::string name = car.DriverName;
    // Goes below 0 for a car that stops again after its last required stop, which the test for
    // less than 1 still reports as completed.
    --car.Stops;
    engine_.log().line(Indent, name + " stopped in corner" + cornerText(race.Track, car.Segment), Type::CornerStops,
                       Icon::CornerStop, GameLogColor::Black);
    if (car.Stops < 1)
        engine_.log().line(Indent, name + " has completed stops in this corner", Type::CornerStops,
                           Icon::CornerStopsDone, GameLogColor::Black);
    else if (car.Stops == 1)
        engine_.log().line(Indent, name + " has 1 stop remaining in this corner", Type::CornerStops,
                           Icon::CornerStop, GameLogColor::Black);
    else
        engine_.log().line(Indent, name + " has " + std::to_string(car.Stops) + " stops remaining in this corner",
                           Type::CornerStops, Icon::CornerStop, GameLogColor::Black);
}

void MoveExecutor::logOvertakes()
{
    RaceState& race = engine_.race();
    const int carNumber = race.CurrCar;
    // Runs from the car just ahead in the running order up to the leader at index 0, so cars
    // already behind aren't looked at.
    for (int j = race.CurrPos - 1; j >= 0; --j) {
        const int otherNumber = race.carAt(j);
        const Car* other = race.car(otherNumber);
        const Car& car = *race.car(carNumber);
        if (!other || otherNumber == carNumber || !CarStatus::inRace(other->Status))
            continue;
        // A higher lap is enough by itself: lap 3 at position 2 is ahead of lap 2 at position 90.
        // On equal positions the higher gear wins.
        const bool passed = (car.Pos > other->Pos && car.Lap >= other->Lap) ||
                            (car.Pos == other->Pos && other->Gear < car.Gear) || car.Lap > other->Lap;
        if (!passed)
            continue;
        engine_.log().commentary(CommentaryKind::Overtake, carNumber, otherNumber, j == 0);
        if (j == 0)
            ++race.Game.LeadChange;
    }
}

void MoveExecutor::issueWear()
{
    RaceState& race = engine_.race();
    // The snapshot holds what the plotted move leaves: 5 tires on the car and 3 in the snapshot
    // issue two WEAR TIRE steps.
    const Car& car = *race.currentCar();
    // Fixed before the first step, each of which takes one point off the car; never more
    // points than the car has left.
    const int tires = std::min(car.Tires - race.Snapshot.Tires, car.Tires);
    const int brakes = std::min(car.Brakes - race.Snapshot.Brakes, car.Brakes);
    for (int i = 0; i < tires; ++i)
        engine_.issue("WEAR TIRE");
    for (int i = 0; i < brakes; ++i)
        engine_.issue("WEAR BRAK");
}

void MoveExecutor::flagEngineDamage()
{
    RaceState& race = engine_.race();
    const int carNumber = race.CurrCar;
    const int lowest = race.Rules.value(RuleKey::EngineDamageGear);
    for (int gear = std::max(lowest, 1); gear <= MaxGears; ++gear) {
        if (!race.RaceClass.hasGear(gear))
            continue;
        Car& car = *race.car(carNumber);
        if (car.Gear < lowest || race.Snapshot.Move < race.RaceClass.die(gear).highestRoll())
            continue;
        const bool racing = CarStatus::inRace(car.Status);
        car.EngnFlag = racing;
        if (racing)
            engine_.log().commentary(CommentaryKind::EngineInDanger, carNumber);
        // The other cars roll only after a mover still in the race has rolled.
        if (!race.Rules.isOn(RuleKey::EngineAllCars) || !racing)
            continue;
        for (int c = 0; c < race.carCount(); ++c) {
            if (c == carNumber)
                continue;
            Car& other = race.Cars[static_cast<std::size_t>(c)];
            // Written for each other car, so one that is out of the race or in a lower gear also
            // loses a flag it already had.
            other.EngnFlag = CarStatus::inRace(other.Status) && other.Gear >= lowest;
        }
    }
}

} // namespace tvo
