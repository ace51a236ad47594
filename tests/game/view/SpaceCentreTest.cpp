/*
 * Tests that carCentre gives the world position of the space a car stands on, and no value when
 * its location names no space of the track or the car itself does not exist.
 */
#include "game/view/SpaceCentre.h"

#include "game/files/RaceState.h"
#include "support/TrackBuilder.h"
#include "track/LocationCode.h"

#include <gtest/gtest.h>

namespace tvo {
namespace {

TEST(SpaceCentre, OfTheCarsSpaceOrNoneForACodeThatNamesNoSpace)
{
    RaceState race;
    race.Track = test::TrackBuilder().lane("Left", 4).lane("Right", 4).build();
    race.Cars.resize(1);
    struct Case { int location; std::optional<WorldPos> centre; };
    // Spaces are 200 long and lanes 100 apart, so space 2 of lane 1 has its centre at (400, 100).
    // The last two rows are one past the end: a fifth space and a third lane.
    const Case cases[] = {
        {makeCode(1, 2), WorldPos{400, 100}},
        {makeCode(0, 0), WorldPos{0, 0}},
        {NoSpace, std::nullopt},
        {OutOfRaceLocation, std::nullopt},
        {makeCode(1, 4), std::nullopt},
        {makeCode(2, 0), std::nullopt},
    };
    for (const Case& c : cases) {
        race.Cars[0].Location = c.location;
        const auto centre = carCentre(race, 0);
        ASSERT_EQ(centre.has_value(), c.centre.has_value()) << c.location;
        if (centre) {
            EXPECT_FLOAT_EQ(centre->x, c.centre->x) << c.location;
            EXPECT_FLOAT_EQ(centre->y, c.centre->y) << c.location;
        }
    }
    EXPECT_FALSE(carCentre(race, 1)) << "no such car";
    EXPECT_FALSE(carCentre(race, -1));
}

} // namespace
} // namespace tvo
