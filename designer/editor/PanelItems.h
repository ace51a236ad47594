#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tvo {

// An item of the symbol combo: its text and the Symbol code it stands for.
struct SymbolItem {
    std::string_view text;
    int code;
};

// The 28 items of the symbol combo in item order.
inline constexpr std::array<SymbolItem, 28> SymbolItems = {{
    {"Regular Space", 0},
    {"Arrow, single, heavy", 25},
    {"Arrow, single, light", 26},
    {"Arrow, double, left", 27},
    {"Arrow, double, right", 28},
    {"Pit lane, Team 1", 30}, {"Pit lane, Team 2", 31}, {"Pit lane, Team 3", 32}, {"Pit lane, Team 4", 33},
    {"Pit lane, Team 5", 34}, {"Pit lane, Team 6", 35}, {"Pit lane, Team 7", 36}, {"Pit lane, Team 8", 37},
    {"Pit lane, Team 9", 38}, {"Pit lane, Team 10", 39},
    {"Pit garage, Team 1", 40}, {"Pit garage, Team 2", 41}, {"Pit garage, Team 3", 42}, {"Pit garage, Team 4", 43},
    {"Pit garage, Team 5", 44}, {"Pit garage, Team 6", 45}, {"Pit garage, Team 7", 46}, {"Pit garage, Team 8", 47},
    {"Pit garage, Team 9", 48}, {"Pit garage, Team 10", 49},
    {"Finish line, center", 50},
    {"Finish line, left", 51},
    {"Finish line, right", 52},
}};

// The item of the symbol combo that carries the code, or -1.
constexpr int symbolItemOf(int code)
{
    for (std::size_t i = 0; i < SymbolItems.size(); ++i)
        if (SymbolItems[i].code == code)
            return static_cast<int>(i);
    return -1;
}

// The gap combo's items; the item index is the GapPart code.
inline constexpr std::array<std::string_view, 5> GapPartItems = {
    "None", "Gap Start Space", "Gap End Space", "First Partial Space", "Last Partial Space",
};

// The polygon detail combo's items; Detail = item index + 2.
inline constexpr std::array<std::string_view, 3> PolyDetailItems = {"Medium", "High", "Very High"};

// The starting grid combo's item text: 0 "None", 1 "Pole Position", 2..20 "Space n".
inline std::string startingGridItem(int position)
{
    if (position == 0)
        return "None";
    if (position == 1)
        return "Pole Position";
    return "Space " + std::to_string(position);
}

} // namespace tvo
