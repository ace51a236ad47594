/*
 * Collects a few settings and turns them into a complete race state. The setters store or clamp a
 * value and return the builder for chaining. Building is const and starts from a new state, so one
 * builder can give several equal races. Track, class and lap count are settled before the cars,
 * which take their start spaces and wear points from them.
 */
#include "RaceBuilder.h"

#include "ClassBuilder.h"
#include "TrackBuilder.h"

#include <algorithm>
#include <numeric>

namespace tvo::test {

// Out-of-range counts are pulled to the nearest limit, so 0 cars becomes 1.
RaceBuilder::RaceBuilder(int cars) : cars_(std::clamp(cars, 1, MaxCars)) {}

RaceBuilder& RaceBuilder::laps(int laps)
{
    laps_ = std::clamp(laps, 1, MaxLaps);
    return *this;
}

RaceBuilder& RaceBuilder::email()
{
    email_ = true;
    return *this;
}

RaceBuilder& RaceBuilder::track(TrackModel model)
{
    track_ = std::move(model);
    return *this;
}

RaceState RaceBuilder::build() const
{
    RaceState race;
    race.Track = track_ ? *track_ : TrackBuilder::threeLane().build();
    race.PitLane = race.Track.lastLaneNamed("Pit");
    race.GarageLane = race.Track.lastLaneNamed("Garages");
    race.RaceClass = ClassBuilder().build();
    race.Rules = RuleTable::defaults();
    Game& game = race.Game;
    game.Type = email_ ? GameType::EMail : GameType::Local;
    game.StartDate = 46012.75; // 21 December 2025, 18:00
    game.Class = ClassFile;
    game.Laps = laps_;
    game.Track = TrackFile;
    game.TrackVersion = race.Track.Header.Version;
    game.PitColor.fill(FreePitColor);
    for (int k = 0; k < cars_; ++k) {
        // The whole class car for this race length is copied, so what is not set below keeps the
        // class's values.
        Car car = race.RaceClass.ClassCar[laps_];
        const std::string n = std::to_string(k);
        car.TeamName = "Team " + n;
        car.TeamPicture = "team" + n + ".bmp";
        car.DriverName = "Driver " + n;
        car.DriverPicture = "driver" + n + ".bmp";
        car.EMail = "player" + n + "@example.org";
        // Each car moves a fixed step away from the first: car 1 gets 0x1010FF and 0xFFFEEF.
        car.Color = {0x0000FF + 0x101000 * k, 0xFFFF00 - 0x000011 * k};
        car.PitSpace = k % PitBoxCount;
        car.TireType = 1;
        car.StartGrid = k + 1;
        // Start positions count from 1. A car beyond the last slot gets -1, and its Pos then stays
        // as the class car has it.
        car.Location = k + 1 < StartPositionCount ? race.Track.StartPositions[k + 1] : -1;
        if (const Space* space = race.Track.spaceAt(car.Location)) car.Pos = space->LanePosition;
        car.LapLength.assign(laps_ + 1, 0);
        car.TotalSpeed.assign(laps_ + 1, 0.0f);
        car.AvgSpeed.assign(laps_ + 1, 0.0f);
        // When the modulo above puts two cars into one box, the later car's colour stays.
        game.PitColor[car.PitSpace] = car.Color[0];
        race.Cars.push_back(std::move(car));
    }
    game.Positions.resize(cars_);
    std::iota(game.Positions.begin(), game.Positions.end(), 0);
    return race;
}

} // namespace tvo::test
