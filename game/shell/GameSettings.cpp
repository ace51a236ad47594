/*
 * Moves window placement and options between typed fields and the text values of a SettingsStore.
 * Numbers, check boxes and the view mode pass through parsers that give a default for text they
 * cannot read. Start-up reads the window first and the options second, while storeOptions and
 * storeWindow write separate sets of keys. Readers and writers spell their keys independently, so
 * a key renamed on one side must be renamed on the other or the stored value is no longer found.
 */
#include "game/shell/GameSettings.h"

#include "game/shell/OptionCaptions.h"

#include <charconv>
#include <cmath>

namespace tvo {

namespace {

// The whole text must be a number: "12" gives 12, while "12px", " 12", an empty text or a value
// too large for int gives nothing.
std::optional<int> wholeNumber(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<float> realNumber(std::string_view text)
{
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also accepts "inf" and "nan", which would otherwise get through as a zoom.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// to_chars ignores the locale and writes the shortest text that reads back as the same value, so a
// zoom of 2.5 is stored as "2.5" and survives any number of store and read rounds.
template <typename T>
std::string numberText(T value)
{
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc{} ? std::string(buffer, end) : std::string("0");
}

std::string boxText(bool value) { return value ? "1" : "0"; }

// A check box stored as "1"/"0"; anything else reads as the default.
bool boxValue(const std::string& text, bool fallback)
{
    if (text == "1")
        return true;
    if (text == "0")
        return false;
    return fallback;
}

// "True"/"False" in any letter case, or a number (not 0 is true).
bool truthValue(const std::string& text, bool fallback)
{
    std::string lower;
    for (char c : text)
        lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (lower == "true")
        return true;
    if (lower == "false")
        return false;
    if (const auto number = realNumber(text))
        return *number != 0;
    return fallback;
}

} // namespace

StartupSettings GameSettings::readAtStartup(int screenWidth, int screenHeight)
{
    StartupSettings read;
    // The window must be read before the deletion below, because its keys lie in the same section
    // and the stored placement would be lost for this start.
    read.window = readWindow(screenWidth, screenHeight);
    const std::string oldAnimation = get("ShowDieAnim", "1");
    if (oldAnimation == "True" || oldAnimation == "False")
        store_.DeleteSetting(Application, Section);
    read.options = readOptions();
    return read;
}

WindowSettings GameSettings::readWindow(int screenWidth, int screenHeight) const
{
    WindowSettings window;
    // Anything but Maximized, including a stored 1 for minimized, starts as a normal window.
    window.WindowState = getInt("WindowState", WindowSettings::Normal) == WindowSettings::Maximized
                             ? WindowSettings::Maximized
                             : WindowSettings::Normal;
    if (window.WindowState == WindowSettings::Maximized) {
        window.WindowWidth = WindowSettings::MaximizedNormalWidth;
        window.WindowHeight = WindowSettings::MaximizedNormalHeight;
        // On a screen of 19200 by 14400 twips this gives left (19200 - 11970) / 2 = 3615 and top
        // (14400 - 9000) / 2 = 2700.
        window.WindowLeft = (screenWidth - window.WindowWidth) / 2;
        window.WindowTop = (screenHeight - window.WindowHeight) / 2;
    } else {
        // Width and height come first because the default position is worked out from them: a
        // stored width of 12000 on a 19200 screen centres at left 3600.
        window.WindowWidth = getInt("WindowWidth", window.WindowWidth);
        window.WindowHeight = getInt("WindowHeight", window.WindowHeight);
        window.WindowLeft = getInt("WindowLeft", (screenWidth - window.WindowWidth) / 2);
        window.WindowTop = getInt("WindowTop", (screenHeight - window.WindowHeight) / 2);
    }
    window.GameInfoFrameHeight = getInt("GameInfoFrameHeight", window.GameInfoFrameHeight);
    window.Mode = viewModeFromKey(get("Mode", "Select")).value_or(ViewMode::Select);
    window.Zoom = realNumber(get("Zoom", "2.5")).value_or(Viewport::DefaultZoom);
    return window;
}

GameOptions GameSettings::readOptions() const
{
    GameOptions o;
    // Pairs a stored key with the option field it fills, so that one loop can read them all.
    struct Box {
        const char* key;
        bool GameOptions::*field;
    };
    static constexpr Box boxes[] = {
        {"ShowDieAnim", &GameOptions::ShowDieAnimChk},   {"AutoCent", &GameOptions::AutoCenterChk},
        {"AutoScroll", &GameOptions::AutoScrollChk},     {"DrawDieIcons", &GameOptions::ShowDieIconsChk},
        {"CarBlink", &GameOptions::BlinkCarChk},         {"ShowNextSpaces", &GameOptions::ShowNextChk},
        {"ShowFinalSpace", &GameOptions::ShowFinalChk},  {"FlashWear", &GameOptions::FlashWearChk},
        {"FlashRetire", &GameOptions::FlashRetireChk},   {"ScrollBars", &GameOptions::ScrollBarChk},
        {"DriverComm", &GameOptions::DriverCommChk},     {"UseMetric", &GameOptions::UseMetricChk},
        {"AutoRoll", &GameOptions::AutoRollChk},         {"AutoSave", &GameOptions::AutoSaveChk},
        {"WarnOvershoot", &GameOptions::WarnOvershootChk}, {"EnableEMail", &GameOptions::EnableEMailChk},
        {"ShowMessage", &GameOptions::ShowMessageChk},   {"AutoMail", &GameOptions::AutoMailChk},
        {"AutoMailCheck", &GameOptions::AutoCheckMailChk},
    };
    // The field's initial value serves as the default, so defaults are changed in GameOptions and
    // not here.
    for (const Box& box : boxes)
        o.*box.field = getBox(Section, box.key, o.*box.field);
    const int detail = getInt("TrackDetail", TrackDetailMedium);
    // The value is kept only if it is a valid level; a stored 7 or -1 becomes medium.
    o.TrackDetailCombo = detail >= 0 && detail < TrackDetailLevels ? detail : TrackDetailMedium;
    o.AutoCheckMailTxt = get("AutoMailCheckInterval", "0");
    o.MaildirTxt = store_.GetSetting(Application, MailSection, "Maildir");
    o.SendCommandTxt = store_.GetSetting(Application, MailSection, "SendCommand");
    readLogAndStandings(o);
    return o;
}

void GameSettings::readLogAndStandings(GameOptions& o) const
{
    // The caption is itself the stored key, so rewording one makes the value saved under the old
    // wording unreachable. The captions must also stay in the same order as the boxes.
    for (std::size_t i = 0; i < o.GameLogOptionChk.size(); ++i)
        o.GameLogOptionChk[i] = getBox(GameLogSection, GameLogEntryCaptions[i], true);
    o.StandardInfoComments = truthValue(store_.GetSetting(Application, GameLogSection, "StandardOrColor", "False"), false);
    o.CollPrevRoundsChk = getBox(GameLogSection, "Auto-Collapse Previous", true);
    for (std::size_t k = 0; k < o.CurrStandOptionChk.size(); ++k)
        o.CurrStandOptionChk[k] = getBox(CurrStandSection, CurrStandOptionCaptions[k], true);
}

// The options are taken by reference because the mail interval may be filled in here, and the
// caller's copy then holds the same "5" that is stored.
void GameSettings::storeOptions(GameOptions& o)
{
    putBox(Section, "ShowDieAnim", o.ShowDieAnimChk);
    putBox(Section, "AutoCent", o.AutoCenterChk);
    putBox(Section, "AutoScroll", o.AutoScrollChk);
    putBox(Section, "DrawDieIcons", o.ShowDieIconsChk);
    putBox(Section, "CarBlink", o.BlinkCarChk);
    putBox(Section, "ShowNextSpaces", o.ShowNextChk);
    putBox(Section, "ShowFinalSpace", o.ShowFinalChk);
    putBox(Section, "FlashWear", o.FlashWearChk);
    putBox(Section, "FlashRetire", o.FlashRetireChk);
    putBox(Section, "ScrollBars", o.ScrollBarChk);
    put("TrackDetail", numberText(o.TrackDetailCombo));
    putBox(Section, "DriverComm", o.DriverCommChk);
    putBox(Section, "UseMetric", o.UseMetricChk);
    putBox(Section, "AutoRoll", o.AutoRollChk);
    putBox(Section, "AutoSave", o.AutoSaveChk);
    putBox(Section, "WarnOvershoot", o.WarnOvershootChk);
    // This has to happen before the interval is written further down, or the empty text would be
    // stored.
    if (o.AutoCheckMailChk && o.AutoCheckMailTxt.empty())
        o.AutoCheckMailTxt = "5";
    putBox(Section, "EnableEMail", o.EnableEMailChk);
    putBox(Section, "ShowMessage", o.ShowMessageChk);
    putBox(Section, "AutoMail", o.AutoMailChk);
    putBox(Section, "AutoMailCheck", o.AutoCheckMailChk);
    put("AutoMailCheckInterval", o.AutoCheckMailTxt);
    store_.SaveSetting(Application, MailSection, "Maildir", o.MaildirTxt);
    store_.SaveSetting(Application, MailSection, "SendCommand", o.SendCommandTxt);
    for (std::size_t i = 0; i < o.GameLogOptionChk.size(); ++i)
        putBox(GameLogSection, GameLogEntryCaptions[i], o.GameLogOptionChk[i]);
    store_.SaveSetting(Application, GameLogSection, "StandardOrColor", o.StandardInfoComments ? "True" : "False");
    putBox(GameLogSection, "Auto-Collapse Previous", o.CollPrevRoundsChk);
    for (std::size_t k = 0; k < o.CurrStandOptionChk.size(); ++k)
        putBox(CurrStandSection, CurrStandOptionCaptions[k], o.CurrStandOptionChk[k]);
}

void GameSettings::storeWindow(const WindowSettings& window)
{
    // A minimized window leaves the earlier stored state in place, and the next start uses that
    // one.
    if (window.WindowState != WindowSettings::Minimized) {
        put("WindowState", numberText(window.WindowState));
        // A maximized window writes its state alone, so the last normal rectangle stays in the
        // store.
        if (window.WindowState == WindowSettings::Normal) {
            put("WindowLeft", numberText(window.WindowLeft));
            put("WindowTop", numberText(window.WindowTop));
            put("WindowWidth", numberText(window.WindowWidth));
            put("WindowHeight", numberText(window.WindowHeight));
        }
    }
    put("GameInfoFrameHeight", numberText(window.GameInfoFrameHeight));
    put("Mode", std::string(viewModeKey(window.Mode)));
    put("Zoom", numberText(window.Zoom));
}

std::string GameSettings::localEMail() const { return get("LocalEMail", ""); }

void GameSettings::setLocalEMail(const std::string& address) { put("LocalEMail", address); }

std::string GameSettings::get(const char* key, const std::string& fallback) const
{
    return store_.GetSetting(Application, Section, key, fallback);
}

int GameSettings::getInt(const char* key, int fallback) const
{
    // A missing value arrives as empty text, which does not parse, so missing and malformed values
    // both end at the fallback.
    return wholeNumber(get(key, "")).value_or(fallback);
}

bool GameSettings::getBox(const char* section, std::string_view key, bool fallback) const
{
    // The fallback is given twice: as text for a missing value, and to boxValue for a stored text
    // that is neither "1" nor "0".
    return boxValue(store_.GetSetting(Application, section, std::string(key), boxText(fallback)), fallback);
}

void GameSettings::put(const char* key, const std::string& value) { store_.SaveSetting(Application, Section, key, value); }

void GameSettings::putBox(const char* section, std::string_view key, bool value)
{
    store_.SaveSetting(Application, section, std::string(key), boxText(value));
}

} // namespace tvo
