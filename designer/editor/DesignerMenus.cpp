/*
 * Holds the designer's menus as one constant table in display order, with their captions,
 * shortcuts and starting states. The tree is flat: menus have level 0, their entries level 1 and
 * the entries of submenus level 2, so an entry belongs to the nearest one of a lower level before
 * it. Small constexpr helpers build the rows. Callers read the whole table as a span or look up
 * one entry by name; neither way allows a change, so these are starting states only.
 */
#include "designer/editor/DesignerMenus.h"

namespace tvo {

namespace {

using K = MenuKind;

// The helpers fill MenuEntry by position: level, kind, name, caption, shortcut, enabled, visible,
// checkable, checked, popup. A change in the order of those members has to be repeated in each
// helper. Popup marks the corner, polygon and vertex menus, which are kept apart from the four
// ordinary ones.
constexpr MenuEntry menu(std::string_view name, std::string_view caption, bool popup = false)
{
    return {0, K::Menu, name, caption, {}, true, true, false, false, popup};
}
constexpr MenuEntry item(std::string_view name, std::string_view caption, std::string_view shortcut = {}, bool enabled = true)
{
    return {1, K::Item, name, caption, shortcut, enabled};
}
constexpr MenuEntry separator(std::string_view name, bool visible = true)
{
    return {1, K::Separator, name, "-", {}, true, visible};
}
// A submenu is a Menu at level 1, and the subItem rows directly after it are its contents.
constexpr MenuEntry subMenu(std::string_view name, std::string_view caption, bool enabled)
{
    return {1, K::Menu, name, caption, {}, enabled};
}
// These start enabled even under a disabled submenu; disabling the parent is enough to keep them
// out of reach.
constexpr MenuEntry subItem(std::string_view name, std::string_view caption, bool checkable = false, bool checked = false)
{
    return {2, K::Item, name, caption, {}, true, true, checkable, checked};
}
// Hidden at the start with a placeholder caption, as is Separator3, which follows the five recent
// tracks.
constexpr MenuEntry recentTrack(std::string_view name) { return {1, K::Item, name, "Recent Track", {}, true, false}; }
// Checkable and already checked, so all of these drawings are on at the start.
constexpr MenuEntry drawToggle(std::string_view name, std::string_view caption)
{
    return {1, K::Item, name, caption, {}, true, true, true, true};
}

// Save and Save As start disabled, unlike the other File items: until the first track exists
// the file name may already name the most recent track, which saving would overwrite with
// the empty model.
constexpr MenuEntry AllMenus[] = {
    menu("MnuFile", "&File"),
    item("MnuNew3", "New &3-Lane Track"),
    item("MnuNew4", "New &4-Lane Track"),
    item("MnuOpen", "&Open", "Ctrl+O"),
    item("MnuSave", "&Save", "Ctrl+S", false),
    item("MnuSaveAs", "Save &As...", "Ctrl+A", false),
    separator("Separator1"),
    item("MnuTrackInfo", "&Track Info", "Ctrl+T", false),
    separator("Separator2"),
    recentTrack("MnuRecentTrack(0)"),
    recentTrack("MnuRecentTrack(1)"),
    recentTrack("MnuRecentTrack(2)"),
    recentTrack("MnuRecentTrack(3)"),
    recentTrack("MnuRecentTrack(4)"),
    separator("Separator3", false),
    item("MnuExit", "E&xit"),
    menu("MnuTools", "&Tools"),
    item("MnuReorder", "&Reorder Lane", {}, false),
    item("MnuCreatePitPaint", "Create &Pit \"Paint\" Spaces", {}, false),
    item("MnuAssignSeg", "&Assign Segments", {}, false),
    item("MnuAutoTagSpaces", "Auto-&Tag Spaces", {}, false),
    subMenu("MnuClearTags", "Clear Tags", false),
    subItem("MnuClearAllTags", "Cl&ear All Tags"),
    subItem("MnuClearCornerTags", "Clear Corner Tags"),
    subItem("MnuClearStraightTags", "Clear Straight Tags"),
    subMenu("MnuStartingGrid", "Starting Grid", false),
    subItem("MnuNormalStartGrid", "Create Normal Grid"),
    subItem("MnuTightStartGrid", "Create Tight Grid"),
    subItem("MnuClearStartGrid", "Clear Starting Grid"),
    item("MnuSetBackColor", "Set &Background Color", {}, false),
    item("MnuCreateOutline", "Create &Outline Polys", {}, false),
    item("MnuCenterTrack", "&Center Track", {}, false),
    menu("MnuOptions", "&Options"),
    item("MnuDrawFullDetail", "Draw &Filled Polygons"),
    subMenu("MnuTrackDetailLevel", "Track &Detail Level", true),
    subItem("MnuDetail(1)", "Low", true),
    subItem("MnuDetail(2)", "Medium", true, true),
    subItem("MnuDetail(3)", "High", true),
    subItem("MnuDetail(4)", "VeryHigh", true),
    separator("Separator4"),
    drawToggle("MnuDrawWorldCOR", "Draw &World COR"),
    drawToggle("MnuDrawSpaceCOR", "Draw Space C&OR"),
    drawToggle("MnuDrawTrackVector", "Draw &Track Vector"),
    drawToggle("MnuDrawNext", "Draw \"&Next\" Spaces"),
    drawToggle("MnuDrawAdjacent", "Draw &Adjacent Spaces"),
    drawToggle("MnuDrawSymbol", "Draw Space S&ymbols"),
    drawToggle("MnuDrawFlags", "Draw Corner F&lags"),
    menu("MnuHelp", "&Help"),
    item("MnuAbout", "&About"),
    menu("MnuCorner", "Corner Menu", true),
    item("MnuCornerInfo", "Edit Corner Info"),
    item("MnuDeleteCorner", "Delete Corner"),
    menu("MnuPoly", "Polygon Menu", true),
    item("MnuPolyFillColor", "Polygon Fill Color"),
    item("MnuPolyOutline", "Polygon Outline Color"),
    item("MnuDupPoly", "Duplicate Polygon"),
    item("MnuDeletePoly", "Delete Polygon"),
    menu("MnuVertex", "Vertex Menu", true),
    item("MnuAddVtx", "Add Vertex"),
    item("MnuDeleteVtx", "Delete Vertex"),
};

} // namespace

// The table has static storage, so the span and the pointers from findMenuEntry stay valid for the
// whole run.
std::span<const MenuEntry> designerMenus() { return AllMenus; }

const MenuEntry* findMenuEntry(std::string_view name)
{
    // Names are compared exactly, letter case and index included, as in "MnuDetail(2)". The first
    // match wins, so a repeated name would hide the later row; an unknown name gives null.
    for (const MenuEntry& entry : AllMenus)
        if (entry.name == name)
            return &entry;
    return nullptr;
}

} // namespace tvo
