/*
 * Turns the stored setting texts into a usable DesignerSettings and writes one back. Reading
 * parses each text by itself, so one bad value falls back without spoiling the others. The window
 * state is read first because it decides whether the stored bounds count at all; the bounds are
 * then checked against the screens. Writing leaves out what the current window state cannot tell,
 * so older stored values stay in place.
 */
#include "designer/editor/DesignerSettings.h"

#include "designer/editor/RoundTripText.h"
#include "platform/AsciiCase.h"
#include "platform/Units.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace tvo {

namespace {

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The whole text as a finite number, or nothing.
std::optional<float> finiteNumber(std::string_view text)
{
    text = trimmed(text);
    float value = 0;
    // from_chars ignores the locale and may stop early: "2,5" ends at the comma, so the end check
    // rejects it rather than returning 2. It also accepts "inf" and "nan", which isfinite turns
    // away.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<bool> truthValue(std::string_view text)
{
    // Accepts the words in any letter case, then numbers: "-1" is true, "0" is false, "yes" is
    // nothing.
    const std::string lower = asciiLowered(std::string(trimmed(text)));
    if (lower == "true")
        return true;
    if (lower == "false")
        return false;
    if (const auto number = finiteNumber(lower))
        return *number != 0;
    return std::nullopt;
}

// Keeps only a reference, so the store must outlive the reader.
class Reader {
public:
    explicit Reader(const SettingsStore& store) : store_(store) {}

    std::string text(std::string_view key) const
    {
        return store_.GetSetting(DesignerSettings::Application, DesignerSettings::Section, std::string(key));
    }
    float number(std::string_view key, float fallback) const { return finiteNumber(text(key)).value_or(fallback); }

private:
    const SettingsStore& store_;
};

int readState(const Reader& reader)
{
    const auto state = finiteNumber(reader.text("WindowState"));
    // The value becomes an int below, so 1.5 or 3 must be caught here; both give the normal state.
    if (!state || *state != std::trunc(*state) || *state < WindowNormal || *state > WindowMaximized)
        return WindowNormal;
    return static_cast<int>(*state);
}

TwipsRect readPlacement(const Reader& reader, const TwipsRect& primary)
{
    TwipsRect window;
    // The size comes first because the fallback position depends on it: with a width of 6000 on a
    // primary screen 20000 wide at left 0, a missing WindowLeft becomes 7000.
    window.width = reader.number("WindowWidth", pixelsToTwips(DesignerSettings::DefaultWidthPixels));
    window.height = reader.number("WindowHeight", pixelsToTwips(DesignerSettings::DefaultHeightPixels));
    const TwipsRect centred = centredOn(primary, window.width, window.height);
    window.left = reader.number("WindowLeft", centred.left);
    window.top = reader.number("WindowTop", centred.top);
    return window;
}

bool onSomeScreen(const TwipsRect& window, std::span<const TwipsRect> screens)
{
    for (const TwipsRect& screen : screens)
        if (window.overlaps(screen))
            return true;
    return false;
}

} // namespace

bool TwipsRect::overlaps(const TwipsRect& other) const
{
    // Strict comparisons, so rectangles that merely touch along an edge do not overlap.
    return left < other.left + other.width && other.left < left + width && top < other.top + other.height &&
           other.top < top + height;
}

TwipsRect centredOn(const TwipsRect& screen, float width, float height)
{
    // A free width of 2001 gives 1000. A window larger than the screen has a negative free measure
    // and starts before the screen's edge.
    const auto half = [](double free) { return static_cast<float>(std::trunc(roundHalfEven(free) / 2)); };
    return {screen.left + half(screen.width - width), screen.top + half(screen.height - height), width, height};
}

DesignerSettings DesignerSettings::read(const SettingsStore& store, std::span<const TwipsRect> screens)
{
    const Reader reader(store);
    const TwipsRect primary = screens.empty() ? TwipsRect{} : screens.front();
    DesignerSettings settings;
    settings.windowState = readState(reader);
    // A maximized window gets default bounds to return to; stored bounds are ignored.
    if (settings.windowState == WindowMaximized)
        settings.window = centredOn(primary, pixelsToTwips(DefaultWidthPixels), pixelsToTwips(DefaultHeightPixels));
    else
        settings.window = readPlacement(reader, primary);
    // Only the position is replaced, the size stays. A window that is partly on a screen is left
    // where it is.
    if (!onSomeScreen(settings.window, screens))
        settings.window = centredOn(primary, settings.window.width, settings.window.height);
    settings.mode = editModeFromKey(reader.text("Mode")).value_or(EditMode::TranslateView);
    const float zoom = reader.number("Zoom", 2.5f);
    // Zero and negative numbers parse well but cannot serve as a zoom, which dragStep divides by.
    settings.zoom = zoom > 0 ? zoom : 2.5f;
    for (const DrawToggleNames& names : DrawToggles)
        settings.draw[static_cast<std::size_t>(names.toggle)] =
            truthValue(reader.text(names.settingsKey)).value_or(true);
    return settings;
}

void DesignerSettings::write(SettingsStore& store) const
{
    const auto save = [&store](std::string_view key, const std::string& value) {
        store.SaveSetting(Application, Section, std::string(key), value);
    };
    // A minimized window leaves the previously stored state alone, so the next start does not open
    // minimized because of it.
    if (windowState != WindowMinimized)
        save("WindowState", std::to_string(windowState));
    // Only in the normal state are the bounds saved; otherwise those of an earlier session remain
    // stored.
    if (windowState == WindowNormal) {
        save("WindowWidth", roundTripText(window.width));
        save("WindowHeight", roundTripText(window.height));
        save("WindowLeft", roundTripText(window.left));
        save("WindowTop", roundTripText(window.top));
    }
    save("Mode", std::string(editModeKey(mode)));
    save("Zoom", roundTripText(zoom));
    for (const DrawToggleNames& names : DrawToggles)
        save(names.settingsKey, drawOn(names.toggle) ? "True" : "False");
}

} // namespace tvo
