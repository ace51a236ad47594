#pragma once

#include "game/files/GameLogRow.h"
#include "game/files/RaceState.h"

#include <array>
#include <string>

namespace tvo {

inline constexpr int GameLogOptionCount = GameLogFilterCount; // GameLogOptionChk(0..32)
inline constexpr int CurrStandOptionCount = 12; // CurrStandOptionChk(0..11)
inline constexpr int TrackDetailVeryLow = 0;
inline constexpr int TrackDetailMedium = 2;
inline constexpr int TrackDetailLevels = 5;     // "Very Low" .. "Very High"

// Every user option of the game, one field per control of the Options dialog, named after
// it. The dialog binds its controls to these fields, so a change is seen by every reader
// at once; the settings store keeps them between runs.
struct GameOptions {
    // View
    bool ShowDieAnimChk = true;
    bool AutoCenterChk = true;
    bool AutoScrollChk = true;
    bool ShowDieIconsChk = true;
    bool BlinkCarChk = true;
    bool ShowNextChk = true;
    bool ShowFinalChk = true;
    bool FlashWearChk = true;
    bool FlashRetireChk = true;
    bool ScrollBarChk = true;
    int TrackDetailCombo = TrackDetailMedium; // list index 0..4
    // Game
    bool DriverCommChk = false;
    bool UseMetricChk = false;
    bool AutoRollChk = false;
    bool AutoSaveChk = true;
    bool WarnOvershootChk = true;
    // E-Mail
    bool EnableEMailChk = true;
    bool ShowMessageChk = false;
    bool AutoMailChk = false;
    bool AutoCheckMailChk = false;
    std::string AutoCheckMailTxt = "5";       // the minutes box, any text
    std::string MaildirTxt;                   // "Mail Folder (Maildir)"; empty: the default one
    std::string SendCommandTxt;               // "Send Command"; empty: sendmail
    // Game Log
    std::array<bool, GameLogOptionCount> GameLogOptionChk = allOn<GameLogOptionCount>();
    bool StandardInfoComments = false;        // InfoColorRdo(0) selected, else InfoColorRdo(1)
    bool CollPrevRoundsChk = true;
    // Current Standings: box k shows column k + 3
    std::array<bool, CurrStandOptionCount> CurrStandOptionChk = allOn<CurrStandOptionCount>();

    // Displayed speeds are multiplied by it.
    float SpeedFactor() const { return UseMetricChk ? MetricSpeedFactor : 1.0f; }

    bool operator==(const GameOptions&) const = default;

private:
    template <std::size_t N>
    static constexpr std::array<bool, N> allOn()
    {
        std::array<bool, N> on{};
        on.fill(true);
        return on;
    }
};

} // namespace tvo
