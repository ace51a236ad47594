/*
 * Holds the game window's menu bar as constant tables and makes the captions for its recent-game
 * items. The spans handed out point at static data, so they stay valid for the whole run. The
 * recent items start hidden with a placeholder caption; recentGameItemName gives the names by
 * which they can be found, and recentGameCaptions their texts.
 */
#include "game/shell/GameMenuItems.h"

#include "platform/AsciiCase.h"

#include <algorithm>
#include <array>

namespace tvo {

namespace {

constexpr std::array<GameMenu, 3> menus{{{"MnuGame", "&Game"}, {"MnuTools", "&Tools"}, {"MnuHelp", "&Help"}}};

constexpr GameMenuItem recent(std::string_view name) { return {"MnuGame", name, "Recent Game", true, false}; }

// The order here is the order in the menu. The recent items must number RecentGameItems and be
// named as recentGameItemName builds them. Separator3 starts hidden along with them, since it
// would otherwise stand directly below Separator2.
constexpr std::array<GameMenuItem, 16> items{{
    {"MnuGame", "MnuNewGame", "&New Game"},
    {"MnuGame", "MnuLoadGame", "&Load Game"},
    {"MnuGame", "MnuSaveGame", "&Save Game", false},
    {"MnuGame", "MnuSaveGameAs", "Save Game &As", false},
    {"MnuGame", "Separator1", "-"},
    {"MnuGame", "MnuTrackInfo", "&Track Info", false},
    {"MnuGame", "Separator2", "-"},
    recent("MnuRecentGame(0)"),
    recent("MnuRecentGame(1)"),
    recent("MnuRecentGame(2)"),
    recent("MnuRecentGame(3)"),
    recent("MnuRecentGame(4)"),
    {"MnuGame", "Separator3", "-", true, false},
    {"MnuGame", "MnuExit", "E&xit"},
    {"MnuTools", "MnuOptions", "&Options"},
    {"MnuHelp", "MnuAbout", "&About"},
}};

std::string doubledAmpersands(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        out += c;
        if (c == '&')
            out += '&';
    }
    return out;
}

} // namespace

std::span<const GameMenu> gameMenus() { return menus; }

std::span<const GameMenuItem> gameMenuItems() { return items; }

std::string recentGameItemName(int index) { return "MnuRecentGame(" + std::to_string(index) + ")"; }

std::vector<std::string> recentGameCaptions(const std::vector<std::string>& paths)
{
    std::vector<std::string> captions;
    const std::size_t count = std::min<std::size_t>(paths.size(), RecentGameItems);
    for (std::size_t i = 0; i < count; ++i)
        captions.push_back(doubledAmpersands(paths[i]));
    return captions;
}

bool isGameFilePath(std::string_view path) { return endsWithIgnoringCase(path, ".tvo"); }

} // namespace tvo
