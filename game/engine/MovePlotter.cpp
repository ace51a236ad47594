#include "game/engine/MovePlotter.h"

#include "game/engine/RaceEngine.h"

namespace tvo {

void MovePlotter::ShowMoveOptions(int, unsigned, int) {}

void MovePlotter::AddMoveSpace(int) {}

void MovePlotter::ValidateMoveSpace() {}

void MovePlotter::UseBrakePoint(int) {}

void MovePlotter::StepBack() {}

void MovePlotter::ResetMove() {}

void MovePlotter::RemainingMoveChanged() {}

} // namespace tvo
