#pragma once

#include <optional>
#include <string_view>

namespace tvo {

// The start window's choices, stored by the picture clicked and run once the window is hidden.
enum class StartChoice { New, Load, LoadLast, CheckEMail };

// The choice's text as the window stores it ("New", "Load", "Load Last", "Check E-Mail").
std::string_view startChoiceText(StartChoice choice);

// What the choices do in the main window.
class StartChoiceHost {
public:
    virtual ~StartChoiceHost() = default;
    virtual void NewGame() = 0;
    // The open dialog, then the game chosen; a cancel opens nothing.
    virtual void LoadGame() = 0;
    // CurrentGameFile becomes the most recent game, which is opened.
    virtual void LoadLastGame() = 0;
    virtual void GameFileRetrieve() = 0;
};

// Runs the stored choice; none does nothing.
void runStartChoice(std::optional<StartChoice> choice, StartChoiceHost& host);

// Tops and height of the start window in twips: without a recent game "Load Last" is hidden,
// "Check E-Mail" moves up to its place and the window is one picture shorter.
struct StartWindowLayout {
    bool loadLastShown = true;
    int checkEmailTop = 4380;
    int height = 5400;
};
StartWindowLayout startWindowLayout(bool hasRecentGame);

} // namespace tvo
