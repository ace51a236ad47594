#pragma once

#include "game/files/RaceState.h"

#include <string>
#include <string_view>

namespace tvo {

// The main window's title: "Torvalo - ", the game file's name when the game has one, the
// track, the round and, from round 2, the leading driver or the winner.
std::string captionText(const RaceState& race, std::string_view currentGameFile, std::string_view trackName);

} // namespace tvo
