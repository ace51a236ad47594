#pragma once

#include "game/files/RaceClass.h"

#include <vector>

namespace tvo::test {

// Builds race classes in code for engine and view tests. The standard class has six
// gears with the usual dice (gear 1 rolls 1-2 ... gear 6 rolls 21-30), speeds of
// 20 + 7 per space, a small car shape and wear points 6 3 3 3 3 3 / 10 5 5 4 4 4 /
// 14 7 7 5 5 5 for 1, 2 and 3 laps.
class ClassBuilder {
public:
    ClassBuilder();

    ClassBuilder& name(std::string className);
    // Keeps only gears 1..count (1..6).
    ClassBuilder& gears(int count);
    // Replaces the faces of a gear; the speeds keep their count.
    ClassBuilder& faces(int gear, std::vector<int> faces);
    // Wear points of the template for a race length: tires, brakes, fuel, body, engine, road holding.
    ClassBuilder& wear(int laps, int tires, int brakes, int fuel, int body, int engine, int roadHold);

    RaceClass build() const;

    // The faces of the standard die of a gear.
    static std::vector<int> standardFaces(int gear);

private:
    RaceClass class_;
};

// Gives a car the six wear counters of a class's template for its race length.
void giveWearPoints(Car& car, const Car& wear);

} // namespace tvo::test
