#pragma once

#include "designer/editor/TrackInfoForm.h"
#include "designer/tools/CornerTools.h"

#include <optional>
#include <string>
#include <string_view>

namespace tvo {

enum class ControlState { Enabled, Visible, Checked };

// The system pointer codes of the drawing area.
namespace MousePointers {
inline constexpr int Arrow = 1;
inline constexpr int SizeAll = 5;
inline constexpr int SizeNS = 7;
inline constexpr int SizeWE = 9;
} // namespace MousePointers

// What the editor tells the designer window to show. Controls are named by their toolbar
// key ("GridMedium") or menu item name ("MnuSave", "MnuDetail(2)"); a toolbar button that is
// a group member is pressed by setting Checked, which releases the group's other buttons.
class EditorUi {
public:
    virtual ~EditorUi() = default;
    // A status bar panel's text, by the panel's key ("Mode", "Grid", "Zoom", ...).
    virtual void setPanelText(std::string_view panel, const std::string& text) = 0;
    virtual void setCaption(const std::string& caption) = 0;
    virtual void setControl(std::string_view name, ControlState state, bool on) = 0;
    virtual void setMenuCaption(std::string_view name, const std::string& caption) = 0;
    // A panel combo's selected item (-1: none) and a panel text box's text, shown without
    // running the controls' handlers.
    virtual void setComboIndex(std::string_view name, int index) = 0;
    virtual void setText(std::string_view name, const std::string& text) = 0;
    // Enables or disables every main toolbar entry of that tag ("Space").
    virtual void setTaggedEnabled(std::string_view tag, bool enabled) = 0;
    // Shows or hides, and enables or disables, every entry of the polygon toolbar.
    virtual void setPolygonButtons(bool visible, bool enabled) = 0;
    // Shows the main toolbar's buttons from the fourth on.
    virtual void showTrackButtons() = 0;
    // Shows the drawing area and the status bar.
    virtual void showDrawArea() = 0;
    // Fills the Corner Properties window, centres it over the main window and shows it.
    virtual void showCornerProp(const CornerForm& /*form*/) {}
    // While the Corner Properties window is open: refilled for a new current corner, closed
    // when there is none.
    virtual void refillCornerProp(const std::optional<CornerForm>& /*form*/) {}
    // Shows the Track Information dialog modally: the boxes' texts after OK, nothing after Cancel.
    virtual std::optional<TrackInfoForm> showTrackInfo(const TrackInfoForm& /*form*/) { return std::nullopt; }
    // Opens a pop-up menu of the menu tree ("MnuPoly") at the pointer.
    virtual void popUpMenu(std::string_view /*name*/) {}
    // The drawing area's pointer: a system pointer code (1 arrow, 5 four-way move, 7 and 9
    // resize), or the picture of CursorImages with that key.
    virtual void setMousePointer(int /*code*/) {}
    virtual void setMouseIcon(std::string_view /*key*/) {}
};

} // namespace tvo
