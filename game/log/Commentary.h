#pragma once

#include "game/files/Car.h"
#include "game/files/GameLogRow.h"
#include "platform/Random.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tvo {

// The tone the player chose for the commentary: plain information (always the first
// phrase of a set) or colour comments (a phrase drawn at random).
enum class CommentaryStyle { StandardInfo, Color };

// The names a phrase needs: the driver the event is about and the second car of the
// two-car kinds. Team names only decide between the two overtaking sets.
struct CommentaryNames {
    std::string_view Driver;
    std::string_view Team;
    std::string_view OtherDriver;
    std::string_view OtherTeam;
};

// One announcer phrase for an event. Names go in exactly as stored. With StandardInfo the
// first phrase of the set is taken and nothing is drawn, except for maximum speed and
// bogged down, which always draw. A kind without phrases gives "".
std::string GetCommentary(CommentaryKind kind, const CommentaryNames& names, CommentaryStyle style,
                          Random& random);

// The same for cars of the race by car number: car is the car the event is about,
// otherCar the second car of the two-car kinds (callers pass 0 for the others). Gives ""
// when a car the kind reads is not in Cars.
std::string GetCommentary(CommentaryKind kind, std::span<const Car> Cars, int car, int otherCar,
                          CommentaryStyle style, Random& random);

// Whether a kind names a second car.
bool namesOtherCar(CommentaryKind kind);

// How a commentary phrase appears in the game log: indent, filter type, picture, colour,
// and whether the phrase is set between apostrophes.
struct CommentaryUsage {
    int Blanks = 0;
    GameLogEntryType EntryType = GameLogEntryType::Comments;
    GameLogIcon Icon = GameLogIcon::None;
    BgrColor Color = GameLogColor::Black;
    bool Quoted = true;
    // Written only while the Options box for comments is checked.
    bool OnlyWhileCommentsShown = false;
};

// Usage of a kind's row; none for kinds without phrases.
std::optional<CommentaryUsage> commentaryUsage(CommentaryKind kind);

// Whether the car passed in an overtake held the first running position.
enum class PassedCar { Other, Leader };

// The game-log row of a commentary phrase, never bold: blanks, apostrophe, phrase (with
// " for the lead!" or "!" after an overtake), apostrophe. None for kinds without phrases.
std::optional<GameLogRow> commentaryLogRow(CommentaryKind kind, std::string_view phrase,
                                           PassedCar passed = PassedCar::Other);

// The phrase of an event and its game-log row in one call; none for kinds without
// phrases or when a car the kind reads is not in Cars.
std::optional<GameLogRow> commentaryLogRow(CommentaryKind kind, std::span<const Car> Cars, int car, int otherCar,
                                           CommentaryStyle style, Random& random,
                                           PassedCar passed = PassedCar::Other);

} // namespace tvo
