#pragma once

#include "game/files/Car.h"
#include "game/files/Hazard.h"

#include <array>
#include <string>
#include <vector>

namespace tvo {

inline constexpr int MaxGears = 6;
inline constexpr int MaxLaps = 3;

// Colour codes of a class polygon that stand for the car's own colours.
inline constexpr int BodyColorCode = 1;
inline constexpr int WingColorCode = 2;

struct ShapeVertex {
    float X = 0;
    float Y = 0;
    bool operator==(const ShapeVertex&) const = default;
};

// One polygon of the class in unit coordinates about the car's centre: X is scaled by
// SpaceHalfLength and Y by SpaceHalfWidth, and the polygon is turned with the space.
struct ShapePoly {
    int Color = 0; // 1 car body colour, 2 wing colour, anything else a literal colour
    std::vector<ShapeVertex> Vtxs;
    bool operator==(const ShapePoly&) const = default;
};

// The die of one gear: faces in file order (first the lowest roll, last the highest) and
// Speeds(k) = speed of a move of k + 1 spaces, the last also for longer moves.
struct GearDice {
    std::vector<int> Faces;
    std::vector<float> Speeds;

    int lowestRoll() const { return Faces.empty() ? 0 : Faces.front(); }
    int highestRoll() const { return Faces.empty() ? 0 : Faces.back(); }
    // Speed of a move of the given number of spaces; 0 for a die without speeds.
    float speedFor(int spaces) const
    {
        if (Speeds.empty()) return 0;
        if (spaces < 1) return Speeds.front();
        return spaces > static_cast<int>(Speeds.size()) ? Speeds.back() : Speeds[spaces - 1];
    }
    bool operator==(const GearDice&) const = default;
};

// Number of faces of each gear's die, index = gear (entry 0 unused).
inline constexpr std::array<int, MaxGears + 1> GearFaceCount{0, 4, 6, 8, 12, 20, 30};

// The race class read from a class file. A loaded class always has 1..6 gears whose dice
// are complete, and wear templates for 1, 2 and 3 laps.
struct RaceClass {
    std::string ClassName;
    std::vector<ShapePoly> CarShape;                    // drawn in index order
    std::array<ShapePoly, HazardShapeCount> HazardShape{};
    int NumGears = 0;
    std::vector<tvo::GearDice> GearDice;                   // 0..NumGears, entry 0 empty
    std::array<Car, MaxLaps + 1> ClassCar{};            // wear templates, index = laps
    // Tool tips of the gear pictures, index = gear; empty above NumGears.
    std::array<std::string, MaxGears + 1> GearToolTip{};

    bool hasGear(int gear) const { return gear >= 1 && gear <= NumGears && gear < static_cast<int>(GearDice.size()); }
    // The die of a gear; an empty die for a gear the class does not have.
    const tvo::GearDice& die(int gear) const
    {
        static const tvo::GearDice none;
        return hasGear(gear) ? GearDice[gear] : none;
    }
    bool operator==(const RaceClass&) const = default;
};

// Tool tip of a gear picture: the ordinal text, the lowest roll, "-", the highest roll
// ("3rd Gear, 4-8"); empty for a gear outside 1..6.
std::string gearToolTip(int gear, const GearDice& die);

} // namespace tvo
