#pragma once

#include "designer/editor/EditMode.h"
#include "designer/editor/ViewOptions.h"
#include "platform/SettingsStore.h"

#include <array>
#include <span>

namespace tvo {

// A rectangle of the screen in twips.
struct TwipsRect {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;

    bool operator==(const TwipsRect&) const = default;
    // True when the two rectangles share some area.
    bool overlaps(const TwipsRect& other) const;
};

inline constexpr int WindowNormal = 0;
inline constexpr int WindowMinimized = 1;
inline constexpr int WindowMaximized = 2;

// The designer's per-user settings (application "Torvalo Vek", section "Settings"): window
// placement in twips, edit mode, zoom and the seven draw toggles. Read once at start-up and
// written once at shut-down. Missing or unreadable values take their defaults; a window that
// would lie on no screen is centred on the primary one.
struct DesignerSettings {
    static constexpr const char* Application = "Torvalo Vek";
    static constexpr const char* Section = "Settings";
    static constexpr int DefaultWidthPixels = 800;
    static constexpr int DefaultHeightPixels = 600;

    int windowState = WindowNormal;
    TwipsRect window;           // the normal-state bounds
    EditMode mode = EditMode::TranslateView;
    float zoom = 2.5f;
    std::array<bool, 7> draw{true, true, true, true, true, true, true}; // by DrawToggle

    // screens: the screens' areas in twips, the primary screen first (at least one).
    static DesignerSettings read(const SettingsStore& store, std::span<const TwipsRect> screens);
    // Nothing of the placement while minimized, only the state while maximized.
    void write(SettingsStore& store) const;

    bool drawOn(DrawToggle toggle) const { return draw[static_cast<std::size_t>(toggle)]; }
};

// The rectangle of that size centred on the screen: each free measure rounded to whole twips,
// then halved with the remainder dropped.
TwipsRect centredOn(const TwipsRect& screen, float width, float height);

} // namespace tvo
