#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace tvo {

// Keys of the race rules, the tags of the Rules dialog's controls.
namespace RuleKey {
inline constexpr std::string_view BadStarts = "BadStarts";
inline constexpr std::string_view FlyingStarts = "FlyingStarts";
inline constexpr std::string_view Overshooting = "Overshooting";
inline constexpr std::string_view Braking = "Braking";
inline constexpr std::string_view EngineDamage = "EngineDamage";
inline constexpr std::string_view EngineAllCars = "EngineAllCars";
inline constexpr std::string_view Collisions = "Collisions";
inline constexpr std::string_view OverRevving = "Over-Revving";
inline constexpr std::string_view Blocking = "Blocking";
inline constexpr std::string_view TirePitStops = "TirePitStops";
inline constexpr std::string_view Slipstreaming = "Slipstreaming";
inline constexpr std::string_view HardTires = "HardTires";
inline constexpr std::string_view SoftTires = "SoftTires";
inline constexpr std::string_view WetTires = "WetTires";
inline constexpr std::string_view Rain = "Rain";
inline constexpr std::string_view ChangeableWeather = "ChangeableWeather";
inline constexpr std::string_view Sunshine = "Sunshine";
inline constexpr std::string_view CarConstruction = "CarConstruction";
inline constexpr std::string_view RoadHolding = "RoadHolding";
inline constexpr std::string_view FullPitStops = "FullPitStops";
inline constexpr std::string_view FrontCollisions = "FrontCollisions";
inline constexpr std::string_view SpecialGearingDice = "SpecialGearingDice";
inline constexpr std::string_view EngineForSpace = "EngineForSpace";
inline constexpr std::string_view BadStartRoll = "BadStartRoll";
inline constexpr std::string_view FlyingStartRoll = "FlyingStartRoll";
inline constexpr std::string_view EngineDamageGear = "EngineDamageGear";
inline constexpr std::string_view EngineDamageRoll = "EngineDamageRoll";
inline constexpr std::string_view CollisionRoll = "CollisionRoll";
inline constexpr std::string_view FastPitRoll = "FastPitRoll";
inline constexpr std::string_view SlipstreamGear = "SlipstreamGear";
inline constexpr std::string_view RoadHoldingRoll = "RoadHoldingRoll";
inline constexpr std::string_view FlyingStartMove = "FlyingStartMove";
inline constexpr std::string_view SlipstreamMove = "SlipstreamMove";
inline constexpr std::string_view FinishNose = "FinishNose";
// Tag of the "Entire Car" option; it defines no rule.
inline constexpr std::string_view FinishEntireCar = "FinishEntireCar";
} // namespace RuleKey

// The Rules dialog's four control arrays, in the order that fixes the rule positions.
enum class RuleControl { Check, Combo, Text, Option };

// One rule: its key, the control that defines it and its defaults.
struct RuleDef {
    std::string_view key;
    RuleControl control;
    int controlIndex;               // index within its control array
    std::string_view defaultSetting; // what a missing Settings\Rules value gives, as stored
    int defaultValue;               // the rule's value for that default control state
    bool alwaysDisabled;            // disabled in the dialog's design and never enabled
};

// Item values of the finish rule.
inline constexpr int FinishNoseOfCar = -1;
inline constexpr int FinishEntireCarValue = 0;

// The rule table of a race: exactly 34 whole numbers in fixed order, each under its key.
// Positions count from 1 as in the game file. Unknown keys and positions read as 0 and
// write nothing.
class RuleTable {
public:
    static constexpr int Count = 34;
    static const std::array<RuleDef, Count>& definitions();
    // Position 1..34 of a key, or none.
    static std::optional<int> positionOf(std::string_view key);

    // Every item 0.
    RuleTable() = default;
    // The values of a race built from an untouched Rules dialog (the switches that are
    // always disabled count 0).
    static RuleTable defaults();

    int value(std::string_view key) const;
    // A switch is on only at 1; any other value a file may hold is off.
    bool isOn(std::string_view key) const { return value(key) == 1; }
    bool set(std::string_view key, int value);

    int at(int position) const;
    bool setAt(int position, int value);
    const std::array<int, Count>& values() const { return values_; }

    bool operator==(const RuleTable&) const = default;

private:
    std::array<int, Count> values_{};
};

} // namespace tvo
