#pragma once

#include "game/files/RaceState.h"
#include "track/TrackModel.h"

#include <optional>
#include <string>

namespace tvo::test {

// Builds a race in code ready for its first step: 1 to 20 cars (usually 2 to 4) on
// TrackBuilder::threeLane, the standard class of ClassBuilder and the default rules. Car k
// is "Team k" / "Driver k" with pictures "team<k>.bmp" and "driver<k>.bmp", e-mail
// "player<k>@example.org", pit box k, grid slot k + 1 on its start position, tires
// type 1 and the wear points of the race length; the running order is 0, 1, 2, ...
class RaceBuilder {
public:
    static constexpr const char* ClassFile = "Test.cls";
    static constexpr const char* TrackFile = "Test.trk";

    explicit RaceBuilder(int cars = 2);

    RaceBuilder& laps(int laps);
    // An e-mail game (Game.Type 1); the default is a Local game.
    RaceBuilder& email();
    // Races on this track in place of the three-lane test track.
    RaceBuilder& track(TrackModel model);

    RaceState build() const;

private:
    int cars_;
    int laps_ = 2;
    bool email_ = false;
    std::optional<TrackModel> track_;
};

} // namespace tvo::test
