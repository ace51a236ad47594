#pragma once

#include "game/engine/RollTimers.h"

#include <optional>
#include <string>
#include <vector>

namespace tvo {

class RaceEngine;
class RuleTable;

// Continues a game that was just read from a file. A pending step ("... WAIT") or a
// computer roll ("... AUTO") is executed again, so the right player is asked anew. After a
// roll result, or the wear, status, shift and move steps that follow one, the pause of
// that roll is started again instead: executing a completed step a second time would
// spend a wear point or file a car twice. A finished race shows its results again without
// recording them a second time. Such a step is never executed again, also when
// no roll of the turn is pending (the damage of the car ahead of a blocked car).
void ResumeLastStep(RaceEngine& engine);

// The pause that a roll result starts ("ROLL STRT 12" gives the start timer of that roll);
// none for a text that is no roll result or whose roll has no pause.
std::optional<RollTimer> pauseOfRollResult(const std::string& text, const RuleTable& rules);

// The last roll result of a step list, searching back from index `from`.
std::optional<std::string> lastRollResult(const std::vector<std::string>& steps, int from);

} // namespace tvo
