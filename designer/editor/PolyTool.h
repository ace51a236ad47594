#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace tvo {

// The tools of the polygon toolbar's button group, in toolbar order; None until one is pressed.
enum class PolyTool { CreatePoly, CreateRectangle, CreateRoad, EditPolyVertex, TranslatePoly, RotatePoly, None };

inline constexpr std::array<std::string_view, 6> PolyTools = {
    "CreatePoly", "CreateRectangle", "CreateRoad", "EditPolyVertex", "TranslatePoly", "RotatePoly",
};

// The tool a key names (compared exactly), or nothing.
constexpr std::optional<PolyTool> polyToolFromKey(std::string_view key)
{
    for (std::size_t i = 0; i < PolyTools.size(); ++i)
        if (PolyTools[i] == key)
            return static_cast<PolyTool>(i);
    return std::nullopt;
}

} // namespace tvo
