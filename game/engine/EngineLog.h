#pragma once

#include "game/files/GameLogRow.h"

#include <string>
#include <string_view>

namespace tvo {

class RaceEngine;

// Writes the engine's game-log rows: plain lines with their indent, filter type, picture
// and colour, and commentary rows laid out by the commentary's own usage table.
class EngineLog {
public:
    explicit EngineLog(RaceEngine& engine) : engine_(engine) {}

    void line(int blanks, std::string_view text, GameLogEntryType type, GameLogIcon icon, BgrColor color,
              bool bold = false);
    // The phrase of `kind` about `car` (and `otherCar` for two-car kinds) between apostrophes.
    void commentary(CommentaryKind kind, int car, int otherCar = 0, bool forTheLead = false);
    // The phrase alone, for rows that show it without apostrophes.
    std::string phrase(CommentaryKind kind, int car, int otherCar = 0);

    // The driver's name, "" for a number that names no car.
    std::string name(int car) const;

private:
    RaceEngine& engine_;
};

// n blanks, the indent of a log line.
inline std::string blanks(int n) { return std::string(static_cast<std::size_t>(n > 0 ? n : 0), ' '); }

} // namespace tvo
