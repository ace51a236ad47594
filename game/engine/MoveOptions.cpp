/*
 * Decides which of the three move buttons the current car may use from a space, without changing
 * the race: the rules work on a copy of the snapshot and the outcome is returned.
 * computeMoveOptions starts with straight ahead alone, then lets the pit, garage and lane-change
 * rules overwrite that in turn, so their order matters. At the end moveTarget is asked about each
 * button, and one that leads nowhere is switched off.
 */
#include "game/engine/MoveOptions.h"

#include "game/files/RaceState.h"
#include "track/LocationCode.h"
#include "track/SpaceSymbol.h"

namespace tvo {

namespace {

constexpr int Left = 0;
constexpr int Straight = 1;
constexpr int Right = 2;

bool anyCarOn(const RaceState& race, int location, int except = -1)
{
    for (int i = 0; i < race.carCount(); ++i)
        if (i != except && race.Cars[static_cast<std::size_t>(i)].Location == location)
            return true;
    return false;
}

// The space behind `code` in its lane (space 0 wraps to the last space).
int spaceBehind(const TrackModel& track, int code)
{
    const Lane* lane = track.laneAt(laneOf(code));
    if (!lane || lane->Spaces.empty() || !track.spaceAt(code))
        return NoSpace;
    // Adding n - 1 instead of subtracting 1 keeps the left side of % from going negative: in a
    // lane of 10 spaces, space 0 gives (0 + 9) % 10 = 9.
    const int n = static_cast<int>(lane->Spaces.size());
    return makeCode(laneOf(code), (spaceOf(code) + n - 1) % n);
}

// A lane change to one side, over what the earlier rules left on that button.
void laneChange(const RaceState& race, const Snapshot& snap, int link, int next, bool& button)
{
    // An invalid link, or a pit lane not open to this car, leaves the button as it was instead of
    // switching it off.
    if (!race.Track.isValidCode(link))
        return;
    const int targetLane = laneOf(link);
    const Car* car = race.car(race.CurrCar);
    const bool pitAllowed = race.Rules.isOn(RuleKey::TirePitStops) && car && car->Lap > 0;
    if (targetLane == race.PitLane && !pitAllowed)
        return;
    button = true;
    if (snap.laneUsed(targetLane)) {
        // A used lane may be re-entered only to pass a car: one straight ahead or beside.
        button = anyCarOn(race, next, race.CurrCar) || anyCarOn(race, spaceBehind(race.Track, link), race.CurrCar);
    }
    // Occupancy has the last word, even over the passing exception. No car is excepted here, so
    // the current car's own Location blocks the link too.
    if (anyCarOn(race, link))
        button = false;
}

} // namespace

int moveTarget(const TrackModel& track, int location, int button)
{
    const Space* space = track.spaceAt(location);
    if (!space)
        return NoSpace;
    int target = NoSpace;
    if (button == Left)
        target = space->Nxt[0];
    else if (button == Straight)
        target = track.nextAhead(location);
    else if (button == Right)
        target = space->Nxt[1];
    return track.isValidCode(target) ? target : NoSpace;
}

std::optional<MoveOptions> computeMoveOptions(const RaceState& race, int location, int remaining)
{
    const Car* car = race.car(race.CurrCar);
    if (remaining <= 0 || !car || !CarStatus::inRace(car->Status))
        return std::nullopt;
    const Space* space = race.Track.spaceAt(location);
    if (!space)
        return std::nullopt;

    const int lane = laneOf(location);
    const int n = static_cast<int>(race.Track.Lanes[static_cast<std::size_t>(lane)].Spaces.size());
    // Both codes wrap at the end of the lane: from space 38 of 40 with 5 to go, next is 39 and
    // finalCode is (38 + 5) % 40 = 3.
    const int next = makeCode(lane, (spaceOf(location) + 1) % n);
    const int finalCode = makeCode(lane, (spaceOf(location) + remaining) % n);
    const bool garageAbovePit = race.GarageLane > race.PitLane;

    MoveOptions options;
    auto& on = options.enabled;
    on = {false, true, false};
    bool finalOccupied = false;
    for (const Car& other : race.Cars) {
        if (other.Location == next)
            on[Straight] = false;
        if (other.Location == finalCode)
            finalOccupied = true;
    }
    // Own pit box: into the garage (the link into the higher-numbered lane is side 0).
    if (space->Symbol == 30 + car->PitSpace && car->Status != CarStatus::ExitingPits) {
        // With PitSpace 3 the box has symbol 33 and the garage 43.
        on[Straight] = false;
        on[garageAbovePit ? Left : Right] = true;
    }
    // Own garage: back out to the pit box.
    if (space->Symbol == 40 + car->PitSpace) {
        on[Straight] = false;
        on[garageAbovePit ? Right : Left] = true;
    }
    // Pit exit: back onto the track on either side.
    if (lane == race.PitLane && spaceOf(location) == n - 1)
        on = {true, false, true};

    Snapshot snap = race.Snapshot;
    if (car->Lap == race.Game.Laps) {
        options.pitLaneUsed = true;
        snap.setLaneUsed(race.PitLane, true);
    }

    const bool racingLane = lane != race.PitLane && lane != race.GarageLane;
    if (racingLane) {
        // A car that still owes stops and stands outside the segment of the snapshot may not
        // change lanes.
        if (snap.Segment == space->Segment || snap.Stops < 1) {
            laneChange(race, snap, space->Nxt[0], next, on[Left]);
            laneChange(race, snap, space->Nxt[1], next, on[Right]);
        }
        if (space->GapPart == GapPartCode::LastPartial)
            on[Straight] = false;
    }
    // Runs last because the pit and garage rules switch buttons on without checking that the link
    // exists.
    for (int b = 0; b < MoveButtonCount; ++b)
        if (moveTarget(race.Track, location, b) == NoSpace)
            on[static_cast<std::size_t>(b)] = false;
    if (racingLane && !finalOccupied)
        options.finalSpace = finalCode;
    return options;
}

} // namespace tvo
