#pragma once

#include "game/files/GameLogRow.h"

#include <span>
#include <string_view>

namespace tvo {

// Which of the two overtaking sets applies: drivers of one team get their own phrases.
enum class OvertakeSet { Rivals, TeamMates };

// The constant phrase set of a commentary kind, in index order. Each phrase is a template
// in which "[car]" stands for the driver the event is about and "[other]" for the second
// driver. Kinds without phrases give an empty set; `set` matters only for overtakes.
std::span<const std::string_view> commentaryPhrases(CommentaryKind kind, OvertakeSet set = OvertakeSet::Rivals);

} // namespace tvo
