#pragma once

#include "game/files/GameOptions.h"
#include "game/view/Viewport.h"
#include "platform/SettingsStore.h"

#include <string>

namespace tvo {

// The main window's stored values, in twips as stored.
struct WindowSettings {
    static constexpr int Normal = 0;
    static constexpr int Minimized = 1; // never stored: a minimized window writes no state
    static constexpr int Maximized = 2;
    // The normal rectangle a maximized start is given, centred on the screen.
    static constexpr int MaximizedNormalWidth = 11970;
    static constexpr int MaximizedNormalHeight = 9000;

    int WindowState = Normal;
    int WindowLeft = 0;
    int WindowTop = 0;
    int WindowWidth = 800 * 15;
    int WindowHeight = 600 * 15;
    int GameInfoFrameHeight = 2055;
    ViewMode Mode = ViewMode::Select;
    float Zoom = Viewport::DefaultZoom;

    bool operator==(const WindowSettings&) const = default;
};

struct StartupSettings {
    WindowSettings window;
    GameOptions options;
};

// The game's settings under the application "Torvalo": what start-up reads, what the
// Options dialog's OK writes and what shut-down writes, each in its fixed order. A value the
// game cannot have written (an option other than "0"/"1", an unknown mode, a track detail
// outside 0..4, a number that does not parse) reads as its default.
class GameSettings {
public:
    static constexpr const char* Application = "Torvalo";
    static constexpr const char* Section = "Settings";
    static constexpr const char* GameLogSection = "Settings\\GameLog";
    static constexpr const char* MailSection = "Settings\\Mail";
    static constexpr const char* CurrStandSection = "Settings\\CurrStand";

    explicit GameSettings(SettingsStore& store) : store_(store) {}

    // Start-up's reads: placement (the defaults centre the window on a screen of that size
    // in twips), panel height, mode and zoom, then every option. An old store whose
    // ShowDieAnim reads "True" or "False" loses the values of "Settings" in between, so the
    // options come out at their defaults; nested sections stay.
    StartupSettings readAtStartup(int screenWidth, int screenHeight);

    // The Options dialog's OK: the view and game keys, the e-mail keys (an empty minutes
    // box becomes "5" first while "Auto-Check Mail every" is checked), the log and the
    // standings boxes.
    void storeOptions(GameOptions& options);

    // Shut-down: the state unless minimized, the rectangle only in the normal state, then
    // always the panel height, mode and zoom.
    void storeWindow(const WindowSettings& window);

    // The address of the player at this machine, read afresh at each use.
    std::string localEMail() const;
    void setLocalEMail(const std::string& address);

private:
    WindowSettings readWindow(int screenWidth, int screenHeight) const;
    GameOptions readOptions() const;
    void readLogAndStandings(GameOptions& options) const;
    std::string get(const char* key, const std::string& fallback) const;
    int getInt(const char* key, int fallback) const;
    bool getBox(const char* section, std::string_view key, bool fallback) const;
    void put(const char* key, const std::string& value);
    void putBox(const char* section, std::string_view key, bool value);

    SettingsStore& store_;
};

} // namespace tvo
