/*
 * Holds the fixed contents of the main toolbar and the polygon toolbar as two constant tables and
 * answers lookups by key. The tables are exposed as spans in toolbar order, and findToolbarEntry
 * searches them through those same spans. toolbarDescription builds on that search. All the data
 * is constant and lasts as long as the program, so the spans, entry pointers and text views handed
 * out stay valid.
 */
#include "designer/editor/ToolbarTable.h"

#include <array>

namespace tvo {

namespace {

using S = ToolStyle;

// The row order is the toolbar order. The first text is the key used for lookups; the last can
// differ from it, as with SetPrimarySpace and PrimarySpace, so one cannot stand in for the other.
// The trailing true appears on RotateSpace and GridMedium, one in each run of Group rows, and the
// other rows leave that member at its default. The array size has to follow the number of rows:
// too small does not compile, and too large adds blank entries at the end.
constexpr std::array<ToolbarEntry, 35> VekToolbar = {{
    {"New3Lane", S::Button, "", "New 3 Lane Track", "Create a new 3-lane track", "New3Lane"},
    {"New4Lane", S::Button, "", "New 4 Lane Track", "Create a new 4-lane track", "New4Lane"},
    {"LoadTrack", S::Button, "", "Load Track", "Load a track file", "LoadTrack"},
    {"SaveTrack", S::Button, "", "Save Track", "Save the current track file", "SaveTrack"},
    {"", S::Separator, "", "", "", ""},
    {"TrackInfo", S::Button, "", "TrackInfo", "Edit detailed info about the track", "TrackInfo"},
    {"", S::Separator, "", "", "", ""},
    {"RefreshView", S::Button, "", "Refresh View", "Refresh the drawing area", "RefreshView"},
    {"CenterView", S::Button, "", "Reset View", "Reset the view back to the origin", "CenterView"},
    {"CenterSpace", S::Button, "", "Center Space", "Center the current space in the view", "CenterSpace"},
    {"", S::Separator, "", "", "", ""},
    {"ZoomView", S::Group, "", "Zoom View", "Zoom the view in and out", "ZoomView"},
    {"TranslateView", S::Group, "", "Translate View", "Drag the view window", "TranslateView"},
    {"TranslateSpace", S::Group, "", "Translate Space", "Move the current track space", "TranslateSpace"},
    {"RotateSpace", S::Group, "", "Rotate Space", "Rotate the current track space", "RotateSpace", true},
    {"TranslateTrack", S::Group, "", "Translate Track", "Move the entire track", "TranslateTrack"},
    {"RotateTrack", S::Group, "", "Rotate Track", "Rotate the entire track", "RotateTrack"},
    {"EditCorner", S::Group, "", "Edit Corner", "Create/Edit corner \"flags\" on the track layout", "EditCorner"},
    {"PolyMode", S::Group, "", "Polygon Mode", "Draw background polygons", "PolyMode"},
    {"", S::Separator, "Space", "", "", ""},
    {"AddSpace", S::Button, "Space", "", "Add the current space to the track layout", "AddSpace"},
    {"DeleteSpace", S::Button, "Space", "Delete Space", "Delete the current space from the track layout", "DeleteSpace"},
    {"ResetSpace", S::Button, "Space", "Reset Space", "Reset the space back to original location", "ResetSpace"},
    {"ChangeCOR", S::Button, "Space", "", "Change the current Center of Rotation", "ChangeCOR"},
    {"ScaleSpaceUp", S::Button, "Space", "Scale Space Up", "Increase the length of the current space", "ScaleSpaceUp"},
    {"ScaleSpaceDown", S::Button, "Space", "Scale Space Down", "Decrease the length of the current space", "ScaleSpaceDown"},
    {"SetPrimarySpace", S::Button, "Space", "Set Primary Space", "Set the current space as the \"primary\"", "PrimarySpace"},
    {"SetNextSpace", S::Button, "Space", "Set Next Space", "Set the current space as a \"next\" option", "NextSpace"},
    {"SetAdjacentSpace", S::Button, "Space", "Set Adjacent Space", "Set the current space as adjacent to the \"primary\"", "AdjacentSpace"},
    {"", S::Separator, "", "", "", ""},
    {"GridFine", S::Group, "", "Fine Grid ", "Fine grid setting", "GridFine"},
    {"GridMedium", S::Group, "", "Medium Grid ", "Medium grid setting", "GridMedium", true},
    {"GridCoarse", S::Group, "", "Coarse Grid", "Coarse grid setting", "GridCoarse"},
    {"", S::Separator, "", "", "", ""},
    {"Options", S::Button, "", "", "Set program options", "Options"},
}};

// The first six keys are the same as those in PolyTools, in the same order. polyToolFromKey
// compares them exactly, so a key renamed here without the other no longer yields its tool. Here
// too the last text can differ from the key: CreatePoly goes with NewPoly.
constexpr std::array<ToolbarEntry, 15> VekPolyToolbar = {{
    {"CreatePoly", S::Group, "", "", "Create a new polygon", "NewPoly"},
    {"CreateRectangle", S::Group, "", "", "Create a new rectangle polygon", "NewRectangle"},
    {"CreateRoad", S::Group, "", "", "Create a new road polygon", "NewRoad"},
    {"EditPolyVertex", S::Group, "", "", "Create/Edit vertices of the current polygon", "EditPolyVertex"},
    {"TranslatePoly", S::Group, "", "", "Move the current polygon", "TranslatePoly"},
    {"RotatePoly", S::Group, "", "", "Rotate the current polygon", "RotatePoly"},
    {"", S::Separator, "", "", "", ""},
    {"DeletePoly", S::Button, "", "", "Delete the current polygon", "DeletePoly"},
    {"PolyFillcolor", S::DropDown, "Polygon", "Poly Fillcolor", "Edit the current polygon fill color", "PolyFillcolor"},
    {"PolyOutline", S::DropDown, "Polygon", "Poly Outline", "Edit the current polygon outline color", "PolyOutline"},
    {"PolyFront", S::Button, "", "", "Move the current polygon to the front of the Z order", "PolyFront"},
    {"PolyForward", S::Button, "Polygon", "Poly Forward", "Move the current polygon forward in the Z order", "PolyForward"},
    {"PolyBackward", S::Button, "Polygon", "Poly Backward", "Move the current polygon backward in the Z order", "PolyBackward"},
    {"PolyBack", S::Button, "Polygon", "", "Move the current polygon to the back of the Z order", "PolyBack"},
    {"", S::Separator, "Polygon", "", "", ""},
}};

} // namespace

std::span<const ToolbarEntry> vekToolbarEntries() { return VekToolbar; }
std::span<const ToolbarEntry> vekPolyToolbarEntries() { return VekPolyToolbar; }

// Keys are compared exactly, including case. The main toolbar is searched first, so it would win
// if a key were ever added to both tables.
const ToolbarEntry* findToolbarEntry(std::string_view key)
{
    // Separators have empty keys, so without this test an empty key would return the first
    // separator of the main toolbar instead of nothing.
    if (key.empty())
        return nullptr;
    for (const auto entries : {vekToolbarEntries(), vekPolyToolbarEntries()})
        for (const ToolbarEntry& entry : entries)
            if (entry.key == key)
                return &entry;
    return nullptr;
}

// An unknown or empty key gives an empty view, so the caller needs no null test. A separator's
// description cannot be reached this way.
std::string_view toolbarDescription(std::string_view key)
{
    const ToolbarEntry* entry = findToolbarEntry(key);
    return entry ? entry->description : std::string_view();
}

} // namespace tvo
