/*
 * Holds the in-memory and the Qt-backed settings store to one contract by running the same typed
 * tests on both, then checks what exists on disk for the Qt store alone. The typed fixture asks
 * StoreMaker for a new store per test, so nothing saved in one test is visible in another. The
 * disk tests build QtSettingsStore over temporary folders instead, and the round trip carries the
 * text of an INI file from one folder to another before reading it. Most checks read with a
 * fallback that differs from the stored value, so a lost setting can't pass as a kept one.
 */
#include "platform/MemorySettingsStore.h"
#include "platform/QtSettingsStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace tvo {
namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Every key the game writes, by section: options by name, log and standings options by the
// check boxes' captions, rules by the controls' tags, team files by file name.
struct SectionKeys {
    // A backslash in the name nests one section under another, but the tests below expect deleting
    // and listing to treat the nested section as separate from its parent.
    std::string section;
    std::vector<std::string> keys;
};

// The round-trip test walks this list twice, numbering values as it goes, so both walks must give
// the same order. Keys must also be unique within a section: a repeated key would be overwritten
// by its second value and the first check would fail. Blanks at either end of a key, as in
// "Current Position vs. Last ", belong to the key.
std::vector<SectionKeys> gameKeys()
{
    return {
        {"Settings",
         {"WindowState", "WindowWidth", "WindowHeight", "WindowLeft", "WindowTop", "GameInfoFrameHeight",
          "Mode", "Zoom", "ShowDieAnim", "AutoCent", "AutoScroll", "DrawDieIcons", "CarBlink",
          "ShowNextSpaces", "ShowFinalSpace", "FlashWear", "FlashRetire", "ScrollBars", "TrackDetail",
          "DriverComm", "UseMetric", "AutoRoll", "AutoSave", "WarnOvershoot", "EnableEMail", "ShowMessage",
          "AutoMail", "AutoMailCheck", "AutoMailCheckInterval", "LocalEMail"}},
        {"Settings\\GameLog",
         {"Header Information", "Unused", "Current Driver", "Leader Announcements",
          "Overtaking Announcements", "Start", "Movement", "Collision", "Engine Damage", "Road Holding",
          "Pit Stop", "Gear Shifts", "Movement Amounts", "Corner Entry", "Corner Stops", "Collisions",
          "Tires", "Brakes", "Fuel", "Bodywork", "Engine", "Repair", "Spin Outs", "Pitting",
          "Race Completion", "Retirement", "Standard/\"Color\" Comments", "Driver Comments",
          "Lap Completion", "StandardOrColor", "Auto-Collapse Previous"}},
        {"Settings\\CurrStand",
         {"Tire Type", "Current Lap", "Gap to Leader", "Car Status", "Current Speed", "Average Speed",
          "Current Lap Length", "Spaces Per Round", "Current Position vs. Grid",
          "Current Position vs. Last ", "# of Rounds Led", "# of Possible Collisions"}},
        {"Settings\\Rules",
         {"BadStarts", "FlyingStarts", "Overshooting", "Braking", "EngineDamage", "EngineAllCars",
          "Collisions", "Over-Revving", "Blocking", "TirePitStops", "Slipstreaming", "HardTires",
          "SoftTires", "WetTires", "Rain", "ChangeableWeather", "Sunshine", "CarConstruction",
          "RoadHolding", "FullPitStops", "FrontCollisions", "SpecialGearingDice", "EngineForSpace",
          "BadStartRoll", "FlyingStartRoll", "EngineDamageGear", "EngineDamageRoll", "CollisionRoll",
          "FastPitRoll", "SlipstreamGear", "RoadHoldingRoll", "FlyingStartMove", "SlipstreamMove",
          "FinishNose"}},
        {"Settings\\TeamFileList",
         {"Default Teams.tem", "My & Your Team.tem", " leading blank.tem", "Équipe №1.tem",
          "100% Racing.tem", "back\\slash%2F.tem", "a=b;c.tem", "[brackets].tem"}},
    };
}

// Values that INI files quote or escape.
const std::vector<std::string> awkwardValues = {
    "", "0", "1", "True", "-1", "2.5", "a, b", " lead", "trail ", "\"quoted\"", "semi;colon", "@at",
    "back\\slash", "100%", "#hash", "Équipe € ü", "line 1\r\nline 2", "=equals", "[brackets]",
};

// Owns a folder that QTemporaryDir removes on destruction, so it has to outlive each store that
// works in it.
class TemporarySettings {
public:
    QString folder() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};

// Declared without a body, so adding a store type to the suite without a specialisation of its own
// fails to compile.
template <class Store>
struct StoreMaker;

template <>
struct StoreMaker<MemorySettingsStore> {
    std::unique_ptr<SettingsStore> make() { return std::make_unique<MemorySettingsStore>(); }
};

