#pragma once

#include <array>
#include <string_view>

namespace tvo {

// A grid button's drag steps: mouse travel in twips per step and degrees per rotate step.
struct GridPreset {
    std::string_view key;
    float gridStep;
    float angleStep;
};

inline constexpr std::array<GridPreset, 3> GridPresets = {{
    {"GridFine", 5.0f, 1.0f},
    {"GridMedium", 25.0f, 5.0f},
    {"GridCoarse", 150.0f, 15.0f},
}};

inline constexpr int GridMediumPreset = 1;

} // namespace tvo
