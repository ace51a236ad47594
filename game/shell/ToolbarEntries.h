#pragma once

#include <span>
#include <string_view>

namespace tvo {

// How a toolbar entry behaves: a plain button, a button that stays down until clicked again,
// one of the group of which one is down, or a separator.
enum class ToolbarStyle { Button, Check, Group, Separator };

// One entry of the game window's toolbar, in its order; separators have no key except the
// one that comes and goes with the mail buttons.
struct GameToolbarEntry {
    std::string_view key;
    std::string_view description;
    std::string_view toolTip;
    ToolbarStyle style;
};

// The 23 entries of the toolbar, in order.
std::span<const GameToolbarEntry> toolbarEntries();

// Entries 3 to 22 (1-based) belong to a game and are shown once one is built or loaded.
bool isGameEntry(std::size_t index);
// The entries offered before the first game: new, load, options, and the mail check while
// e-mail play is switched on, so that a second player can receive the first game.
bool shownBeforeFirstGame(std::string_view key, bool emailGaming);
// "MailSeparator" and "SendMail" are shown in e-mail games only.
bool isMailEntry(std::string_view key);

} // namespace tvo
