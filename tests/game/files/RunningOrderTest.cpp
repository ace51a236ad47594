/*
 * Tests the three operations on the running order: finding the next car still racing, ordering the
 * grid by roll, and sorting cars during the race. Positions holds car numbers by place, both
 * counted from 0, and CurrPos is a place in that list, not a car. The grid sort leaves CurrPos
 * where it is, while the race sort moves it along with its car.
 */
#include "game/files/RunningOrder.h"

#include <gtest/gtest.h>

#include <vector>

namespace tvo {
namespace {

// Defaults let a case name only the fields it cares about. Some cases fill status, lap and pos by
// order, so rearranging the fields would change their meaning.
struct CarKey {
    int status = CarStatus::Racing;
    int lap = 1;
    float pos = 0;
    int gear = 0;
    int location = 0;
};

RaceState raceOf(const std::vector<CarKey>& keys, std::vector<int> positions, int currPos = 0)
{
    RaceState race;
    for (const auto& k : keys) {
        Car car;
        car.Status = k.status;
        car.Lap = k.lap;
        car.Pos = k.pos;
        car.Gear = k.gear;
        car.Location = k.location;
        race.Cars.push_back(car);
    }
    race.Game.Positions = std::move(positions);
    race.CurrPos = currPos;
    return race;
}

TEST(NextRacingPositionTest, SkipsCarsOutOfTheRaceAndReportsTheEnd)
{
    const int racing = CarStatus::Racing, out = CarStatus::Crashed, done = CarStatus::Finished;
    struct Case { std::vector<int> statuses; int start; int expected; };
    // The starting place itself is looked at first. Cars in the pits or stalled still count as
    // racing; crashed and finished ones do not. With nobody left the result is the number of
    // places, and a start beyond the end comes back unchanged.
    const Case cases[] = {
        {{racing, racing, racing}, 0, 0},
        {{out, done, racing}, 0, 2},
        {{racing, CarStatus::InPits, racing}, 1, 1},
        {{CarStatus::Stalled, racing}, 0, 0},
        {{done, out, out}, 0, 3},
        {{racing, racing}, 2, 2},
        {{racing, racing}, 5, 5},
    };
    for (const auto& c : cases) {
        std::vector<CarKey> keys;
        std::vector<int> positions;
        for (std::size_t i = 0; i < c.statuses.size(); ++i) {
            keys.push_back({c.statuses[i]});
            positions.push_back(static_cast<int>(i));
        }
        EXPECT_EQ(NextRacingPosition(raceOf(keys, positions), c.start), c.expected) << c.start;
    }
    // The running order, not the car number, decides.
    EXPECT_EQ(NextRacingPosition(raceOf({{out}, {racing}}, {1, 0}), 1), 2);
}

TEST(SortPositionsByLocationTest, LowestGridRollTakesPoleWithSelectionExchanges)
{
    struct Case { std::vector<int> rolls; std::vector<int> positions; std::vector<int> expected; };
    // Rolls 5, 5, 2 show the exchange: car 2 swaps with car 0 and gives 2, 1, 0, where a stable
    // sort would give 2, 0, 1.
    const Case cases[] = {
        {{7}, {0}, {0}},
        {{12, 3, 18, 5}, {0, 1, 2, 3}, {1, 3, 0, 2}},
        {{5, 5, 2}, {0, 1, 2}, {2, 1, 0}}, // an exchange does not keep equal rolls in order
        {{4, 9}, {1, 0}, {0, 1}},
    };
    for (const auto& c : cases) {
        std::vector<CarKey> keys;
        for (int roll : c.rolls) keys.push_back({.location = roll});
        RaceState race = raceOf(keys, c.positions, 1);
        SortPositionsByLocation(race);
        EXPECT_EQ(race.Game.Positions, c.expected);
        EXPECT_EQ(race.CurrPos, 1);
    }
}

TEST(SortRunningOrderTest, RulesOfTheRunningOrderAndCurrPosFollowingItsCar)
{
    const int retired = CarStatus::EngineFailure, finished = CarStatus::Finished;
    struct Case {
        const char* what;
        std::vector<CarKey> cars;
        std::vector<int> positions;
        int currPos;
        std::vector<int> expected;
        int expectedCurrPos;
    };
    // Two of these cases show that the result depends on which car is met first: a retired car in
    // front gives way to a running one despite more laps, yet a retired car with more laps passes
    // a running one met earlier. No consistent comparison for a standard sort can reproduce both.
    const Case cases[] = {
        {"one car", {{.pos = 3}}, {0}, 0, {0}, 0},
        {"equal keys keep their order", {{.pos = 5, .gear = 3}, {.pos = 5, .gear = 3}}, {1, 0}, 0, {1, 0}, 0},
        {"same lap: higher Pos first", {{.pos = 2}, {.pos = 9}, {.pos = 5}}, {0, 1, 2}, 0, {1, 2, 0}, 2},
        {"same Pos: higher gear first", {{.pos = 4, .gear = 2}, {.pos = 4, .gear = 5}}, {0, 1}, 0, {1, 0}, 1},
        {"more laps first", {{.lap = 1, .pos = 30}, {.lap = 2, .pos = 1}}, {0, 1}, 1, {1, 0}, 0},
        {"lapped car level in a higher gear goes ahead",
         {{.lap = 2, .pos = 7, .gear = 3}, {.lap = 1, .pos = 7, .gear = 4}}, {0, 1}, 0, {1, 0}, 1},
        {"lapped car level in an equal gear stays behind",
         {{.lap = 2, .pos = 7, .gear = 4}, {.lap = 1, .pos = 7, .gear = 4}}, {0, 1}, 0, {0, 1}, 0},
        {"retired best replaced whatever the laps",
         {{retired, 3, -19}, {.lap = 1, .pos = 2}}, {0, 1}, 0, {1, 0}, 1},
        {"retired car with more laps passes a running best",
         {{.lap = 1, .pos = 2}, {retired, 2, -19}}, {0, 1}, 0, {1, 0}, 1},
        {"finishers ahead of their lap, first finisher first",
         {{.lap = 3, .pos = 40}, {finished, 3, 998}, {finished, 3, 999}}, {0, 1, 2}, 1, {2, 1, 0}, 1},
        {"current car moving up is followed", {{.pos = 1}, {.pos = 2}, {.pos = 8}}, {0, 1, 2}, 2, {2, 1, 0}, 0},
        {"current car overtaken is followed", {{.pos = 6}, {.pos = 4}, {.pos = 7}}, {0, 1, 2}, 0, {2, 0, 1}, 1},
    };
    for (const auto& c : cases) {
        RaceState race = raceOf(c.cars, c.positions, c.currPos);
        // Taken before sorting, because afterwards the same place may hold another car. In the
        // last case car 0 drops from place 0 to 1, and CurrPos must become 1.
        const int currentCar = race.carAt(c.currPos);
        SortRunningOrder(race);
        EXPECT_EQ(race.Game.Positions, c.expected) << c.what;
        EXPECT_EQ(race.CurrPos, c.expectedCurrPos) << c.what;
        EXPECT_EQ(race.carAt(race.CurrPos), currentCar) << c.what;
    }
}

TEST(SortRunningOrderTest, EntriesNamingNoCarAreLeftAlone)
{
    // There are only two cars, so 7 names none. Neither sort may look it up or drop it from the
    // list.
    RaceState race = raceOf({{.pos = 1}, {.pos = 9}}, {0, 7, 1});
    SortRunningOrder(race);
    SortPositionsByLocation(race);
    EXPECT_EQ(race.Game.Positions.size(), 3u);
    EXPECT_EQ(NextRacingPosition(race, 0), 0);
}

} // namespace
} // namespace tvo
