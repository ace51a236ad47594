#include "game/engine/Blocking.h"

#include "game/engine/RaceEngine.h"

namespace tvo {

void Blocking::CheckBlocking(int) {}

} // namespace tvo
