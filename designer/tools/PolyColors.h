#pragma once

#include "platform/Units.h"

#include <array>
#include <string_view>

namespace tvo {

// One colour of the designer's palette with the text its drop-down menu items show.
struct PolyColor {
    std::string_view itemText;
    BgrColor colour;
};

// The palette of the polygon colour menus, items 1 to 9 in menu order; element 0 is unused.
inline constexpr std::array<PolyColor, 10> PolyColors = {{
    {"", 0x000000},
    {"Track Color", 0xC0C0C0},
    {"Concrete", 0x9F9F9F},
    {"Roads", 0x8C8C8C},
    {"Grass", 0x1B7913},
    {"Tree/Hedge", 0x006400},
    {"Water (Ocean)", 0xAE0000},
    {"Water (Lake/Stream)", 0xCB3C12},
    {"Gravel Trap", 0x55B3BF},
    {"Sand (Beach)", 0x52C6E2},
}};

inline constexpr int FirstPolyColor = 1;
inline constexpr int LastPolyColor = 9;

} // namespace tvo
