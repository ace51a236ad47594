#pragma once

#include <array>
#include <string>

namespace tvo {

inline constexpr int TeamWhite = 0xFFFFFF;

// A racing team of one or two drivers: an empty second driver name makes a team of one.
// Picture names are paths below the Teams folder as the team file stores them.
struct Team {
    std::string TeamName;
    std::string TeamPicture;
    std::array<std::string, 2> DriverName;
    std::array<std::string, 2> DriverPicture;
    std::array<int, 3> Color{TeamWhite, TeamWhite, TeamWhite}; // team, driver 1, driver 2 (&HBBGGRR)

    bool hasSecondDriver() const { return !DriverName[1].empty(); }
    bool operator==(const Team&) const = default;
};

} // namespace tvo
