/*
 * Decides which cars stand close enough to a location to need a collision roll, and on which side
 * a neighbour stands. Both queries take the lane neighbours from one wrapping helper and let the
 * space's gap marking rule one of them out. CheckCollisions leaves its result in the race state,
 * as a flag on each car and a count in the snapshot, which the dice code uses up roll by roll.
 */
#include "game/engine/CollisionCheck.h"

#include "game/engine/RaceEngine.h"
#include "track/LocationCode.h"
#include "track/SpaceSymbol.h"

namespace tvo {

namespace {

// The spaces directly ahead of and behind `location` in its lane (lanes are loops).
struct LaneNeighbours {
    int ahead = NoSpace;
    int behind = NoSpace;
};

LaneNeighbours laneNeighbours(const TrackModel& track, int location)
{
    const Lane* lane = track.laneAt(laneOf(location));
    if (!lane || !track.spaceAt(location) || lane->Spaces.empty())
        return {};
    const int n = static_cast<int>(lane->Spaces.size());
    const int s = spaceOf(location);
    const int l = laneOf(location);
    // Adding n before subtracting keeps the index from going negative: in a lane of 10 spaces,
    // space 0 has 1 ahead and 9 behind.
    return {makeCode(l, (s + 1) % n), makeCode(l, (s + n - 1) % n)};
}

} // namespace

bool CollisionCheck::CheckCollisions(int location)
{
    RaceState& race = engine_.race();
    // Cleared before the lookup, so a location without a space leaves no count from an earlier
    // move. The cars' own flags are not reset here; each is dropped when its car's roll is
    // resolved.
    race.Snapshot.Clsn = 0;
    const Space* space = race.Track.spaceAt(location);
    if (!space)
        return false;
    bool flagged = false;
    const auto flag = [&](int car, CommentaryKind kind) {
        engine_.log().commentary(kind, race.CurrCar, car);
        race.Cars[static_cast<std::size_t>(car)].ClsnFlag = true;
        ++race.Snapshot.Clsn;
        flagged = true;
    };

    const LaneNeighbours lane = laneNeighbours(race.Track, location);
    const bool frontCollisions = race.Rules.isOn(RuleKey::FrontCollisions);
    for (int i = 0; i < race.carCount(); ++i) {
        const Car& car = race.Cars[static_cast<std::size_t>(i)];
        if (!CarStatus::inRace(car.Status))
            continue;
        if (car.Location == lane.ahead && space->GapPart != GapPartCode::LastPartial)
            flag(i, CommentaryKind::CloseBehind);
        if (frontCollisions && car.Location == lane.behind && space->GapPart != GapPartCode::FirstPartial)
            flag(i, CommentaryKind::CloseFront);
    }

    // Diagonal and level neighbours: a car out of the race stands on no space.
    const auto flagOn = [&](int link) {
        if (link == NoSpace)
            return;
        for (int i = 0; i < race.carCount(); ++i)
            if (race.Cars[static_cast<std::size_t>(i)].Location == link)
                flag(i, CommentaryKind::CloseSide);
    };
    for (int link : space->Nxt)
        flagOn(link);
    for (int link : space->Adj)
        flagOn(link);
    return flagged;
}

int CollisionCheck::FindLaneNeighbour(int location)
{
    // The first car in list order that matches either side decides, and the front collision rule
    // plays no part. The dice code stores the answer as the shape of a hazard, so these numbers
    // must keep their meaning.
    const RaceState& race = engine_.race();
    const Space* space = race.Track.spaceAt(location);
    if (!space)
        return 2;
    const LaneNeighbours lane = laneNeighbours(race.Track, location);
    for (const Car& car : race.Cars) {
        if (car.Location == lane.ahead && space->GapPart != GapPartCode::LastPartial)
            return 0;
        if (car.Location == lane.behind && space->GapPart != GapPartCode::FirstPartial)
            return 1;
    }
    return 2;
}

} // namespace tvo
