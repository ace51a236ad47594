/*
 * Tests how settings travel between the key and value store and the two structs the shell works
 * with, the game options and the window placement. A test plants raw text in a store and reads it
 * through readAtStartup, or fills a struct, writes it with storeOptions or storeWindow and looks
 * at the stored text. The work is done on an in-memory store, except in the last test, which
 * writes through the INI store and reads back with a second one. Stores are made anew for each
 * test and loop pass, so no keys carry over.
 */
#include "game/shell/GameSettings.h"
#include "game/shell/OptionCaptions.h"
#include "platform/MemorySettingsStore.h"
#include "platform/QtSettingsStore.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace tvo {
namespace {

// 19200 by 15360, in the unit the window settings use. A 12000 by 9000 window centred on it has
// its left edge at 3600 and its top at 3180.
constexpr int ScreenWidth = 1280 * 15;
constexpr int ScreenHeight = 1024 * 15;

// A missing key comes back as "<absent>", which keeps it apart from a key stored with empty text.
std::string stored(const SettingsStore& store, const std::string& key, const std::string& section = "Settings")
{
    return store.GetSetting("Torvalo", section, key, "<absent>");
}

TEST(GameSettings, EmptyStoreGivesTheFirstStartState)
{
    MemorySettingsStore store;
    const StartupSettings read = GameSettings(store).readAtStartup(ScreenWidth, ScreenHeight);
    // Only the position depends on the screen; the other fields are expected to equal the struct's
    // own initial values.
    WindowSettings centred;
    centred.WindowLeft = (ScreenWidth - 12000) / 2;
    centred.WindowTop = (ScreenHeight - 9000) / 2;
    EXPECT_EQ(read.window, centred);
    EXPECT_EQ(read.window.GameInfoFrameHeight, 2055);
    EXPECT_EQ(read.window.Mode, ViewMode::Select);
    EXPECT_FLOAT_EQ(read.window.Zoom, 2.5f);
    GameOptions defaults;
    defaults.AutoCheckMailTxt = "0"; // the stored default replaces the box's "5"
    EXPECT_EQ(read.options, defaults);
    EXPECT_EQ(read.options.TrackDetailCombo, 2);
    EXPECT_FALSE(read.options.AutoCheckMailChk);
    EXPECT_TRUE(read.options.EnableEMailChk);
    EXPECT_EQ(store.size(), 0u) << "reading writes nothing";
}

TEST(GameSettings, OldAnimationTextClearsTheOptionsButNotThePlacementOrNestedSections)
{
    // storeOptions writes this key as "1" or "0", so either word marks the section as old,
    // whichever way the option was set.
    for (const char* old : {"True", "False"}) {
        MemorySettingsStore store;
        // AutoSave "0" and TrackDetail "4" differ from the defaults, on and 2, so the option
        // checks below fail if the old values get through. The placement values are the ones that
        // must survive.
        for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{
                 {"ShowDieAnim", old}, {"WindowWidth", "15000"}, {"WindowHeight", "10500"}, {"WindowLeft", "30"},
                 {"WindowTop", "45"}, {"GameInfoFrameHeight", "3000"}, {"Mode", "ZoomView"}, {"Zoom", "4.25"},
                 {"AutoSave", "0"}, {"TrackDetail", "4"}})
            store.SaveSetting("Torvalo", "Settings", key, value);
        store.SaveSetting("Torvalo", "Settings\\GameLog", "Start", "0");
        store.SaveSetting("Torvalo", "Settings\\Rules", "Blocking", "0");
        const StartupSettings read = GameSettings(store).readAtStartup(ScreenWidth, ScreenHeight);
        EXPECT_EQ(read.window.WindowWidth, 15000) << old;
        EXPECT_EQ(read.window.WindowLeft, 30) << old;
        EXPECT_EQ(read.window.GameInfoFrameHeight, 3000) << old;
        EXPECT_EQ(read.window.Mode, ViewMode::ZoomView) << old;
        EXPECT_FLOAT_EQ(read.window.Zoom, 4.25f) << old;
        EXPECT_TRUE(read.options.AutoSaveChk) << old;
        EXPECT_EQ(read.options.TrackDetailCombo, 2) << old;
        // The width was returned above although its key is gone by now, so the placement has to be
        // read before the section is cleared.
        EXPECT_EQ(stored(store, "WindowWidth"), "<absent>") << old;
        // Box 5 has the caption "Start", which was stored as "0" in the nested section.
        EXPECT_FALSE(read.options.GameLogOptionChk[5]) << "nested sections stay";
        EXPECT_EQ(stored(store, "Blocking", "Settings\\Rules"), "0");
    }
}

