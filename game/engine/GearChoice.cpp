/*
 * Works out which gears a car may take and what a drop would cost, and keeps the turn controls and
 * the die image in step with that. Showing a car refills its allowed gears first and then frames a
 * gear; picking one checks that same stored list, books the cost on the snapshot and frames the
 * new gear. DieFrameVisible decides whether framing is only a picture or also the choice of this
 * turn, so it has to be set before HighlightGear is called. The car's own gear and points stay
 * untouched here.
 */
#include "game/engine/GearChoice.h"

#include "game/engine/EngineOptions.h"
#include "game/engine/RaceEngine.h"
#include "game/engine/ShellPort.h"
#include "game/engine/StepText.h"
#include "game/engine/TrackViewPort.h"
#include "platform/AsciiCase.h"
#include "track/LocationCode.h"

#include <algorithm>

namespace tvo {

std::array<bool, 7> allowedGears(const Car& car, const RuleTable& rules, int numGears, bool inGarageLane)
{
    std::array<bool, 7> allowed{};
    const int gear = car.Gear;
    // Example with over-revving in gear 5, one fuel point, no brake points and six gears: the
    // range is 1 to 6, gear 3 passes on fuel, gears 2 and 1 fail on brakes, so 3 to 6 remain. Each
    // deeper drop adds to the conditions before it.
    const int lowest = gear - (rules.isOn(RuleKey::OverRevving) ? 4 : 1);
    for (int i = 1; i <= MaxGears; ++i) {
        const int drop = gear - i;
        bool ok = i >= lowest && i <= gear + 1 && i <= numGears;
        if (drop >= 2)
            ok = ok && car.Fuel >= 1;
        if (drop >= 3)
            ok = ok && car.Brakes >= 1;
        if (drop >= 4)
            ok = ok && car.Engine >= 1;
        if (inGarageLane)
            ok = ok && i <= 4;
        allowed[static_cast<std::size_t>(i)] = ok;
    }
    return allowed;
}

DropCost dropCost(int from, int to, int fuel, int brakes, int engine)
{
    const int drop = from - to;
    // Drops outside two to four gears cost nothing. From 5 to 2 with fuel but no brakes left gives
    // fuel alone.
    if (drop < 2 || drop > 4)
        return {};
    return {fuel > 0, drop >= 3 && brakes > 0, drop >= 4 && engine > 0};
}

bool GearChoice::waitsForTwentySidedRoll() const
{
    static constexpr std::string_view waits[] = {"ROLL STRT WAIT", "ROLL POSN WAIT", "ROLL CLSN WAIT",
                                                 "ROLL ENGN WAIT", "ROLL ROAD WAIT", "ROLL PITS WAIT"};
    const std::string& current = engine_.currentStep();
    return std::ranges::find(waits, current) != std::end(waits);
}

void GearChoice::ShowCar(int carNumber)
{
    const RaceState& race = engine_.race();
    const EngineOptions& options = engine_.services().options;
    TurnControls& controls = engine_.controls();
    const Car* car = race.car(carNumber);
    if (!car)
        return;
    controls.ShownCar = carNumber;
    updateGears(carNumber);

    const Car* current = race.car(race.CurrCar);
    // In an e-mail game the current car's address must also match the local player's; other game
    // types need only the current car.
    const bool mayAct = carNumber == race.CurrCar &&
                        (race.Game.Type != GameType::EMail ||
                         (current && equalsIgnoringCase(options.LocalEMail, current->EMail)));
    if (mayAct) {
        controls.DieFrameVisible = true;
        engine_.services().shell.SetDriverCommentEnabled(true);
        // The snapshot's gear keeps a choice already made this turn when the player comes back
        // from looking at another car.
        HighlightGear(race.Snapshot.Gear);
        // A wait for a roll keeps the label as the wait left it. While a move is plotted
        // the label holds the spaces still to move: it shows again, so that the die cannot
        // be rolled over it after another car was shown.
        const std::string& current = engine_.currentStep();
        if (!step::endsWithWait(current) || current == "MOVE WAIT")
            controls.DieLabelVisible = true;
    } else {
        controls.DieLabelVisible = false;
        // Hidden before the gear is framed, so that HighlightGear stops early and another car's
        // gear can't replace the choice in the snapshot.
        controls.DieFrameVisible = false;
        HighlightGear(car->Gear);
        engine_.services().shell.SetDriverCommentEnabled(false);
    }
    engine_.services().view.ShowCar(carNumber);
    if (options.AutoCenterChk)
        engine_.services().view.CenterOnCar(carNumber);
}

void GearChoice::RefreshDriverCard(int carNumber)
{
    if (!engine_.race().car(carNumber))
        return;
    engine_.controls().ShownCar = carNumber;
    updateGears(carNumber);
    engine_.services().view.RefreshDriverCard(carNumber);
}

void GearChoice::updateGears(int carNumber)
{
    const RaceState& race = engine_.race();
    TurnControls& controls = engine_.controls();
    const Car* car = race.car(carNumber);
    if (!car || race.CurrRound == 0)
        return;
    // The card shows every point whole again.
    controls.DropPreview = {};
    // The gears of a move being plotted stay as they were.
    if (engine_.currentStep() == "MOVE WAIT")
        return;
    controls.GearAllowed = allowedGears(*car, race.Rules, race.RaceClass.NumGears,
                                        laneOf(car->Location) == race.GarageLane);
}

void GearChoice::HighlightGear(int gear)
{
    TurnControls& controls = engine_.controls();
    controls.HighlightedGear = gear >= 1 && gear <= MaxGears ? gear : 0;
    if (!controls.DieFrameVisible)
        return;
    // A wait for the twenty-sided die overrides the die but not the gear, which is still stored
    // below.
    engine_.dice().SelectDie(waitsForTwentySidedRoll() ? 0 : gear);
    engine_.race().Snapshot.Gear = gear;
}

void GearChoice::SelectGear(int gear)
{
    const RaceState& race = engine_.race();
    const TurnControls& controls = engine_.controls();
    if (gear < 1 || gear > MaxGears)
        return;
    if (engine_.currentStep() != "ROLL GEAR WAIT" || race.CurrRound < 2 || !controls.DieFrameVisible)
        return;
    if (!controls.GearAllowed[static_cast<std::size_t>(gear)])
        return;
    previewDropCost(gear);
    HighlightGear(gear);
}

void GearChoice::previewDropCost(int gear)
{
    RaceState& race = engine_.race();
    const Car* car = race.car(race.CurrCar);
    if (!car)
        return;
    // Only the last choice's cost is shown: start again from the car's own points.
    Snapshot& snap = race.Snapshot;
    snap.Fuel = car->Fuel;
    snap.Brakes = car->Brakes;
    snap.Engine = car->Engine;
    // The drop is measured from the car's own gear, not from the last pick, so trying several
    // gears in turn doesn't add up their costs.
    const DropCost cost = dropCost(car->Gear, gear, snap.Fuel, snap.Brakes, snap.Engine);
    snap.Fuel -= cost.Fuel ? 1 : 0;
    snap.Brakes -= cost.Brakes ? 1 : 0;
    snap.Engine -= cost.Engine ? 1 : 0;
    engine_.controls().DropPreview = cost;
}

} // namespace tvo
