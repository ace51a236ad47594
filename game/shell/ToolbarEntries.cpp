/*
 * Holds the toolbar's fixed table and the rules for which entries are shown when. One rule goes by
 * position and the other two by key, so a change to the table can affect them differently.
 */
#include "game/shell/ToolbarEntries.h"

#include <array>

namespace tvo {

namespace {

using S = ToolbarStyle;

// Indexes run from 0 to 22, and isGameEntry depends on them. The mail separator has a key so that
// isMailEntry can pick it out from the other separators.
constexpr std::array<GameToolbarEntry, 23> entries{{
    {"NewGame", "New Game", "Start a New Game", S::Button},
    {"LoadGame", "Load Game", "Load a Game from disk", S::Button},
    {"SaveGame", "Save Game", "Save the current Game to disk", S::Button},
    {"", "", "", S::Separator},
    {"GameRules", "GameRules", "Display the selected rules for the current game", S::Button},
    {"", "", "", S::Separator},
    {"TrackInfo", "Track Info", "View information about the circuit", S::Button},
    {"", "", "", S::Separator},
    {"RefreshView", "Refresh View", "Refresh the view", S::Button},
    {"CenterView", "Center View", "Center the track in the view", S::Button},
    {"CenterCar", "Center Car", "Center the current car in the view", S::Button},
    {"HideCars", "Hide Cars", "Hide the cars on the track", S::Check},
    {"", "", "", S::Separator},
    {"Select", "Select", "Select a car, space or corner", S::Group},
    {"ZoomView", "Zoom View", "Zoom the view in and out", S::Group},
    {"TranslateView", "Translate View", "Drag the view window", S::Group},
    {"", "", "", S::Separator},
    {"DriverComment", "Add a driver comment", "Add a driver comment to the Game Log", S::Button},
    {"MailSeparator", "", "", S::Separator},
    {"SendMail", "Send Mail", "Send the game to the current player via e-E-Mail", S::Button},
    {"CheckMail", "Check Mail", "Check the Inbox to see if a game has been received", S::Button},
    {"", "", "", S::Separator},
    {"Options", "Options", "Modify the program options", S::Button},
}};

} // namespace

std::span<const GameToolbarEntry> toolbarEntries() { return entries; }

// Covers "SaveGame" at 2 through the separator at 21, leaving out "NewGame", "LoadGame" and
// "Options". An entry inserted in the table shifts these bounds.
bool isGameEntry(std::size_t index) { return index >= 2 && index <= 21; }

// "CheckMail" is also a game entry, so with e-mail play off it waits for the first game.
bool shownBeforeFirstGame(std::string_view key, bool emailGaming)
{
    return key == "NewGame" || key == "LoadGame" || key == "Options" || (emailGaming && key == "CheckMail");
}

bool isMailEntry(std::string_view key) { return key == "MailSeparator" || key == "SendMail"; }

} // namespace tvo