TEST(GameSettings, ValuesTheGameCannotHaveWrittenReadAsDefaults)
{
    struct Case {
        const char* key;
        const char* value;
    };
    // Each pass stores one bad value; the other keys are absent and give their defaults anyway.
    // The track detail values lie just outside 0 to 4, "12a" must not pass as 12, and "nan" is
    // refused although it can be parsed as a float.
    for (const Case& c : {Case{"AutoSave", "yes"}, Case{"AutoSave", "2"}, Case{"AutoSave", ""}, Case{"Mode", "Pan"},
                          Case{"TrackDetail", "5"}, Case{"TrackDetail", "-1"}, Case{"TrackDetail", "x"},
                          Case{"Zoom", "nan"}, Case{"Zoom", "big"}, Case{"GameInfoFrameHeight", "12a"}}) {
        MemorySettingsStore store;
        store.SaveSetting("Torvalo", "Settings", c.key, c.value);
        const StartupSettings read = GameSettings(store).readAtStartup(ScreenWidth, ScreenHeight);
        EXPECT_TRUE(read.options.AutoSaveChk) << c.key << "=" << c.value;
        EXPECT_EQ(read.window.Mode, ViewMode::Select) << c.key << "=" << c.value;
        EXPECT_EQ(read.options.TrackDetailCombo, 2) << c.key << "=" << c.value;
        EXPECT_FLOAT_EQ(read.window.Zoom, 2.5f) << c.key << "=" << c.value;
        EXPECT_EQ(read.window.GameInfoFrameHeight, 2055) << c.key << "=" << c.value;
    }
}

TEST(GameSettings, MaximizedStartCentresTheInitialNormalRectangle)
{
    MemorySettingsStore store;
    store.SaveSetting("Torvalo", "Settings", "WindowState", "2");
    store.SaveSetting("Torvalo", "Settings", "WindowWidth", "20000");
    const WindowSettings w = GameSettings(store).readAtStartup(ScreenWidth, ScreenHeight).window;
    EXPECT_EQ(w.WindowState, WindowSettings::Maximized);
    // The stored 20000 is not used. For a maximized start the normal rectangle is 11970 by 9000,
    // which puts the left edge at (19200 - 11970) / 2 = 3615 and the top at 3180.
    EXPECT_EQ(w.WindowWidth, 11970);
    EXPECT_EQ(w.WindowHeight, 9000);
    EXPECT_EQ(w.WindowLeft, (ScreenWidth - 11970) / 2);
    EXPECT_EQ(w.WindowTop, (ScreenHeight - 9000) / 2);
}

