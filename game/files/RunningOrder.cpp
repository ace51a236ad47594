#include "game/files/RunningOrder.h"

#include <algorithm>
#include <utility>

namespace tvo {

namespace {

int sortedCount(const RaceState& race)
{
    return std::min(race.carCount(), static_cast<int>(race.Game.Positions.size()));
}

const Car* carAt(const RaceState& race, int position) { return race.car(race.carAt(position)); }

// The comparison of the running order: true when c goes ahead of the car held as best.
// The rules are tried in order and are deliberately not a strict ordering: on equal Pos
// the laps are not compared again, so a lapped car level with the leader in a higher gear
// ranks ahead of it, as the overtake count of a move also has it.
bool goesAhead(const Car& best, const Car& c)
{
    if (best.Status > CarStatus::Finished && c.Status <= CarStatus::Finished) return true;
    if (best.Lap < c.Lap) return true;
    if (best.Lap == c.Lap && best.Pos < c.Pos) return true;
    return best.Pos == c.Pos && best.Gear < c.Gear;
}

} // namespace

int NextRacingPosition(const RaceState& race, int start)
{
    const int n = race.carCount();
    if (start > n - 1) return start;
    for (int i = std::max(start, 0); i < n; ++i) {
        const Car* car = carAt(race, i);
        if (car && CarStatus::inRace(car->Status)) return i;
    }
    return n;
}

void SortPositionsByLocation(RaceState& race)
{
    auto& positions = race.Game.Positions;
    const int n = sortedCount(race);
    for (int i = 0; i < n - 1; ++i) {
        int best = i;
        for (int j = i + 1; j < n; ++j) {
            const Car* c = carAt(race, j);
            const Car* b = carAt(race, best);
            if (c && b && c->Location < b->Location) best = j;
        }
        if (best != i) std::swap(positions[i], positions[best]);
    }
}

void SortRunningOrder(RaceState& race)
{
    auto& positions = race.Game.Positions;
    const int n = sortedCount(race);
    for (int i = 0; i < n - 1; ++i) {
        int best = i;
        for (int j = i + 1; j < n; ++j) {
            const Car* b = carAt(race, best);
            const Car* c = carAt(race, j);
            if (b && c && goesAhead(*b, *c)) best = j;
        }
        if (best == i) continue;
        if (race.CurrPos == best)
            race.CurrPos = i;
        else if (race.CurrPos == i)
            race.CurrPos = best;
        std::swap(positions[i], positions[best]);
    }
}

} // namespace tvo
