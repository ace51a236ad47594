/*
 * Keeps the face of one driver card and produces the version to display. refresh() copies the
 * car's record into the stored face, with the rules table deciding which wear rows are updated.
 * shown() works on a copy and lays the current turn's gears, drop costs and spent points over it,
 * so a preview disappears as soon as the controls no longer ask for it.
 */
#include "game/view/DriverCard.h"

#include "game/files/ColorShade.h"
#include "game/files/RaceState.h"

#include <algorithm>
#include <string_view>

namespace tvo {

namespace {

constexpr BgrColor White = 0xFFFFFF;
constexpr BgrColor Black = 0x000000;
// Positions 9 to 14 lie over the first row and appear once the car's count reaches them.
constexpr int FirstRowLength = 9;

// When a row of wear symbols is drawn, what it counts and its pictures.
struct RowRule {
    std::array<std::string_view, 3> rules; // the row is drawn when any of these is 1
    int Car::*count;
    int whole;
    int slashed;
    int firstWhole; // position 0
    int firstSlashed;
};

using namespace CardPicture;
// Indexed by WearRow, so the entries must stay in that enum's order. The last two pictures are for
// position 0, which has its own symbol in some rows: a spinout for tires, an explosion for body.
const std::array<RowRule, WearRowCount> rowRules{{
    {{RuleKey::Overshooting, RuleKey::Blocking}, &Car::Tires, Tire, SlashedTire, Spinout, SlashedSpinout},
    {{RuleKey::Braking, RuleKey::OverRevving, RuleKey::Blocking}, &Car::Brakes, Brake, SlashedBrake, Brake,
     SlashedBrake},
    {{RuleKey::OverRevving}, &Car::Fuel, Fuel, SlashedFuel, Fuel, SlashedFuel},
    {{RuleKey::Collisions, RuleKey::Blocking}, &Car::Body, Body, SlashedBody, Explosion, SlashedExplosion},
    {{RuleKey::EngineDamage, RuleKey::Blocking}, &Car::Engine, Engine, SlashedEngine, Explosion, SlashedExplosion},
    {{RuleKey::RoadHolding}, &Car::RoadHold, RoadHolding, SlashedRoadHolding, Explosion, SlashedExplosion},
}};

// Rows with fewer than three rules leave empty keys in their array, and these are skipped before
// the table is asked.
bool ruleIsOne(const RuleTable& rules, std::string_view key) { return !key.empty() && rules.value(key) == 1; }

bool rowIsDrawn(const RuleTable& rules, const RowRule& rule)
{
    return std::ranges::any_of(rule.rules, [&rules](std::string_view key) { return ruleIsOne(rules, key); });
}

BgrColor textColorOn(BgrColor colour) { return isLightColor(static_cast<int>(colour)) ? Black : White; }

WearSymbol* symbolAt(DriverCardFace& face, WearRow row, int position)
{
    if (position < 0 || position >= DriverCardPoints)
        return nullptr;
    return &face.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(position)];
}

// Shows the point struck through without changing whether it is seen.
void strike(DriverCardFace& face, WearRow row, int position)
{
    WearSymbol* symbol = symbolAt(face, row, position);
    if (!symbol)
        return;
    const RowRule& rule = rowRules[static_cast<std::size_t>(row)];
    symbol->picture = position == 0 ? rule.firstSlashed : rule.slashed;
    symbol->spent = true;
}

// Strikes one point per kind, at the position equal to the snapshot's count: with a count of 5,
// positions 0 to 4 stay as they are and 5 is struck. A count outside the row strikes nothing.
void strikePreview(DriverCardFace& face, const DropCost& cost, const Snapshot& snap)
{
    if (cost.Fuel)
        strike(face, WearRow::Fuel, snap.Fuel);
    if (cost.Brakes)
        strike(face, WearRow::Brakes, snap.Brakes);
    if (cost.Engine)
        strike(face, WearRow::Engine, snap.Engine);
}

void strikeSpentInMove(DriverCardFace& face, const RaceState& race, const TurnControls& controls, const Car& car)
{
    // Brakes are struck in each step whose text begins with MOVE, tires only in the exact step
    // MOVE WAIT.
    const std::string& step = race.GameLog.step(race.CurrRound, race.CurrStep);
    if (!step.starts_with("MOVE"))
        return;
    for (int i = 0; i < DriverCardPoints; ++i)
        if (controls.BrakeSpent[static_cast<std::size_t>(i)])
            strike(face, WearRow::Brakes, i);
    if (step != "MOVE WAIT")
        return;
    // The points between the snapshot's count and the car's count: 3 and 5 strike positions 3 and
    // 4. If the car has no more than the snapshot, nothing is struck.
    for (int i = std::max(0, race.Snapshot.Tires); i < car.Tires; ++i)
        strike(face, WearRow::Tires, i);
}

} // namespace