template <>
struct StoreMaker<QtSettingsStore> {
    // Kept as a member so that the folder lasts as long as the maker, not just for the call to
    // make().
    TemporarySettings files;
    std::unique_ptr<SettingsStore> make() { return std::make_unique<QtSettingsStore>(files.folder()); }
};

// The in-memory double must behave as the file-backed store: one contract for both.
template <class Store>
class SettingsContract : public ::testing::Test {
protected:
    // Must stay above store: members are initialised in this order, and the initialiser of store
    // calls maker. Destruction runs in reverse, so the store goes before its folder is removed.
    StoreMaker<Store> maker;
    std::unique_ptr<SettingsStore> store = maker.make();
};

using Stores = ::testing::Types<MemorySettingsStore, QtSettingsStore>;
// Instantiates each typed test below once for either store.
TYPED_TEST_SUITE(SettingsContract, Stores);

TYPED_TEST(SettingsContract, ReadsFallbackUntilWrittenThenTheLastValue)
{
    // The base class depends on the template parameter, so its members are found only through
    // this->.
    SettingsStore& s = *this->store;
    EXPECT_EQ(s.GetSetting("Torvalo", "Settings", "Zoom", "2.5"), "2.5");
    // An empty result here also shows that the previous read didn't save its fallback of "2.5".
    EXPECT_EQ(s.GetSetting("Torvalo", "Settings", "Zoom"), "");
    s.SaveSetting("Torvalo", "Settings", "Zoom", "3");
    s.SaveSetting("Torvalo", "Settings", "Zoom", "4");
    EXPECT_EQ(s.GetSetting("Torvalo", "Settings", "Zoom", "2.5"), "4");
    s.SaveSetting("Torvalo", "Settings", "Mode", "");
    EXPECT_EQ(s.GetSetting("Torvalo", "Settings", "Mode", "Select"), "") << "an empty value is a value";
}

TYPED_TEST(SettingsContract, ApplicationsSectionsAndKeyCaseAreSeparate)
{
    SettingsStore& s = *this->store;
    // The four writes differ in application, section or key case and carry the values 1 to 4. If a
    // store merged two of them, the later value would replace the earlier: ignoring case, for
    // instance, would make "Start" read 4 instead of 1.
    s.SaveSetting("Torvalo", "Settings", "Start", "1");
    s.SaveSetting("Torvalo Vek", "Settings", "Start", "2");
    s.SaveSetting("Torvalo", "Settings\\GameLog", "Start", "3");
    s.SaveSetting("Torvalo", "Settings", "start", "4");
    EXPECT_EQ(s.GetSetting("Torvalo", "Settings", "Start"), "1");
    EXPECT_EQ(s.GetSetting("Torvalo Vek", "Settings", "Start"), "2");
    EXPECT_EQ(s.GetSetting("Torvalo", "Settings\\GameLog", "Start"), "3");
    EXPECT_EQ(s.GetSetting("Torvalo", "Settings", "start"), "4");
}

TYPED_TEST(SettingsContract, AwkwardValuesComeBackUnchanged)
{
    SettingsStore& s = *this->store;
    // All the values are saved before the first is read, so a badly escaped one that spoils its
    // neighbours in the file shows up too.
    for (std::size_t i = 0; i < awkwardValues.size(); ++i)
        s.SaveSetting("Torvalo", "Settings", "V" + std::to_string(i), awkwardValues[i]);
    // The fallback "?" is not among the values. With the default fallback, losing the empty string
    // under V0 would go unnoticed.
    for (std::size_t i = 0; i < awkwardValues.size(); ++i)
        EXPECT_EQ(s.GetSetting("Torvalo", "Settings", "V" + std::to_string(i), "?"), awkwardValues[i]);
}

TYPED_TEST(SettingsContract, DeletingASectionKeepsNestedAndOtherSections)
{
    SettingsStore& s = *this->store;
    s.SaveSetting("Torvalo", "Settings", "ShowDieAnim", "True");
    // QSettings takes a slash in a key as a group separator, so this key could look like a nested
    // section. It must still be deleted with its own section.
    s.SaveSetting("Torvalo", "Settings", "Standard/\"Color\" Comments", "1");
    s.SaveSetting("Torvalo", "Settings\\Rules", "Rain", "0");
    s.SaveSetting("Torvalo Vek", "Settings", "Zoom", "1");
    s.DeleteSetting("Torvalo", "Settings");
    // The value was "True", so getting the fallback "1" proves that the key is gone. The two kept
    // settings further down are read without a fallback, where a loss would give an empty string.
    EXPECT_EQ(s.GetSetting("Torvalo", "Settings", "ShowDieAnim", "1"), "1");
    EXPECT_EQ(s.GetSetting("Torvalo", "Settings", "Standard/\"Color\" Comments", "0"), "0");
    EXPECT_EQ(s.GetSetting("Torvalo", "Settings\\Rules", "Rain"), "0");
    EXPECT_EQ(s.GetSetting("Torvalo Vek", "Settings", "Zoom"), "1");
    EXPECT_TRUE(s.GetAllSettings("Torvalo", "Settings").empty());
}

