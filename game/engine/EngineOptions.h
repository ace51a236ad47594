#pragma once

#include <string>

namespace tvo {

// The options the engine reads at every step. The shell owns one instance and keeps it
// in step with the Options dialog and the settings; the engine only reads it, so a change
// made during a roll pause applies to the step that follows.
struct EngineOptions {
    bool AutoSaveChk = false;        // "Auto-Save at the start of each Round"
    bool AutoMailChk = false;        // "Auto-Mail to Next Player"
    bool AutoRollChk = false;        // "Auto-Roll Damage for Other Players"
    bool DriverCommChk = false;      // "Prompt For Driver Comment at the end of each Turn"
    bool CollPrevRoundsChk = false;  // "Auto-Collapse Prev. Rounds"
    bool ScrollBarChk = true;        // "Show Scroll Bars"
    bool BlinkCarChk = false;        // "Blinking Current Car"
    bool AutoCenterChk = true;       // "Auto-Center Current Car"
    bool FlashRetireChk = false;     // "Flash On Car Retirement"
    bool FlashWearChk = false;       // "Flash On Wear Use"
    bool CommentsShown = true;       // the game-log box of comment rows
    bool ShowDieAnimChk = true;      // "Show Die Animation"
    bool WarnOvershootChk = true;    // "Warn on potential corner overshooting"
    bool ShowDieIconsChk = true;     // gear icons on the lane
    bool AutoScrollChk = true;       // scroll to each plotted space
    bool ShowNextChk = true;         // show the next spaces of a move
    bool ShowFinalChk = true;        // show where the roll would end
    bool StandardInfoComments = false; // "Standard Info Comments" instead of colour comments

    std::string LocalEMail;          // the address of the player at this machine
    std::string CurrentGameFile;     // the open game's path, empty for a game never saved
    std::string AutosaveFile;        // Games/autosave.tmp below the program folder
};

} // namespace tvo
