#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace tvo {

// The edit modes of the designer, one per mode button of the main toolbar.
enum class EditMode { ZoomView, TranslateView, TranslateSpace, RotateSpace, TranslateTrack, RotateTrack, EditCorner, PolyMode };

// The mode buttons' keys in toolbar order; a mode is spelled by its key in the settings.
inline constexpr std::array<std::string_view, 8> EditModes = {
    "ZoomView", "TranslateView", "TranslateSpace", "RotateSpace",
    "TranslateTrack", "RotateTrack", "EditCorner", "PolyMode",
};

constexpr std::string_view editModeKey(EditMode mode) { return EditModes[static_cast<std::size_t>(mode)]; }

// The mode a key names (compared exactly), or nothing.
constexpr std::optional<EditMode> editModeFromKey(std::string_view key)
{
    for (std::size_t i = 0; i < EditModes.size(); ++i)
        if (EditModes[i] == key)
            return static_cast<EditMode>(i);
    return std::nullopt;
}

} // namespace tvo
