/*
 * Holds the fixed wording of the rules' controls and answers lookups on it by rule key. A key
 * leads to one record of the texts table, and that record's list kind leads to one of three entry
 * arrays, so a rule value becomes text in two steps. Results are pointers and views into constant
 * static tables: nothing is allocated, there is no order of calls, and callers may keep what they
 * get. An unknown key never fails; it gives null, an empty text or an empty list.
 */
#include "game/files/RuleTexts.h"

#include <algorithm>
#include <array>

namespace tvo {
namespace {

namespace K = RuleKey;
using L = RuleList;

// Captions and tool tips of the rules' controls, in rule order, then the "Entire Car"
// option. The texts stand as players know them, misspellings included.
constexpr std::array<RuleText, 35> texts{{
    {K::BadStarts, "Bad Starts", "Possible Bad Starts", L::None},
    {K::FlyingStarts, "Flying Starts", "Possible Flying Starts", L::None},
    {K::Overshooting, "Overshooting Corners", "Overshooting Corners (Tire Wear)", L::None},
    {K::Braking, "Braking", "Braking (Brake Wear)", L::None},
    {K::EngineDamage, "Engine Damage", "Possible Engine Damage (Engine Wear)", L::None},
    {K::EngineAllCars, "All Cars Possible", "Possible Engine Damage for all cars", L::None},
    {K::Collisions, "Collisions", "Possibile Rear and Side Collisions (Body Wear)", L::None},
    {K::OverRevving, "Over-Revving", "Over-Revving (Skipping Gears) (Fuel, Brake, Engine Wear)", L::None},
    {K::Blocking, "Blocking", "Blocking (Brake, Tire Wear)", L::None},
    {K::TirePitStops, "Tire Pit Stops", "Basic Pit Stops (Refresh Tire Wear)", L::None},
    {K::Slipstreaming, "Slipstreaming", "Possible Slipstreaming", L::None},
    {K::HardTires, "Hard Tires", "Drivers can use Hard Tires", L::None},
    {K::SoftTires, "Soft Tires", "Drivers can use Soft Tires", L::None},
    {K::WetTires, "Wet Tires", "Drivers can use Wet Tires", L::None},
    {K::Rain, "Rain", "Possible Rain", L::None},
    {K::ChangeableWeather, "Changeable Weather", "Possible changes in Weather", L::None},
    {K::Sunshine, "Sunshine", "Possible Sunshine", L::None},
    {K::CarConstruction, "Car Construction", "Driver's construct their cars", L::None},
    {K::RoadHolding, "Road Holding", "Possible road hazards (Road Holding Wear)", L::None},
    {K::FullPitStops, "Full Pit Stops", "Full Pit Stops (Repair Points)", L::None},
    {K::FrontCollisions, "Front Collisions", "Possible Front Collisions (Body Wear)", L::None},
    {K::SpecialGearingDice, "Special Gearing Dice", "Drivers can choose to use specially-geared dice", L::None},
    {K::EngineForSpace, "Use 1 engine point for 1 extra space (1 per round)", "", L::None},
    {K::BadStartRoll, "", "Set the range for Bad Start rolls", L::RollAndLower},
    {K::FlyingStartRoll, "", "Set the range for Flying Start rolls", L::RollAndHigher},
    {K::EngineDamageGear, "", "Set the minimum gear where Engine Damage may occur", L::FromGear},
    {K::EngineDamageRoll, "", "Set the range for Engine Damage rolls", L::RollAndLower},
    {K::CollisionRoll, "", "Set the range for Collision rolls", L::RollAndLower},
    {K::FastPitRoll, "", "", L::RollAndLower},
    {K::SlipstreamGear, "", "Set the minimum gear for Slipstreaming", L::FromGear},
    {K::RoadHoldingRoll, "", "Set the range for Road Holding Damage rolls", L::RollAndLower},
    {K::FlyingStartMove, "", "Set the number of spaces a Flying Start adds to the move", L::None},
    {K::SlipstreamMove, "", "Set the number of spaces a Slipstream adds to the move", L::None},
    {K::FinishNose, "Nose of Car", "Race complete when front of car crosses the finish line", L::None},
    {K::FinishEntireCar, "Entire Car", "Race complete when entire car crosses the finish line", L::None},
}};

// Rolls of the value and lower on the twenty-sided die; the last entry is every roll.
constexpr std::array<std::string_view, 20> rollAndLower{
    "1",
    "2 (and lower)",
    "3 (and lower)",
    "4 (and lower)",
    "5 (and lower)",
    "6 (and lower)",
    "7 (and lower)",
    "8 (and lower)",
    "9 (and lower)",
    "10 (and lower)",
    "11 (and lower)",
    "12 (and lower)",
    "13 (and lower)",
    "14 (and lower)",
    "15 (and lower)",
    "16 (and lower)",
    "17 (and lower)",
    "18 (and lower)",
    "19 (and lower)",
    "Automatic",
};

// Rolls of the value and higher; the first entry is every roll.
constexpr std::array<std::string_view, 20> rollAndHigher{
    "Automatic",
    "2 (and higher)",
    "3 (and higher)",
    "4 (and higher)",
    "5 (and higher)",
    "6 (and higher)",
    "7 (and higher)",
    "8 (and higher)",
    "9 (and higher)",
    "10 (and higher)",
    "11 (and higher)",
    "12 (and higher)",
    "13 (and higher)",
    "14 (and higher)",
    "15 (and higher)",
    "16 (and higher)",
    "17 (and higher)",
    "18 (and higher)",
    "19 (and higher)",
    "20",
};

// The lowest gear a rule applies to.
constexpr std::array<std::string_view, 6> fromGear{
    "All Gears",
    "2nd Gear +",
    "3rd Gear +",
    "4th Gear +",
    "5th Gear +",
    "6th Gear",
};

} // namespace

// Linear search with an exact, case-sensitive comparison of the whole key. If two records had the
// same key, the earlier one would win.
const RuleText* ruleText(std::string_view key)
{
    const auto* found = std::find_if(texts.begin(), texts.end(), [key](const RuleText& t) { return t.key == key; });
    // The end position is turned into null here, so callers test the pointer and never see the
    // table's bounds.
    return found == texts.end() ? nullptr : found;
}

// An empty result has two meanings: the key is unknown, or the control has no caption, as with the
// roll lists. Call ruleText to tell them apart.
std::string_view ruleCaption(std::string_view key)
{
    const RuleText* text = ruleText(key);
    return text ? text->caption : std::string_view{};
}

// FastPitRoll is a known key whose tool tip and caption are both empty, so an empty text here
// doesn't prove that the key is wrong.
std::string_view ruleToolTip(std::string_view key)
{
    const RuleText* text = ruleText(key);
    return text ? text->toolTip : std::string_view{};
}

// The returned span views a static array and carries its length: 20 entries for the two roll
// lists, 6 for the gears.
std::span<const std::string_view> ruleListEntries(RuleList list)
{
    switch (list) {
    case RuleList::RollAndLower: return rollAndLower;
    case RuleList::RollAndHigher: return rollAndHigher;
    case RuleList::FromGear: return fromGear;
    // Check boxes, number boxes and finish options leave the switch here and get the empty span
    // below.
    case RuleList::None: break;
    }
    return {};
}

// Goes from key to record to list kind and leaves the choice of array to the overload above, so
// both overloads agree on the entries.
std::span<const std::string_view> ruleListEntries(std::string_view key)
{
    const RuleText* text = ruleText(key);
    return text ? ruleListEntries(text->list) : std::span<const std::string_view>{};
}

// Values count from 1 while the array counts from 0. For BadStartRoll, value 3 reads entry 2, "3
// (and lower)", and 20 reads entry 19, "Automatic". For FlyingStartRoll the ends are reversed: 1
// gives "Automatic" and 20 gives "20".
std::string_view ruleListText(std::string_view key, int value)
{
    const auto entries = ruleListEntries(key);
    // This test must come before the index below. It also covers keys without a list: their size
    // is 0, so every value from 1 up is too large. For a gear list, 6 passes and 7 gives an empty
    // text.
    if (value < 1 || value > static_cast<int>(entries.size()))
        return {};
    return entries[static_cast<std::size_t>(value - 1)];
}

} // namespace tvo
