/*
 * Sets up a race in its second round and takes one car through a move on the engine. Cars are
 * placed first, because startMove takes the snapshot and shows the choices from where the car
 * stands at that moment. Each press then extends race.Moves from its last space. The index of the
 * waiting step, stored by startMove, later marks where the recorded steps of the move begin.
 */
#include "support/MoveKit.h"

#include "game/engine/MoveOptions.h"
#include "game/engine/MovePlotter.h"
#include "support/TrackBuilder.h"
#include "track/LocationCode.h"
#include "track/SpaceSymbol.h"

#include <gtest/gtest.h>

namespace tvo::test {

namespace {

TrackModel moveTrack()
{
    TrackBuilder b;
    b.lane("Left", 20).lane("Middle", 20).lane("Right", 20);
    b.linkSideBySide(0, 1).linkSideBySide(1, 2);
    for (int lane = 0; lane < 3; ++lane)
        b.segment(lane, 5, 8, 1).segment(lane, 9, 12, 2).segment(lane, 13, 15, 3).segment(lane, 16, 19, 4);
    b.symbol(1, 0, SpaceSymbol::FinishCenter);
    b.corner("Hairpin", 2, 6, 4, {1300, -200});
    b.corner("Kink", 1, 4, 3, {2900, -200});
    b.pitLanes(12, makeCode(2, 2), makeCode(2, 14));
    const int garages = 3;
    const int pit = 4;
    b.nxt(2, 1, 0, makeCode(pit, 0));
    // Box and garage of a team link to each other, so a car can go in on side 1 and come back out
    // on side 0.
    for (int team = 1; team <= 10; ++team) {
        b.nxt(pit, team, 1, makeCode(garages, team));
        b.nxt(garages, team, 0, makeCode(pit, team));
    }
    return b.build();
}

} // namespace

MoveKit::MoveKit(int cars, int laps)
{
    race.Track = moveTrack();
    race.GarageLane = Garages;
    race.PitLane = Pit;
    race.Game.Laps = laps;
    race.Rules.set(RuleKey::TirePitStops, 1);
    options.StandardInfoComments = true; // phrases without draws
    for (int i = 0; i < 50; ++i)
        random.addReals({0.5}).addRolls({0}); // displayed speeds, phrases that are always drawn
    addCars(cars);
    for (int i = 0; i < cars; ++i) {
        Car& c = car(i);
        // Three cars stand side by side and the rows go back from space 19: car 4 gets lane 1,
        // space 18.
        c.Location = makeCode(i % 3, 19 - i / 3);
        c.Gear = 3;
        c.Lap = 1;
        // With laps + 1 entries the last lap number is still a valid index.
        c.LapLength.assign(static_cast<std::size_t>(laps + 1), 0);
        c.TotalSpeed.assign(static_cast<std::size_t>(laps + 1), 0.0f);
        c.AvgSpeed.assign(static_cast<std::size_t>(laps + 1), 0.0f);
    }
    race.GameLog.assign({{"ROUN 0"}, {"ROUN 1"}, {"ROUN 2", "POSN 0 1", "DRVR 0"}});
    race.CurrRound = 2;
    // Index 2 is "DRVR 0", the last step of round 2 as assigned above.
    race.CurrStep = 2;
}

void MoveKit::place(int number, int location, int gear, int lap)
{
    Car& c = car(number);
    c.Location = location;
    c.Gear = gear;
    c.Lap = lap;
    // The segment has to follow the location. A location that is no space leaves the old segment
    // in place.
    if (const Space* space = race.Track.spaceAt(location))
        c.Segment = space->Segment;
}

void MoveKit::startMove(int number, int roll)
{
    race.CurrCar = number;
    for (int p = 0; p < race.carCount(); ++p)
        if (race.carAt(p) == number)
            race.CurrPos = p;
    // This is a copy used to find the index of the new step; the race's own list changes only
    // through setStep.
    auto steps = race.GameLog.steps(race.CurrRound);
    steps.push_back("MOVE WAIT");
    moveWaitIndex = static_cast<int>(steps.size()) - 1;
    race.GameLog.setStep(race.CurrRound, moveWaitIndex, "MOVE WAIT");
    race.CurrStep = moveWaitIndex;
    engine->turns().TakeSnapshot();
    // The roll goes into the snapshot after it is taken and into the engine's remaining move, so
    // both begin with the same number.
    race.Snapshot.Move = roll;
    engine->setRemainingMove(roll);
    race.Moves = {car(number).Location};
    engine->controls().MoveFrameVisible = true;
    engine->plotter().ShowMoveOptions(car(number).Location, MoveAid::ShowColor, MoveAid::ShowFill);
}

void MoveKit::press(int button)
{
    // A failed assertion returns from this method before a disabled target is added, but the
    // caller runs on: straight still tries its other presses.
    ASSERT_TRUE(buttons()[static_cast<std::size_t>(button)]) << "button " << button << " from " << race.Moves.back();
    engine->AddMoveSpace(moveTarget(race.Track, race.Moves.back(), button));
}

void MoveKit::straight(int n)
{
    for (int i = 0; i < n; ++i)
        press(1);
}

std::vector<std::string> MoveKit::titles() const
{
    std::vector<std::string> result;
    for (const MsgBoxCall& call : messages.calls())
        result.push_back(call.title);
    return result;
}

std::vector<std::string> MoveKit::stepsSinceMove() const
{
    const auto& all = race.GameLog.steps(race.CurrRound);
    // A list that ends at or before the stored index, as a newly begun round can have, gives an
    // empty result instead of a start beyond its end.
    if (static_cast<int>(all.size()) <= moveWaitIndex)
        return {};
    return {all.begin() + moveWaitIndex, all.end()};
}

} // namespace tvo::test
