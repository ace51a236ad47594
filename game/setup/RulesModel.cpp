/*
 * Holds the Rules dialog's state and converts it to and from the settings store and the race's
 * rule table. Switches, ranges and distances live in separate zero-based arrays, while the table,
 * the definitions and the enabled flags go by one-based rule position. Check marks and enabled
 * flags are separate: disabling a control keeps its value, but buildTable then writes 0 for it.
 * Whatever changes switches ends in updateRuleControls, which brings the dependent controls into
 * line.
 */
#include "game/setup/RulesModel.h"

#include "game/files/RuleTexts.h"
#include "game/setup/SetupSettings.h"
#include "platform/SettingsStore.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>

namespace tvo {
namespace {

namespace K = RuleKey;

// Positions count from 1: the switches take 1 to 23, the range lists 24 to 31 and the number boxes
// 32 and 33.
constexpr int FirstRange = RulesModel::SwitchCount + 1;
constexpr int FirstDistance = FirstRange + RulesModel::RangeCount;
constexpr int FinishPosition = RuleTable::Count;
constexpr int MaxDistance = 20;
// Switch numbers count from 0, so switch 9 is at rule position 10.
constexpr int TirePitStopsSwitch = 9;
constexpr int FullPitStopsSwitch = 19;
constexpr int FastPitRange = 5;
constexpr int FastPitDefaultIndex = 9;

struct Dependants {
    int sw;
    std::initializer_list<std::string_view> keys;
};

// The controls each switch enables while it is checked.
const std::array<Dependants, 7> dependants{{
    {0, {K::BadStartRoll}},
    {1, {K::FlyingStartRoll, K::FlyingStartMove}},
    {4, {K::EngineDamageGear, K::EngineDamageRoll, K::EngineAllCars}},
    {6, {K::CollisionRoll, K::FrontCollisions}},
    {9, {K::FastPitRoll, K::FullPitStops}},
    {10, {K::SlipstreamGear, K::SlipstreamMove}},
    {18, {K::RoadHoldingRoll}},
}};

// Position must lie in 1..RuleTable::Count; it is not checked here.
const RuleDef& def(int position) { return RuleTable::definitions()[position - 1]; }

// The whole text must be a number that fits an int: "7" reads as 7, while "", "7x", " 7" and "+7"
// give nothing.
std::optional<int> wholeNumber(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// A distance as the number box may hold it: a whole number 0..20.
std::optional<int> distanceValue(std::string_view text)
{
    const auto value = wholeNumber(text);
    return value && *value >= 0 && *value <= MaxDistance ? value : std::nullopt;
}

int rangeSize(int range)
{
    return static_cast<int>(ruleListEntries(def(FirstRange + range).key).size());
}

std::string setting(const SettingsStore& settings, int position)
{
    return settings.GetSetting(GameApplication, RulesSection, std::string(def(position).key),
                               std::string(def(position).defaultSetting));
}

// Needs a definition whose default is a whole number, since the result is dereferenced unchecked.
int defaultNumber(int position) { return *wholeNumber(def(position).defaultSetting); }

} // namespace

// All switches start checked, so the closing loop enables every dependent control except those
// whose definition is always disabled.
RulesModel::RulesModel()
{
    for (int i = 0; i < SwitchCount; ++i) checked_[i] = true;
    for (int r = 0; r < RangeCount; ++r) range_[r] = defaultNumber(FirstRange + r);
    for (int b = 0; b < DistanceCount; ++b) distance_[b] = std::string(def(FirstDistance + b).defaultSetting);
    for (int p = 1; p <= RuleTable::Count; ++p) enabled_[p - 1] = !def(p).alwaysDisabled;
    enable(K::FullPitStops, false);
    enable(K::FastPitRoll, false);
    for (int i = 0; i < SwitchCount; ++i) updateRuleControls(i);
}

void RulesModel::load(const SettingsStore& settings)
{
    for (int i = 0; i < SwitchCount; ++i) {
        const auto value = wholeNumber(setting(settings, i + 1));
        // Only 0 and 1 count; a stored "2" or "abc" leaves the switch checked.
        checked_[i] = value == 0 || value == 1 ? *value == 1 : true;
    }
    for (int r = 0; r < RangeCount; ++r) {
        const auto index = wholeNumber(setting(settings, FirstRange + r));
        range_[r] = index && *index >= 0 && *index < rangeSize(r) ? *index : defaultNumber(FirstRange + r);
    }
    for (int b = 0; b < DistanceCount; ++b) {
        const std::string text = setting(settings, FirstDistance + b);
        distance_[b] = distanceValue(text) ? text : std::string(def(FirstDistance + b).defaultSetting);
    }
    noseOfCar_ = setting(settings, FinishPosition) != "False";
    // Runs after all check marks are in, since one switch can change another: stored as 9 off and
    // 19 on, switch 9 is turned back on when the loop reaches 19.
    for (int i = 0; i < SwitchCount; ++i) updateRuleControls(i);
}

// Values are saved as they stand. A range without a choice goes out as "-1" and a distance may go
// out as "45"; load rejects both and takes the default.
void RulesModel::store(SettingsStore& settings)
{
    for (int b = 0; b < DistanceCount; ++b)
        if (distance_[b].empty()) distance_[b] = std::string(def(FirstDistance + b).defaultSetting);
    const auto save = [&](int position, const std::string& value) {
        settings.SaveSetting(GameApplication, RulesSection, std::string(def(position).key), value);
    };
    for (int i = 0; i < SwitchCount; ++i) save(i + 1, checked_[i] ? "1" : "0");
    for (int r = 0; r < RangeCount; ++r) save(FirstRange + r, std::to_string(range_[r]));
    for (int b = 0; b < DistanceCount; ++b) save(FirstDistance + b, distance_[b]);
    save(FinishPosition, noseOfCar_ ? "True" : "False");
}

bool RulesModel::checked(int sw) const { return sw >= 0 && sw < SwitchCount && checked_[sw]; }

void RulesModel::setSwitch(int sw, bool on)
{
    if (sw < 0 || sw >= SwitchCount) return;
    checked_[sw] = on;
    updateRuleControls(sw);
}

int RulesModel::rangeIndex(int range) const
{
    return range >= 0 && range < RangeCount ? range_[range] : NoChoice;
}

void RulesModel::setRangeIndex(int range, int index)
{
    if (range < 0 || range >= RangeCount) return;
    // An index outside the list is kept as NoChoice rather than clamped.
    range_[range] = index >= 0 && index < rangeSize(range) ? index : NoChoice;
}

const std::string& RulesModel::distance(int box) const
{
    // Gives callers a reference that stays valid even for a box number out of range.
    static const std::string none;
    return box >= 0 && box < DistanceCount ? distance_[box] : none;
}

void RulesModel::setDistance(int box, std::string text)
{
    // The text is not checked here, so it can be half typed; buildTable and load do the checking.
    if (box >= 0 && box < DistanceCount) distance_[box] = std::move(text);
}

bool RulesModel::enabled(int position) const
{
    if (position == FinishPosition) return true;
    return position >= 1 && position < FinishPosition && enabled_[position - 1];
}

bool RulesModel::enabled(std::string_view key) const
{
    const auto position = RuleTable::positionOf(key);
    return position && enabled(*position);
}

void RulesModel::applyRaceLength(int laps)
{
    if (laps == 1) {
        // The check marks stay, but a disabled control counts 0 in the table.
        enable(K::TirePitStops, false);
        enable(K::FullPitStops, false);
        return;
    }
    if (laps != 2 && laps != 3) return;
    enable(K::TirePitStops, true);
    // Checking switch 9 also enables its dependants, the fast pit roll and full pit stops. With
    // two laps the check mark of switch 19 stays as it was.
    setSwitch(TirePitStopsSwitch, true);
    if (laps == 3) {
        enable(K::FullPitStops, true);
        setSwitch(FullPitStopsSwitch, true);
    }
    // Fills a gap only: a roll already chosen is kept. Index 9 becomes 10 in the table.
    if (range_[FastPitRange] == NoChoice) range_[FastPitRange] = FastPitDefaultIndex;
}

RuleTable RulesModel::buildTable() const
{
    RuleTable table;
    for (int i = 0; i < SwitchCount; ++i)
        table.setAt(i + 1, enabled(i + 1) && checked_[i] ? 1 : 0);
    for (int r = 0; r < RangeCount; ++r)
        table.setAt(FirstRange + r, enabled(FirstRange + r) ? range_[r] + 1 : 0);
    for (int b = 0; b < DistanceCount; ++b) {
        const int position = FirstDistance + b;
        // An empty or out-of-range text such as "45" becomes the position's default.
        table.setAt(position, enabled(position) ? distanceValue(distance_[b]).value_or(defaultNumber(position)) : 0);
    }
    table.setAt(FinishPosition, noseOfCar_ ? FinishNoseOfCar : FinishEntireCarValue);
    return table;
}

void RulesModel::showTable(const RuleTable& rules)
{
    for (int i = 0; i < SwitchCount; ++i) checked_[i] = rules.at(i + 1) != 0;
    // The reverse of buildTable: 4 selects index 3, and 0 gives -1, which is NoChoice.
    for (int r = 0; r < RangeCount; ++r) setRangeIndex(r, rules.at(FirstRange + r) - 1);
    for (int b = 0; b < DistanceCount; ++b) distance_[b] = std::to_string(rules.at(FirstDistance + b));
    noseOfCar_ = rules.at(FinishPosition) != 0;
    for (int i = 0; i < SwitchCount; ++i) updateRuleControls(i);
}

void RulesModel::updateRuleControls(int sw)
{
    // Full pit stops need tire pit stops, so checking 19 pulls 9 along. The nested call handles
    // switch 9 and cannot come back here. Unchecking 9 only disables full pit stops and keeps its
    // check mark.
    if (sw == FullPitStopsSwitch && checked_[sw] && !checked_[TirePitStopsSwitch])
        setSwitch(TirePitStopsSwitch, true);
    for (const Dependants& d : dependants)
        if (d.sw == sw)
            for (std::string_view key : d.keys) enable(key, checked_[sw]);
}

void RulesModel::enable(std::string_view key, bool on)
{
    const auto position = RuleTable::positionOf(key);
    // An unknown key is ignored, and a rule that is always disabled cannot be enabled through
    // here.
    if (position && !def(*position).alwaysDisabled) enabled_[*position - 1] = on;
}

} // namespace tvo
