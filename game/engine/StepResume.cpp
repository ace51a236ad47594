#include "game/engine/StepResume.h"

#include "game/engine/RaceEngine.h"
#include "game/engine/StepText.h"

namespace tvo {

namespace {

bool isRollResult(const std::string& text)
{
    return step::verb(text) == "ROLL" && !step::endsWithWait(text) && !step::endsWithAuto(text) &&
           step::lastNumber(text).has_value();
}

} // namespace

std::optional<RollTimer> pauseOfRollResult(const std::string& text, const RuleTable& rules)
{
    if (!isRollResult(text))
        return std::nullopt;
    const int roll = *step::lastNumber(text);
    const std::string_view op = step::operand(text);
    if (op == "POSN")
        return RollTimer::GridRollTmr;
    if (op == "STRT") {
        if (rules.isOn(RuleKey::BadStarts) && roll <= rules.value(RuleKey::BadStartRoll))
            return RollTimer::BadStartTmr;
        if (rules.isOn(RuleKey::FlyingStarts) && roll >= rules.value(RuleKey::FlyingStartRoll))
            return RollTimer::GoodStartTmr;
        return RollTimer::NormalStartTmr;
    }
    if (op == "CLSN")
        return RollTimer::CollisionRollTmr;
    if (op == "ENGN")
        return RollTimer::EngineRollTmr;
    if (op == "PITS")
        return roll <= rules.value(RuleKey::FastPitRoll) ? RollTimer::GoodPitTmr : RollTimer::BadPitTmr;
    return std::nullopt;
}

std::optional<std::string> lastRollResult(const std::vector<std::string>& steps, int from)
{
    for (int i = std::min(from, static_cast<int>(steps.size()) - 1); i >= 0; --i) {
        const std::string& text = steps[static_cast<std::size_t>(i)];
        if (isRollResult(text))
            return text;
        // A new turn or round began after that roll: its pause is over.
        if (step::verb(text) == "DRVR" || step::verb(text) == "ROUN")
            return std::nullopt;
    }
    return std::nullopt;
}

void ResumeLastStep(RaceEngine& engine)
{
    RaceState& race = engine.race();
    std::string last = engine.currentStep();
    const std::string_view verb = step::verb(last);
    const bool afterRoll = isRollResult(last) || verb == "WEAR" || verb == "STAT" || verb == "SHFT" ||
                           (verb == "MOVE" && !step::endsWithWait(last));
    if (afterRoll) {
        const auto roll = lastRollResult(race.GameLog.steps(race.CurrRound), race.CurrStep);
        if (roll) {
            const auto pause = pauseOfRollResult(*roll, race.Rules);
            if (pause) {
                // The die shows the roll again; the pit exit also reads it from there.
                engine.setRemainingMove(*step::lastNumber(*roll));
                engine.controls().DieLabelVisible = true;
                engine.rollTimers().start(*pause);
                return;
            }
        }
        // No roll of this turn is pending: the car ahead of a blocked car took its damage,
        // and the collision pause moves the turn on as after a collision roll. A completed
        // step is never executed again.
        if (last == "WEAR BODY") {
            engine.controls().DieLabelVisible = true;
            engine.rollTimers().start(RollTimer::CollisionRollTmr);
        }
        return;
    }
    // A finished race shows its results again; its step list stays as it was saved.
    if (last == "SHOW RSLT") {
        engine.steps().replay(last);
        return;
    }
    engine.DoGameStep(last);
}

} // namespace tvo