// What OK writes, in the text forms the store keeps; the boxes of one caption share a key,
// and the box with the highest index decides it.
TEST(GameSettings, OkWritesEveryOptionInItsTextForm)
{
    MemorySettingsStore store;
    GameOptions o;
    o.AutoSaveChk = false;
    o.TrackDetailCombo = 4;
    o.AutoCheckMailChk = true;
    o.AutoCheckMailTxt = "";
    o.StandardInfoComments = true;
    o.GameLogOptionChk[5] = false;  // "Start" of the die rolls
    o.GameLogOptionChk[16] = false; // "Engine Damage" of the possible wear
    o.CurrStandOptionChk[9] = false;
    // The options are changed as well as stored: with the mail check on and the minutes empty, "5"
    // is put into the caller's struct, as the next line shows.
    GameSettings(store).storeOptions(o);
    EXPECT_EQ(o.AutoCheckMailTxt, "5");
    EXPECT_EQ(stored(store, "AutoMailCheckInterval"), "5");
    EXPECT_EQ(stored(store, "AutoSave"), "0");
    EXPECT_EQ(stored(store, "ShowDieAnim"), "1");
    EXPECT_EQ(stored(store, "TrackDetail"), "4");
    EXPECT_EQ(stored(store, "AutoMailCheck"), "1");
    // This option is kept as a word, unlike the check boxes around it, which are kept as "1" or
    // "0".
    EXPECT_EQ(stored(store, "StandardOrColor", "Settings\\GameLog"), "True");
    EXPECT_EQ(stored(store, "Auto-Collapse Previous", "Settings\\GameLog"), "1");
    // Boxes 5 and 32 share this caption. Box 5 was cleared, but box 32 is still on and decides the
    // key.
    EXPECT_EQ(stored(store, "Start", "Settings\\GameLog"), "1");
    // The reverse case: box 16 was cleared and outranks box 8, which shares the caption and is
    // still on.
    EXPECT_EQ(stored(store, "Engine Damage", "Settings\\GameLog"), "0");
    // The blank at the end is part of the key; without it the lookup would give "<absent>".
    EXPECT_EQ(stored(store, "Current Position vs. Last ", "Settings\\CurrStand"), "0");
    // Shared captions make fewer keys than boxes: 5 goes with 32, 8 with 16, and 9 and 17 with 23,
    // which saves four keys.
    EXPECT_EQ(store.GetAllSettings("Torvalo", "Settings\\GameLog").size(), 31u); // 29 captions + 2
    EXPECT_EQ(store.GetAllSettings("Torvalo", "Settings\\CurrStand").size(), 12u);
    EXPECT_EQ(store.GetAllSettings("Torvalo", "Settings").size(), 21u);

    const GameOptions back = GameSettings(store).readAtStartup(ScreenWidth, ScreenHeight).options;
    EXPECT_TRUE(back.GameLogOptionChk[5]) << "box 32's value is the shared key's";
    // Box 8 was on when stored, but takes the "0" that box 16 left under their common key.
    EXPECT_FALSE(back.GameLogOptionChk[8]);
    EXPECT_FALSE(back.GameLogOptionChk[16]);
    EXPECT_TRUE(back.StandardInfoComments);
}

TEST(GameSettings, MinutesStayAsTypedUnlessTheCheckIsOnAndTheBoxEmpty)
{
    // Only the last row meets both conditions and gets "5". A single blank counts as typed text
    // and is written unchanged.
    for (const auto& [checked, typed, written] : {std::tuple{false, "", ""}, std::tuple{true, "12", "12"},
                                                 std::tuple{true, " ", " "}, std::tuple{true, "", "5"}}) {
        MemorySettingsStore store;
        GameOptions o;
        o.AutoCheckMailChk = checked;
        o.AutoCheckMailTxt = typed;
        GameSettings(store).storeOptions(o);
        EXPECT_EQ(stored(store, "AutoMailCheckInterval"), written) << checked << " '" << typed << "'";
    }
}

TEST(GameSettings, ShutDownWritesByWindowState)
{
    struct Case {
        int state;
        std::vector<std::string> written;
    };
    const std::vector<std::string> always = {"GameInfoFrameHeight", "Mode", "Zoom"};
    // The key lists are compared as sequences, so they must follow the order in which
    // GetAllSettings returns the keys, here alphabetical. A normal window writes its state and
    // rectangle, a maximized one the state without the rectangle, and a minimized one neither.
    for (const Case& c : {Case{WindowSettings::Normal,
                               {"GameInfoFrameHeight", "Mode", "WindowHeight", "WindowLeft", "WindowState", "WindowTop",
                                "WindowWidth", "Zoom"}},
                          Case{WindowSettings::Maximized, {"GameInfoFrameHeight", "Mode", "WindowState", "Zoom"}},
                          Case{WindowSettings::Minimized, always}}) {
        MemorySettingsStore store;
        WindowSettings w;
        w.WindowState = c.state;
        w.Mode = ViewMode::TranslateView;
        w.Zoom = 1.75f;
        GameSettings(store).storeWindow(w);
        std::vector<std::string> keys;
        for (const auto& [key, value] : store.GetAllSettings("Torvalo", "Settings"))
            keys.push_back(key);
        EXPECT_EQ(keys, c.written) << "state " << c.state;
        EXPECT_EQ(stored(store, "Mode"), "TranslateView");
        EXPECT_EQ(stored(store, "Zoom"), "1.75");
    }
}