void DriverCard::refresh(const RaceState& race, int carNumber)
{
    const Car* car = race.car(carNumber);
    if (!car)
        return;
    face_.car = carNumber;
    face_.teamName = car->TeamName;
    face_.driverName = car->DriverName;
    face_.teamColor = static_cast<BgrColor>(car->Color[0]);
    face_.driverColor = static_cast<BgrColor>(car->Color[1]);
    face_.teamTextColor = textColorOn(face_.teamColor);
    face_.driverTextColor = textColorOn(face_.driverColor);
    // In round 0 only the names and colours are updated; tire type, wear rows and stop lights keep
    // what they held.
    if (race.CurrRound == 0)
        return;
    // Index 0 stays unused, and a type outside 1 to 3 clears all three marks.
    for (int i = 1; i <= TireTypeCount; ++i)
        face_.tireType[static_cast<std::size_t>(i)] = car->TireType == i;
    face_.repairShown = race.Rules.value(RuleKey::FullPitStops) == 1;
    refreshWearRows(race, carNumber);
    if (race.Rules.value(RuleKey::Overshooting) == 1)
        for (int i = 0; i < StopLightCount; ++i)
            face_.stops[static_cast<std::size_t>(i)] = {true, i < car->Stops};
}

// The car must exist, since the lookup is dereferenced unchecked; refresh() has tested it.
void DriverCard::refreshWearRows(const RaceState& race, int carNumber)
{
    const Car& car = *race.car(carNumber);
    const int laps = race.Game.Laps;
    // The class's car for this race length gives the full number of points per row. Lap counts
    // outside the table use its nearest end.
    const Car& wear = race.RaceClass.ClassCar[static_cast<std::size_t>(std::clamp(laps, 0, MaxLaps))];
    for (int row = 0; row < WearRowCount; ++row) {
        const RowRule& rule = rowRules[static_cast<std::size_t>(row)];
        if (rowIsDrawn(race.Rules, rule))
            refreshRow(static_cast<WearRow>(row), wear.*rule.count, car.*rule.count);
    }
}

// With a template of 12 and a count of 10, positions 0 to 9 are whole, 10 and 11 slashed, and
// those from 12 up hidden. Position 10 is made visible because the count reaches it, while 11
// appears only if an earlier refresh showed it. Visibility is never cleared below the template, so
// a symbol stays on the card, slashed, when its point is lost.
void DriverCard::refreshRow(WearRow row, int templateCount, int count)
{
    const RowRule& rule = rowRules[static_cast<std::size_t>(row)];
    for (int i = 0; i < DriverCardPoints; ++i) {
        WearSymbol& symbol = *symbolAt(face_, row, i);
        if (i >= templateCount) {
            symbol.visible = false;
            continue;
        }
        if (i < FirstRowLength || count >= i)
            symbol.visible = true;
        const bool whole = i < count;
        symbol.picture = i == 0 ? (whole ? rule.firstWhole : rule.firstSlashed) : (whole ? rule.whole : rule.slashed);
        symbol.spent = !whole;
    }
}

DriverCardFace DriverCard::shown(const RaceState& race, const TurnControls& controls) const
{
    DriverCardFace face = face_;
    // Gear 3 shows icon 3 when allowed and 9 when not. refresh() never writes the icons, so before
    // round 1 all keep their greyed defaults.
    if (race.CurrRound >= 1)
        for (int g = 1; g <= MaxGears; ++g)
            face.gearIcon[static_cast<std::size_t>(g)] = controls.GearAllowed[static_cast<std::size_t>(g)] ? g : g + 6;
    for (int g = 1; g <= MaxGears; ++g)
        face.gearFramed[static_cast<std::size_t>(g)] = controls.HighlightedGear == g;
    const Car* car = race.car(face.car);
    // Drop costs and spent points belong to the turn in progress, so the card of any other car is
    // returned without them.
    if (!car || face.car != race.CurrCar || race.CurrRound == 0)
        return face;
    strikePreview(face, controls.DropPreview, race.Snapshot);
    strikeSpentInMove(face, race, controls, *car);
    return face;
}

} // namespace tvo
