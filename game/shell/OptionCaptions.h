#pragma once

#include "game/files/GameOptions.h"

#include <array>
#include <string_view>

namespace tvo {

// The captions of the Options dialog's game-log and standings boxes; each is also the box's
// settings key, so boxes of one caption share one stored value.
extern const std::array<std::string_view, GameLogOptionCount> GameLogOptionCaptions;
extern const std::array<std::string_view, CurrStandOptionCount> CurrStandOptionCaptions;

} // namespace tvo
