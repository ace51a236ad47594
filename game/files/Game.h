#pragma once

#include <array>
#include <string>
#include <vector>

namespace tvo {

// Colour of a pit box that no team uses.
inline constexpr int FreePitColor = 0xC0C0C0;
inline constexpr int PitBoxCount = 10;

namespace GameType {
inline constexpr int Local = 0;
inline constexpr int EMail = 1;
} // namespace GameType

// The game-wide settings and statistics, fields in game-file order.
struct Game {
    int Type = GameType::Local;
    double StartDate = 0;     // OLE Automation date: days since 30 December 1899
    std::string Class;        // race class file name in the Classes folder
    int Laps = 0;             // 1..3, the index into RaceClass::ClassCar
    std::string Track;        // track file name in the Tracks folder
    std::string TrackVersion;
    int Weather = 0;          // 0 sunny, 1 changeable, 2 rain
    std::vector<int> Positions; // car number at each race position, 0 the leader
    std::array<int, PitBoxCount> PitColor{};
    float TrapSpeed = 0;
    int TrapCar = 0;
    int LeadChange = 0;

    bool operator==(const Game&) const = default;
};

} // namespace tvo
