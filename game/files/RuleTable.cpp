/*
 * Holds the fixed list of race rules and the lookups on a race's 34 values. The order of the list
 * is the contract: a rule's row gives its position, and the value sits at the same index in the
 * table. Access by key first finds the position and then uses the slot, while access by position
 * goes there directly. Moving a row would make stored positions mean other rules.
 */
#include "game/files/RuleTable.h"

namespace tvo {

namespace {

using C = RuleControl;
namespace K = RuleKey;

// Check boxes 0..22, range lists 0..7, number boxes 0..1, then the "Nose of Car" option.
// Range defaults are stored as list indices; their rule value is the index + 1.
constexpr std::array<RuleDef, RuleTable::Count> rules{{
    {K::BadStarts, C::Check, 0, "1", 1, false},
    {K::FlyingStarts, C::Check, 1, "1", 1, false},
    {K::Overshooting, C::Check, 2, "1", 1, false},
    {K::Braking, C::Check, 3, "1", 1, false},
    {K::EngineDamage, C::Check, 4, "1", 1, false},
    {K::EngineAllCars, C::Check, 5, "1", 1, false},
    {K::Collisions, C::Check, 6, "1", 1, false},
    {K::OverRevving, C::Check, 7, "1", 1, false},
    {K::Blocking, C::Check, 8, "1", 1, false},
    {K::TirePitStops, C::Check, 9, "1", 1, false},
    {K::Slipstreaming, C::Check, 10, "1", 1, false},
    {K::HardTires, C::Check, 11, "1", 0, true},
    {K::SoftTires, C::Check, 12, "1", 0, true},
    {K::WetTires, C::Check, 13, "1", 0, true},
    {K::Rain, C::Check, 14, "1", 0, true},
    {K::ChangeableWeather, C::Check, 15, "1", 0, true},
    {K::Sunshine, C::Check, 16, "1", 0, true},
    {K::CarConstruction, C::Check, 17, "1", 0, true},
    {K::RoadHolding, C::Check, 18, "1", 1, false},
    {K::FullPitStops, C::Check, 19, "1", 1, false},
    {K::FrontCollisions, C::Check, 20, "1", 1, false},
    {K::SpecialGearingDice, C::Check, 21, "1", 0, true},
    {K::EngineForSpace, C::Check, 22, "1", 0, true},
    {K::BadStartRoll, C::Combo, 0, "0", 1, false},
    {K::FlyingStartRoll, C::Combo, 1, "19", 20, false},
    {K::EngineDamageGear, C::Combo, 2, "4", 5, false},
    {K::EngineDamageRoll, C::Combo, 3, "3", 4, false},
    {K::CollisionRoll, C::Combo, 4, "0", 1, false},
    {K::FastPitRoll, C::Combo, 5, "9", 10, false},
    {K::SlipstreamGear, C::Combo, 6, "3", 4, false},
    {K::RoadHoldingRoll, C::Combo, 7, "3", 4, false},
    {K::FlyingStartMove, C::Text, 0, "4", 4, false},
    {K::SlipstreamMove, C::Text, 1, "3", 3, false},
    {K::FinishNose, C::Option, 0, "True", FinishNoseOfCar, false},
}};

// Positions start at 1 and array indices at 0, so callers subtract 1 after this test; 0 and 35
// both fail.
bool validPosition(int position) { return position >= 1 && position <= RuleTable::Count; }

} // namespace

const std::array<RuleDef, RuleTable::Count>& RuleTable::definitions() { return rules; }

// A linear search with exact, case-sensitive matching: "BadStarts" gives 1 and "FinishNose" gives
// 34.
std::optional<int> RuleTable::positionOf(std::string_view key)
{
    for (int i = 0; i < Count; ++i)
        if (rules[i].key == key) return i + 1;
    return std::nullopt;
}

RuleTable RuleTable::defaults()
{
    RuleTable table;
    // Takes the rule value, not the stored setting: the flying start roll becomes 20, although its
    // setting is list index "19".
    for (int i = 0; i < Count; ++i) table.values_[i] = rules[i].defaultValue;
    return table;
}

// A result of 0 does not tell an unknown key from a rule that is 0; use positionOf where that
// matters.
int RuleTable::value(std::string_view key) const
{
    auto position = positionOf(key);
    return position ? values_[*position - 1] : 0;
}

bool RuleTable::set(std::string_view key, int value)
{
    auto position = positionOf(key);
    // The position is read only if the key was found. The value itself is stored without a range
    // check.
    return position && setAt(*position, value);
}

int RuleTable::at(int position) const { return validPosition(position) ? values_[position - 1] : 0; }

bool RuleTable::setAt(int position, int value)
{
    if (!validPosition(position)) return false;
    values_[position - 1] = value;
    return true;
}

} // namespace tvo