// Every key through the INI store in a temporary folder: written values read back as
// written, captions with blanks, quotes and slashes included.
TEST(GameSettings, EveryKeyRoundTripsThroughTheIniStore)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    GameOptions o;
    // Values away from the first start state, such as EnableEMailChk off, AutoCheckMailChk on and
    // detail 0, cannot come back by way of a default.
    o.ShowDieAnimChk = o.AutoCenterChk = o.ScrollBarChk = o.EnableEMailChk = false;
    o.UseMetricChk = o.DriverCommChk = o.ShowMessageChk = o.AutoMailChk = o.AutoCheckMailChk = true;
    o.TrackDetailCombo = 0;
    o.AutoCheckMailTxt = "17";
    o.StandardInfoComments = true;
    o.CollPrevRoundsChk = false;
    for (std::size_t i = 0; i < o.GameLogOptionChk.size(); ++i)
        o.GameLogOptionChk[i] = i % 2 == 0;
    for (std::size_t k = 0; k < o.CurrStandOptionChk.size(); ++k)
        o.CurrStandOptionChk[k] = k % 3 == 0;
    // Shared captions read back the highest box's value.
    o.GameLogOptionChk[5] = o.GameLogOptionChk[32];
    o.GameLogOptionChk[8] = o.GameLogOptionChk[16];
    // The assignment runs from the right, so box 23 decides for 17 and 9. Without this levelling
    // the comparison of whole structs would fail: the pattern turns box 5 off, while box 32 is on
    // and would be read back for both.
    o.GameLogOptionChk[9] = o.GameLogOptionChk[17] = o.GameLogOptionChk[23];
    WindowSettings w;
    w.WindowLeft = 150;
    w.WindowTop = 300;
    w.WindowWidth = 13500;
    w.WindowHeight = 9900;
    w.GameInfoFrameHeight = 2505;
    w.Mode = ViewMode::ZoomView;
    // 0.3 has no exact binary form, so the stored text needs enough digits to give back the same
    // float.
    w.Zoom = 0.3f;
    {
        // The inner block destroys this store and its GameSettings before the second pair is made,
        // so no value can be carried over inside either object.
        QtSettingsStore store(folder.path());
        GameSettings settings(store);
        settings.storeOptions(o);
        settings.storeWindow(w);
        settings.setLocalEMail("me@example.org");
    }
    QtSettingsStore store(folder.path());
    GameSettings settings(store);
    const StartupSettings read = settings.readAtStartup(ScreenWidth, ScreenHeight);
    EXPECT_EQ(read.options, o);
    EXPECT_EQ(read.window, w);
    EXPECT_EQ(settings.localEMail(), "me@example.org");
    // These lookups go past GameSettings and ask for the exact captions, with their quotes, slash,
    // number sign and trailing blank.
    EXPECT_EQ(store.GetSetting("Torvalo", "Settings\\GameLog", "Standard/\"Color\" Comments"), "0");
    // Box 9 of the standings options, on because 9 is divisible by 3.
    EXPECT_EQ(store.GetSetting("Torvalo", "Settings\\CurrStand", "Current Position vs. Last "), "1");
    EXPECT_EQ(store.GetSetting("Torvalo", "Settings\\CurrStand", "# of Rounds Led"), "0");
}

} // namespace
} // namespace tvo
