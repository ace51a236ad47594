#pragma once

#include <span>
#include <string_view>

namespace tvo {

enum class ToolStyle { Button, Group, Separator, DropDown };

// One entry of a designer toolbar as it is designed: its key (empty for separators), style,
// tag, status-bar description, tooltip, picture key and whether it starts pressed.
struct ToolbarEntry {
    std::string_view key;
    ToolStyle style;
    std::string_view tag;
    std::string_view description;
    std::string_view toolTip;
    std::string_view picture;
    bool pressed = false;
};

// The tag of the main toolbar's space commands and the separator before them.
inline constexpr std::string_view SpaceTag = "Space";

// The 35 entries of the main toolbar and the 15 of the polygon toolbar, in toolbar order.
std::span<const ToolbarEntry> vekToolbarEntries();
std::span<const ToolbarEntry> vekPolyToolbarEntries();

// The entry of either toolbar with that key (compared exactly), or nullptr.
const ToolbarEntry* findToolbarEntry(std::string_view key);
// The entry's Description, empty for an unknown key.
std::string_view toolbarDescription(std::string_view key);

} // namespace tvo
