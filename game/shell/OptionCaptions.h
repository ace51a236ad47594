#pragma once

#include "game/files/GameOptions.h"

#include <array>
#include <string_view>

namespace tvo {

// The captions of the Options dialog's standings boxes; each is also the box's settings key.
// The game-log boxes' captions are GameLogEntryCaptions.
extern const std::array<std::string_view, CurrStandOptionCount> CurrStandOptionCaptions;

} // namespace tvo
