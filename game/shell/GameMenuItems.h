#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tvo {

// One item of the game window's menu bar, in order: its menu, control name, caption
// ("-" for a separator line) and start state. There are no shortcut keys.
struct GameMenuItem {
    std::string_view menu;
    std::string_view name;
    std::string_view caption;
    bool enabled = true;
    bool visible = true;
};

// The top-level menus, in order: name and caption.
struct GameMenu {
    std::string_view name;
    std::string_view caption;
};

std::span<const GameMenu> gameMenus();
std::span<const GameMenuItem> gameMenuItems();

// The filter of the window's game file dialogs; the second entry is the one shown first.
inline constexpr const char* GameFileFilter = "All Files (*.*)|*.*|Game Files (*.tvo)|*.tvo";

inline constexpr int RecentGameItems = 5;
// "MnuRecentGame(i)".
std::string recentGameItemName(int index);
// The recent-games items' captions: the paths, most recent first, at most five, with every
// "&" doubled so that it shows rather than marks a mnemonic.
std::vector<std::string> recentGameCaptions(const std::vector<std::string>& paths);
// True for a path the game history keeps: one ending ".tvo" in any letter case.
bool isGameFilePath(std::string_view path);

} // namespace tvo
