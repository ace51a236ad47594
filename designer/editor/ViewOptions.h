#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tvo {

// The seven markings of the Options menu that can be switched on and off.
enum class DrawToggle { WorldCOR, SpaceCOR, TrackVector, Next, Adjacent, Symbol, Flags };

// A toggle's settings key and menu item, in menu order.
struct DrawToggleNames {
    DrawToggle toggle;
    std::string_view settingsKey;
    std::string_view menuItem;
};

inline constexpr std::array<DrawToggleNames, 7> DrawToggles = {{
    {DrawToggle::WorldCOR, "DrawWorldCOR", "MnuDrawWorldCOR"},
    {DrawToggle::SpaceCOR, "DrawSpaceCOR", "MnuDrawSpaceCOR"},
    {DrawToggle::TrackVector, "DrawTrackVector", "MnuDrawTrackVector"},
    {DrawToggle::Next, "DrawNext", "MnuDrawNext"},
    {DrawToggle::Adjacent, "DrawAdjacent", "MnuDrawAdjacent"},
    {DrawToggle::Symbol, "DrawSymbol", "MnuDrawSymbol"},
    {DrawToggle::Flags, "DrawFlags", "MnuDrawFlags"},
}};

inline constexpr std::string_view OfferFilledCaption = "Draw Filled Polygons";
inline constexpr std::string_view OfferWireframeCaption = "Draw Wireframe";

// What the drawing area shows: the filled or the wireframe view, the track detail level and
// the seven markings. The menu shows this state; every painter reads it afresh.
class ViewOptions {
public:
    // The filled view is shown while the view item offers anything but the filled polygons.
    bool filledView() const { return filled_; }
    // The view item's caption: it offers the view a click switches to.
    std::string fullDetailCaption() const;
    // A click on the view item: the other view.
    void switchView()
    {
        filled_ = !filled_;
        clicked_ = true;
    }

    // 1 Low, 2 Medium, 3 High, 4 VeryHigh; polygons of a higher Detail are not drawn.
    int detailLevel() const { return detailLevel_; }
    void setDetailLevel(int level) { detailLevel_ = level; }

    bool isOn(DrawToggle toggle) const { return toggles_[index(toggle)]; }
    void set(DrawToggle toggle, bool on) { toggles_[index(toggle)] = on; }
    // The primary space's own marker shows while Next or Adjacent markers do.
    bool showsPrimary() const { return isOn(DrawToggle::Next) || isOn(DrawToggle::Adjacent); }

private:
    static std::size_t index(DrawToggle toggle) { return static_cast<std::size_t>(toggle); }

    bool filled_ = false;
    bool clicked_ = false; // before the first click the caption keeps its access key
    int detailLevel_ = 2;
    std::array<bool, 7> toggles_{true, true, true, true, true, true, true};
};

} // namespace tvo