TYPED_TEST(SettingsContract, DeletingAKeyTouchesNothingElse)
{
    SettingsStore& s = *this->store;
    s.SaveSetting("Torvalo", "Settings\\TeamFileList", "a.tem", "False");
    s.SaveSetting("Torvalo", "Settings\\TeamFileList", "b.tem", "True");
    s.DeleteSetting("Torvalo", "Settings\\TeamFileList", "a.tem");
    // Deleting an unknown key does nothing, and an empty key must not be taken to mean the whole
    // section, since b.tem has to survive both calls.
    s.DeleteSetting("Torvalo", "Settings\\TeamFileList", "never written");
    s.DeleteSetting("Torvalo", "Settings\\TeamFileList", "");
    EXPECT_EQ(s.GetAllSettings("Torvalo", "Settings\\TeamFileList"), (Pairs{{"b.tem", "True"}}));
}

TYPED_TEST(SettingsContract, AllSettingsOfASectionAreListedSortedWithTheirKeysIntact)
{
    SettingsStore& s = *this->store;
    s.SaveSetting("Torvalo", "Settings\\CurrStand", "Current Position vs. Last ", "0");
    s.SaveSetting("Torvalo", "Settings\\CurrStand", "# of Rounds Led", "1");
    s.SaveSetting("Torvalo", "Settings\\CurrStand", "a/b\\c%2F", "2");
    // A nested section has its own listing and must not leak into its parent's.
    s.SaveSetting("Torvalo", "Settings\\CurrStand\\Deeper", "not listed", "3");
    // A write under an empty key is dropped, so it is absent from the expected list.
    s.SaveSetting("Torvalo", "Settings\\CurrStand", "", "never stored");
    // The order follows the character codes of the keys, not the order of writing: '#' comes
    // before 'C', and 'C' before 'a'.
    EXPECT_EQ(s.GetAllSettings("Torvalo", "Settings\\CurrStand"),
              (Pairs{{"# of Rounds Led", "1"}, {"Current Position vs. Last ", "0"}, {"a/b\\c%2F", "2"}}));
    EXPECT_TRUE(s.GetAllSettings("Torvalo", "Nothing here").empty());
}

// Writes every key the game uses, then reads a copy of the INI file with a store that never
// saw it, so that the values can only come from the file's text.
TEST(QtSettingsStore, EveryGameKeyRoundTripsThroughTheIniFile)
{
    TemporarySettings written, copied;
    int n = 0;
    {
        // The inner block destroys this store before the file is copied, so that nothing it may
        // still hold in memory is missing from the copy.
        QtSettingsStore store(written.folder());
        for (const SectionKeys& s : gameKeys())
            for (const std::string& key : s.keys)
                store.SaveSetting("Torvalo", s.section, key, "value " + std::to_string(n++) + " of " + key);
    }
    // Serves only to give the path of the application's file.
    QtSettingsStore writer(written.folder());
    // The copy keeps the name Torvalo.ini, because the reader finds the file by application name
    // within its own folder. Without the file each later check would fail, hence the assertion
    // that stops the test.
    ASSERT_TRUE(QFile::copy(writer.fileName("Torvalo"), copied.folder() + "/Torvalo.ini"));

    QtSettingsStore reader(copied.folder());
    // Counting starts again so that each expected value gets the number it was written with.
    n = 0;
    for (const SectionKeys& s : gameKeys()) {
        Pairs expected;
        for (const std::string& key : s.keys) {
            const std::string value = "value " + std::to_string(n++) + " of " + key;
            EXPECT_EQ(reader.GetSetting("Torvalo", s.section, key, "missing"), value) << s.section << " / " << key;
            expected.emplace_back(key, value);
        }
        // GetAllSettings lists by key, while gameKeys() keeps an order of its own.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(reader.GetAllSettings("Torvalo", s.section), expected) << s.section;
    }
}

TEST(QtSettingsStore, KeepsOneFilePerApplicationAndCreatesItsFolder)
{
    TemporarySettings root;
    // Neither level of config/Torvalo exists yet in the new temporary folder, so the store has to
    // create both.
    QtSettingsStore store(root.folder() + "/config/Torvalo");
    store.SaveSetting("Torvalo", "Settings", "Zoom", "2.5");
    store.SaveSetting("Torvalo Vek", "Settings", "Zoom", "1.5");
    EXPECT_TRUE(QFile::exists(root.folder() + "/config/Torvalo/Torvalo.ini"));
    EXPECT_TRUE(QFile::exists(root.folder() + "/config/Torvalo/Torvalo Vek.ini"));
}

} // namespace
} // namespace tvo
