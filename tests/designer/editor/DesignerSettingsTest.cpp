/*
 * Checks how the designer's settings are written as text to a settings store and read back: window
 * state and placement, edit mode, zoom and drawing switches. Tests fill a MemorySettingsStore by
 * hand or through write, then call read with a list of screen rectangles, which decides whether a
 * stored window position stands or the window is centred. Rectangles are left, top, width and
 * height in twips, 15 to a pixel here.
 */
#include "designer/editor/DesignerSettings.h"

#include "platform/MemorySettingsStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tvo {
namespace {

// A 1280 × 900 pixel screen in twips.
const std::vector<TwipsRect> OneScreen = {{0, 0, 1280 * 15, 900 * 15}};

std::string stored(const MemorySettingsStore& store, const std::string& key)
{
    return store.GetSetting("Torvalo Vek", "Settings", key, "<none>");
}

TEST(DesignerSettings, FirstStartCentresAnEightHundredBySixHundredWindowInTranslateView)
{
    const MemorySettingsStore empty;
    const DesignerSettings settings = DesignerSettings::read(empty, OneScreen);
    EXPECT_EQ(settings.windowState, WindowNormal);
    // Centred: (1280 - 800) / 2 = 240 pixels from the left and (900 - 600) / 2 = 150 from the top.
    EXPECT_EQ(settings.window, (TwipsRect{240 * 15, 150 * 15, 800 * 15, 600 * 15}));
    EXPECT_EQ(settings.mode, EditMode::TranslateView);
    EXPECT_FLOAT_EQ(settings.zoom, 2.5f);
    for (const DrawToggleNames& names : DrawToggles)
        EXPECT_TRUE(settings.drawOn(names.toggle)) << names.settingsKey;
}

TEST(DesignerSettings, WrittenSettingsReadBackTheSame)
{
    DesignerSettings written;
    // This window lies within OneScreen, so read has no cause to centre it and the rectangle can
    // come back unchanged.
    written.window = {1500, 3000, 13500, 9750};
    written.mode = EditMode::PolyMode;
    // 3.25 is exact in binary, so the trip through text can be compared with EXPECT_EQ.
    written.zoom = 3.25f;
    written.draw[static_cast<std::size_t>(DrawToggle::WorldCOR)] = false;
    MemorySettingsStore store;
    written.write(store);
    EXPECT_EQ(stored(store, "DrawWorldCOR"), "False");
    EXPECT_EQ(stored(store, "DrawFlags"), "True");
    EXPECT_EQ(stored(store, "Mode"), "PolyMode");
    const DesignerSettings read = DesignerSettings::read(store, OneScreen);
    EXPECT_EQ(read.window, written.window);
    EXPECT_EQ(read.mode, written.mode);
    EXPECT_EQ(read.zoom, written.zoom);
    EXPECT_EQ(read.draw, written.draw);
}

TEST(DesignerSettings, MaximizedWritesOnlyItsStateAndMinimizedNoPlacementAtAll)
{
    for (const int state : {WindowMaximized, WindowMinimized}) {
        MemorySettingsStore store;
        // A width from an earlier session; neither state may overwrite it with the 3 set below.
        store.SaveSetting("Torvalo Vek", "Settings", "WindowWidth", "9000");
        DesignerSettings settings;
        settings.windowState = state;
        settings.window = {1, 2, 3, 4};
        settings.write(store);
        // A minimized window does not record its state either, while zoom and switches are written
        // in both cases.
        EXPECT_EQ(stored(store, "WindowState"), state == WindowMaximized ? "2" : "<none>");
        EXPECT_EQ(stored(store, "WindowWidth"), "9000");
        for (const char* key : {"WindowHeight", "WindowLeft", "WindowTop"})
            EXPECT_EQ(stored(store, key), "<none>") << key;
        EXPECT_EQ(stored(store, "Zoom"), "2.5");
        EXPECT_EQ(stored(store, "DrawSymbol"), "True");
    }
}

TEST(DesignerSettings, AMaximizedWindowCentresItsNormalBoundsAtTheStartSize)
{
    MemorySettingsStore store;
    store.SaveSetting("Torvalo Vek", "Settings", "WindowState", "2");
    // The stored left edge is ignored for a maximized window: the result is 240 * 15 = 3600, not
    // 45.
    store.SaveSetting("Torvalo Vek", "Settings", "WindowLeft", "45");
    const DesignerSettings settings = DesignerSettings::read(store, OneScreen);
    EXPECT_EQ(settings.windowState, WindowMaximized);
    EXPECT_EQ(settings.window, (TwipsRect{240 * 15, 150 * 15, 800 * 15, 600 * 15}));
}

TEST(DesignerSettings, UnreadableValuesTakeTheirDefaults)
{
    struct Case {
        const char* key;
        const char* value;
    };
    // A zoom must be finite and above zero, mode names are case-sensitive, and a number followed
    // by other text, as in "12x", is refused whole.
    const Case cases[] = {
        {"Zoom", "abc"}, {"Zoom", "0"}, {"Zoom", "-1.5"}, {"Zoom", "inf"}, {"Zoom", "nan"},
        {"Mode", "translateview"}, {"Mode", "Spin"}, {"WindowWidth", "wide"}, {"WindowLeft", "12x"},
        {"WindowState", "7"}, {"WindowState", "1.5"}, {"DrawFlags", "maybe"},
    };
    const DesignerSettings defaults = DesignerSettings::read(MemorySettingsStore(), OneScreen);
    for (const Case& c : cases) {
        // A new store for each row keeps one bad value from hiding behind another; comparing all
        // the fields shows that it leaves the other settings alone too.
        MemorySettingsStore store;
        store.SaveSetting("Torvalo Vek", "Settings", c.key, c.value);
        const DesignerSettings read = DesignerSettings::read(store, OneScreen);
        EXPECT_EQ(read.window, defaults.window) << c.key << '=' << c.value;
        EXPECT_EQ(read.windowState, defaults.windowState) << c.key << '=' << c.value;
        EXPECT_EQ(read.mode, defaults.mode) << c.key << '=' << c.value;
        EXPECT_EQ(read.zoom, defaults.zoom) << c.key << '=' << c.value;
        EXPECT_EQ(read.draw, defaults.draw) << c.key << '=' << c.value;
    }
}

TEST(DesignerSettings, AWindowOnNoScreenIsCentredOnThePrimaryOne)
{
    // The screens stand side by side, so 25000 falls on the second, which spans 19200 to 38400,
    // and 90000 falls on neither.
    const std::vector<TwipsRect> twoScreens = {{0, 0, 19200, 13500}, {19200, 0, 19200, 13500}};
    MemorySettingsStore store;
    store.SaveSetting("Torvalo Vek", "Settings", "WindowLeft", "25000");
    EXPECT_EQ(DesignerSettings::read(store, twoScreens).window.left, 25000) << "on the second screen";
    store.SaveSetting("Torvalo Vek", "Settings", "WindowLeft", "90000");
    store.SaveSetting("Torvalo Vek", "Settings", "WindowWidth", "15000");
    // The stored width survives the centring and the missing height takes its default of 9000:
    // (19200 - 15000) / 2 = 2100 and (13500 - 9000) / 2 = 2250.
    EXPECT_EQ(DesignerSettings::read(store, twoScreens).window, (TwipsRect{2100, 2250, 15000, 9000}));
}

} // namespace
} // namespace tvo
