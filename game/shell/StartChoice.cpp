/*
 * Maps a start window choice to its text and to the host call that carries it out, and gives the
 * window's layout.
 */
#include "game/shell/StartChoice.h"

namespace tvo {

std::string_view startChoiceText(StartChoice choice)
{
    switch (choice) {
    case StartChoice::New: return "New";
    case StartChoice::Load: return "Load";
    case StartChoice::LoadLast: return "Load Last";
    case StartChoice::CheckEMail: return "Check E-Mail";
    }
    return {};
}

void runStartChoice(std::optional<StartChoice> choice, StartChoiceHost& host)
{
    if (!choice)
        return;
    switch (*choice) {
    case StartChoice::New: host.NewGame(); break;
    case StartChoice::Load: host.LoadGame(); break;
    case StartChoice::LoadLast: host.LoadLastGame(); break;
    case StartChoice::CheckEMail: host.GameFileRetrieve(); break;
    }
}

StartWindowLayout startWindowLayout(bool hasRecentGame)
{
    if (hasRecentGame)
        return {};
    // Both values are 1020 twips below the defaults: 4380 becomes 3360 and 5400 becomes 4380.
    return {false, 3360, 4380};
}

} // namespace tvo
