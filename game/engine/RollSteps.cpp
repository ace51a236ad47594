/*
 * Carries out the steps that concern a die roll, each in one of three forms told apart by how the
 * text ends. A wait selects the die and logs who has to roll, an auto step announces a roll by the
 * computer, and a text ending in a number applies that result. Several results then start a roll
 * timer, which leads on to OnRollTimer of the engine; startOutcome and pitOutcome choose theirs by
 * comparing the roll with the rule table.
 */
#include "game/engine/RollSteps.h"

#include "game/engine/RaceEngine.h"
#include "game/engine/StepText.h"

namespace tvo {

using Type = GameLogEntryType;
using Icon = GameLogIcon;

bool RollSteps::execute(std::string& text)
{
    // The operand picks the kind of roll within each form. A text with none of the three endings
    // changes nothing, yet still returns true.
    const std::string_view op = step::operand(text);
    if (step::endsWithWait(text))
        executeWait(op);
    else if (step::endsWithAuto(text))
        executeAuto(op);
    else if (const auto roll = step::lastNumber(text))
        executeResult(op, *roll);
    return true;
}

void RollSteps::waitLine(std::string_view ending)
{
    engine_.log().line(10, "Waiting for " + engine_.log().name(engine_.race().CurrCar) + std::string(ending),
                       Type::AlwaysShown, Icon::Waiting, GameLogColor::Black);
}

void RollSteps::executeWait(std::string_view op)
{
    RaceState& race = engine_.race();
    Dice& dice = engine_.dice();
    TurnControls& controls = engine_.controls();
    // Issued as a step of its own before the die is selected, so it is complete when the waiting
    // line is logged.
    if (op == "PITS")
        engine_.issue("SHFT 4");
    const bool known = op == "POSN" || op == "STRT" || op == "GEAR" || op == "CLSN" || op == "ENGN" ||
                       op == "ROAD" || op == "PITS";
    if (!known)
        return;
    if (op == "GEAR") {
        Car* car = race.currentCar();
        // A car in gear 0, as a spin-out leaves it, goes back to racing and rolls the die of gear
        // 1. Otherwise the die number is the car's gear; die 0 serves the rolls that are not for
        // movement.
        if (car && car->Gear == 0) {
            car->Status = CarStatus::Racing;
            engine_.gears().HighlightGear(1);
            dice.SelectDie(1);
        } else {
            dice.SelectDie(car ? car->Gear : 1);
        }
    } else {
        dice.SelectDie(0);
    }
    // Every wait takes the last result off the die, so the roll it asks for can be made
    // (a mover rolling again after its body point was spent included).
    controls.DieLabelVisible = false;

    if (op == "POSN")
        waitLine(" to roll for grid position");
    else if (op == "STRT")
        waitLine(" to roll start");
    else if (op == "GEAR")
        waitLine(race.CurrRound <= 1 ? " to roll for movement" : " to shift or roll for movement");
    else if (op == "CLSN")
        waitLine(" to roll for possible collision");
    else if (op == "ENGN")
        waitLine(" to roll for possible engine damage");
    else if (op == "ROAD")
        waitLine(" to roll for possible road holding damage");
    else
        waitLine(" to roll for pit stop speed");
}

void RollSteps::executeAuto(std::string_view op)
{
    // Only these two rolls have an automatic form; other operands leave the die and its display
    // untouched.
    if (op != "CLSN" && op != "ENGN")
        return;
    TurnControls& controls = engine_.controls();
    engine_.dice().SelectDie(0);
    controls.DieFrameVisible = true;
    controls.DieLabelVisible = false;
    const bool collision = op == "CLSN";
    engine_.log().line(10,
                       "Computer auto-roll for " + engine_.log().name(engine_.race().CurrCar) +
                           (collision ? " for possible collision" : " for possible engine damage"),
                       collision ? Type::CollisionRoll : Type::EngineDamageRoll, Icon::ComputerRoll,
                       GameLogColor::Black);
}

void RollSteps::executeResult(std::string_view op, int roll)
{
    RaceState& race = engine_.race();
    const std::string rolled = engine_.log().name(race.CurrCar) + " rolled " + std::to_string(roll);
    const auto resultLine = [&](std::string_view ending, Type type, Icon icon) {
        engine_.log().line(15, rolled + std::string(ending), type, icon, GameLogColor::Black);
    };
    Car* car = race.currentCar();
    if (op == "POSN") {
        // For the grid, Location takes the bare roll, not a code built from lane and space.
        resultLine(" for grid position", Type::AlwaysShown, Icon::RollResult);
        if (car)
            car->Location = roll;
        engine_.rollTimers().start(RollTimer::GridRollTmr);
    } else if (op == "STRT") {
        resultLine(" for start", Type::StartRoll, Icon::RollResult);
        startOutcome(roll);
    } else if (op == "GEAR") {
        // This is the full length of the move: ResetMove returns to it, and RemainingMoveChanged
        // compares with it to tell whether anything is plotted.
        race.Snapshot.Move = roll;
        resultLine(" for movement", Type::MovementRoll, gearDieIcon(car ? car->Gear : 0));
    } else if (op == "CLSN") {
        resultLine(" for possible collision", Type::CollisionRoll, Icon::RollResult);
    } else if (op == "ENGN") {
        resultLine(" for possible engine damage", Type::EngineDamageRoll, Icon::RollResult);
        // The flag is cleared before the timer starts, so whatever the timer leads to finds this
        // engine roll settled.
        if (car)
            car->EngnFlag = false;
        engine_.rollTimers().start(RollTimer::EngineRollTmr);
    } else if (op == "ROAD") {
        resultLine(" for possible road holding damage", Type::EngineDamageRoll, Icon::RollResult);
    } else if (op == "PITS") {
        resultLine(" for pit stop speed", Type::PitStopRoll, Icon::RollResult);
        pitOutcome(roll);
    }
}

void RollSteps::startOutcome(int roll)
{
    RaceState& race = engine_.race();
    const RuleTable& rules = race.Rules;
    const int car = race.CurrCar;
    // The bad start is tested first and wins if the two ranges overlap. With limits of 2 and 19,
    // rolls up to 2 stall, 19 and above fly, and 3 to 18 start normally; with a rule switched off,
    // its rolls count as normal. A stalled car gets no SHFT step, unlike the other two.
    if (rules.isOn(RuleKey::BadStarts) && roll <= rules.value(RuleKey::BadStartRoll)) {
        engine_.log().commentary(CommentaryKind::Stalled, car);
        if (Car* c = race.car(car))
            c->Status = CarStatus::Stalled;
        engine_.rollTimers().start(RollTimer::BadStartTmr);
    } else if (rules.isOn(RuleKey::FlyingStarts) && roll >= rules.value(RuleKey::FlyingStartRoll)) {
        engine_.log().commentary(CommentaryKind::FlyingStart, car);
        if (Car* c = race.car(car))
            c->Status = CarStatus::FlyingStart;
        engine_.issue("SHFT 1");
        engine_.rollTimers().start(RollTimer::GoodStartTmr);
    } else {
        engine_.log().line(15, engine_.log().name(car) + " gets a normal start", Type::StartResult, Icon::Information,
                           GameLogColor::Black);
        engine_.issue("SHFT 1");
        engine_.rollTimers().start(RollTimer::NormalStartTmr);
    }
}

void RollSteps::pitOutcome(int roll)
{
    RaceState& race = engine_.race();
    // The limit itself still counts as fast: with FastPitRoll 10, a 10 is a quick stop and an 11 a
    // slow one.
    if (roll <= race.Rules.value(RuleKey::FastPitRoll)) {
        engine_.log().commentary(CommentaryKind::QuickPitStop, race.CurrCar);
        engine_.rollTimers().start(RollTimer::GoodPitTmr);
    } else {
        engine_.log().commentary(CommentaryKind::SlowPitStop, race.CurrCar);
        engine_.rollTimers().start(RollTimer::BadPitTmr);
    }
}

} // namespace tvo
