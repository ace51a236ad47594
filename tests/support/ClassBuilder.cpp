/*
 * Fills a complete standard race class in the constructor and lets chained setters change parts of
 * it before build() returns a copy. Setters ignore a gear or race length out of range and leave
 * the class as it was. Tool tips are made only in build(), because they depend on the final gears
 * and faces.
 */
#include "ClassBuilder.h"

#include <utility>

namespace tvo::test {

namespace {

ShapePoly box(int color, float x0, float y0, float x1, float y1)
{
    return ShapePoly{color, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}};
}

} // namespace

std::vector<int> ClassBuilder::standardFaces(int gear)
{
    // Entry 0 is empty so that the gear number is the index.
    static const std::vector<int> dice[] = {
        {},
        {1, 1, 2, 2},
        {2, 3, 3, 4, 4, 4},
        {4, 5, 6, 6, 7, 7, 8, 8},
        {7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12},
        {11, 11, 12, 12, 13, 13, 14, 14, 15, 15, 16, 16, 17, 17, 18, 18, 19, 19, 20, 20},
        {21, 21, 21, 22, 22, 22, 23, 23, 23, 24, 24, 24, 25, 25, 25,
         26, 26, 26, 27, 27, 27, 28, 28, 28, 29, 29, 29, 30, 30, 30},
    };
    return gear >= 1 && gear <= MaxGears ? dice[gear] : std::vector<int>{};
}

ClassBuilder::ClassBuilder()
{
    class_.ClassName = "Test Class";
    class_.CarShape = {box(BodyColorCode, -0.75f, -0.3f, 0.85f, 0.3f), box(WingColorCode, 0.8f, -0.55f, 0.95f, 0.55f),
                       box(0, 0.35f, -0.75f, 0.65f, -0.35f), box(0, 0.35f, 0.35f, 0.65f, 0.75f)};
    for (int i = 0; i < HazardShapeCount; ++i)
        class_.HazardShape[i] = box(i < 3 ? BodyColorCode : 0x202020, -0.3f, -0.3f, 0.3f, 0.3f);
    class_.NumGears = MaxGears;
    // One slot more than there are gears, again leaving 0 unused.
    class_.GearDice.assign(MaxGears + 1, GearDice{});
    for (int g = 1; g <= MaxGears; ++g) {
        GearDice& die = class_.GearDice[g];
        die.Faces = standardFaces(g);
        // The number of speeds comes from GearFaceCount, not from the faces, and they start at 27
        // and 34.
        for (int k = 0; k < GearFaceCount[g]; ++k) die.Speeds.push_back(20.0f + 7.0f * static_cast<float>(k + 1));
    }
    wear(1, 6, 3, 3, 3, 3, 3);
    wear(2, 10, 5, 5, 4, 4, 4);
    wear(3, 14, 7, 7, 5, 5, 5);
}

ClassBuilder& ClassBuilder::name(std::string className)
{
    class_.ClassName = std::move(className);
    return *this;
}

ClassBuilder& ClassBuilder::gears(int count)
{
    if (count >= 1 && count <= MaxGears) {
        class_.NumGears = count;
        // Drops the dice above count; asking for more gears again later adds empty dice, not the
        // standard ones.
        class_.GearDice.resize(count + 1);
    }
    return *this;
}

ClassBuilder& ClassBuilder::faces(int gear, std::vector<int> faces)
{
    if (class_.hasGear(gear)) class_.GearDice[gear].Faces = std::move(faces);
    return *this;
}

ClassBuilder& ClassBuilder::wear(int laps, int tires, int brakes, int fuel, int body, int engine, int roadHold)
{
    if (laps < 1 || laps > MaxLaps) return *this;
    Car& t = class_.ClassCar[laps];
    t.Tires = tires;
    t.Brakes = brakes;
    t.Fuel = fuel;
    t.Body = body;
    t.Engine = engine;
    t.RoadHold = roadHold;
    return *this;
}

RaceClass ClassBuilder::build() const
{
    RaceClass built = class_;
    // Runs over all gears, not just those kept, so a removed gear ends up with an empty tip.
    for (int g = 1; g <= MaxGears; ++g) {
        built.GearToolTip[g].clear();
        if (built.hasGear(g)) built.GearToolTip[g] = gearToolTip(g, built.die(g));
    }
    return built;
}

// Copies the counters alone, leaving the car's other fields untouched.
void giveWearPoints(Car& car, const Car& wear)
{
    car.Tires = wear.Tires;
    car.Brakes = wear.Brakes;
    car.Fuel = wear.Fuel;
    car.Body = wear.Body;
    car.Engine = wear.Engine;
    car.RoadHold = wear.RoadHold;
}

} // namespace tvo::test
