#include "game/engine/MoveExecutor.h"

#include "game/engine/RaceEngine.h"

namespace tvo {

void MoveExecutor::AcceptMove() {}

} // namespace tvo
