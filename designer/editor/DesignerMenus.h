#pragma once

#include <span>
#include <string_view>

namespace tvo {

enum class MenuKind { Menu, Item, Separator };

// One entry of the designer's menus: level 0 are the menu bar's menus (and the three hidden
// pop-up menus), level 1 their items and sub-menus, level 2 the sub-menus' items. Names of
// menu arrays carry their index: "MnuRecentTrack(0)", "MnuDetail(1)".
struct MenuEntry {
    int level;
    MenuKind kind;
    std::string_view name;
    std::string_view caption;
    std::string_view shortcut = {};
    bool enabled = true;
    bool visible = true;
    bool checkable = false;
    bool checked = false;
    bool popup = false; // a hidden pop-up menu, not on the menu bar
};

// Every menu entry in menu order with its start state.
std::span<const MenuEntry> designerMenus();
// The entry of that name, or nullptr.
const MenuEntry* findMenuEntry(std::string_view name);

} // namespace tvo
