#pragma once

#include "game/engine/EngineOptions.h"
#include "game/files/GameOptions.h"

namespace tvo {

// The options the engine reads, taken from the Options dialog's fields; the addresses and
// file names (LocalEMail, CurrentGameFile, AutosaveFile) are left as they are.
void fillEngineOptions(const GameOptions& options, EngineOptions& engine);

} // namespace tvo
