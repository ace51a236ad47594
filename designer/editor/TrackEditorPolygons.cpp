/*
 * Edits the list of background polygons: builds them vertex by vertex, copies, deletes, recolours
 * and reorders them, and generates them from the track or from a line of road points. CurrPoly and
 * CurrVtx in state_ name the polygon and vertex that the commands act on, and currentPolygon and
 * hasCurrentVertex test them before use. Adding or removing polygons therefore has to move these
 * indices along. The list order is also the painting order, so the last polygon lies on top.
 */
#include "designer/editor/TrackEditor.h"

#include "designer/tools/PolyColors.h"
#include "designer/tools/PolygonVertices.h"
#include "designer/tools/RoadPolygon.h"
#include "designer/tools/TrackOutline.h"

#include <algorithm>

namespace tvo {

namespace {

// An empty list gives 0 as well, so the result alone does not prove that a polygon exists.
int lastIndexOf(const std::vector<BackgroundPolygon>& polygons) { return std::max(0, static_cast<int>(polygons.size()) - 1); }

// Outline and fill get the same palette colour. An index outside the palette makes at() throw.
BackgroundPolygon paletteFilled(int paletteIndex, std::vector<PolyPoint> vertices)
{
    const auto colour = static_cast<int>(PolyColors.at(static_cast<std::size_t>(paletteIndex)).colour);
    return {2, {colour, colour}, std::move(vertices)};
}

} // namespace

// Null when CurrPoly is out of range, which covers the empty list. The pointer leads into the
// vector, so it must not be used after a polygon is added or erased.
BackgroundPolygon* TrackEditor::currentPolygon()
{
    auto& polygons = model_.BackgroundPolygons;
    const int index = state_.CurrPoly;
    return index >= 0 && index < static_cast<int>(polygons.size()) ? &polygons[static_cast<std::size_t>(index)] : nullptr;
}

bool TrackEditor::hasCurrentVertex()
{
    const BackgroundPolygon* polygon = currentPolygon();
    return polygon && state_.CurrVtx >= 0 && state_.CurrVtx < static_cast<int>(polygon->Vtxs.size());
}

// Extends the last polygon, not the current one, and then makes that polygon and its new vertex
// current. Callers read CurrVtx afterwards to tell a first vertex, 0, from a later one.
void TrackEditor::AddPolyVertex(float x, float y)
{
    auto& polygons = model_.BackgroundPolygons;
    const bool startsPolygon = state_.StartNewPoly || polygons.empty();
    if (startsPolygon)
        polygons.push_back({panel_.polyDetailItem + 2, {}, {}});
    BackgroundPolygon& last = polygons.back();
    last.Vtxs.push_back(worldVertex(view_.transform(), x, y));
    state_.CurrPoly = lastIndexOf(polygons);
    state_.CurrVtx = static_cast<int>(last.Vtxs.size()) - 1;
    state_.StartNewPoly = false;
    // The panel follows the polygon just started.
    if (startsPolygon)
        UpdateControls();
}

void TrackEditor::DuplicatePolygon()
{
    const BackgroundPolygon* polygon = currentPolygon();
    if (!polygon)
        return;
    // Copied before the push_back below, which may reallocate the list and leave the pointer
    // dangling.
    BackgroundPolygon copy = *polygon;
    copy.Vtxs = movedVertices(std::move(copy.Vtxs), SpaceHalfLength, -SpaceHalfWidth);
    model_.BackgroundPolygons.push_back(std::move(copy));
    state_.CurrPoly = lastIndexOf(model_.BackgroundPolygons);
    // The polygon panel's Z order follows the copy that became current.
    UpdateControls();
    RefreshView();
}

void TrackEditor::DeletePolygon()
{
    if (!currentPolygon())
        return;
    if (messages_.MsgBox("Are you sure you want to delete the current polygon?", vbYesNo + vbQuestion,
                         "Delete Polygon") != vbYes)
        return;
    auto& polygons = model_.BackgroundPolygons;
    // The polygon under construction is the last one; the next click must not go to an older one.
    if (!state_.StartNewPoly && state_.CurrPoly == lastIndexOf(polygons))
        state_.StartNewPoly = true;
    polygons.erase(polygons.begin() + state_.CurrPoly);
    // The index now names the polygon that followed the deleted one. If the last was deleted it
    // steps back: with three polygons and CurrPoly 2, two remain and min(2, 1) gives 1.
    state_.CurrPoly = std::min(state_.CurrPoly, lastIndexOf(polygons));
    state_.CurrVtx = 0;
    UpdateControls();
    RefreshView();
}

void TrackEditor::MnuAddVtx()
{
    if (!hasCurrentVertex())
        return;
    BackgroundPolygon& polygon = *currentPolygon();
    polygon.Vtxs = withVertexAfter(std::move(polygon.Vtxs), state_.CurrVtx);
    // The inserted vertex becomes the current one, so repeated use keeps adding after the newest.
    ++state_.CurrVtx;
    RefreshView();
}

void TrackEditor::MnuDeleteVtx()
{
    if (!hasCurrentVertex())
        return;
    BackgroundPolygon& polygon = *currentPolygon();
    if (polygon.Vtxs.size() == 1) {
        messages_.MsgBox("A polygon keeps at least one vertex: use Delete Polygon to remove it.", vbInformation,
                         "Delete Vertex");
        return;
    }
    polygon.Vtxs = withoutVertex(std::move(polygon.Vtxs), state_.CurrVtx);
    // Deleting the last of four vertices leaves CurrVtx at 3 with three vertices, and min(3, 2)
    // brings it back to the end.
    state_.CurrVtx = std::min(state_.CurrVtx, static_cast<int>(polygon.Vtxs.size()) - 1);
    RefreshView();
}

// Concrete is added before grass, so grass is painted over it and ends up as the current polygon
// when both have vertices.
void TrackEditor::CreateTrackOutline()
{
    TrackOutlineVertices outline = trackOutlineVertices(model_);
    // A polygon without a vertex would only be saved and never seen.
    for (auto& [palette, vertices] : {std::pair{2, &outline.concrete}, std::pair{4, &outline.grass}})
        if (!vertices->empty()) {
            model_.BackgroundPolygons.push_back(paletteFilled(palette, std::move(*vertices)));
            state_.CurrPoly = lastIndexOf(model_.BackgroundPolygons);
        }
    if (state_.editMode == EditMode::PolyMode)
        UpdateControls();
    RefreshView();
}

void TrackEditor::CreateRoadPoly()
{
    BackgroundPolygon* polygon = currentPolygon();
    if (!polygon || polygon->Vtxs.empty())
        return;
    // Only vertices and colours are taken over from this temporary polygon, so the edited one
    // keeps its own detail level.
    const BackgroundPolygon road = paletteFilled(3, roadOutline(polygon->Vtxs));
    polygon->Vtxs = road.Vtxs;
    polygon->Color = road.Color;
}

void TrackEditor::MovePolyVertex(float dx, float dy)
{
    if (!hasCurrentVertex())
        return;
    PolyPoint& v = currentPolygon()->Vtxs[static_cast<std::size_t>(state_.CurrVtx)];
    v = movedVertex(v, dx, dy);
}

// Returns false for a key that is not a polygon button. Front means the end of the list, because
// later polygons are painted over earlier ones. Forward on the topmost polygon and Backward on the
// lowest ask for an index out of range, which moveCurrentPolygonTo ignores.
bool TrackEditor::polyToolbarClick(std::string_view key)
{
    if (const auto tool = polyToolFromKey(key))
        state_.polyTool = *tool;
    else if (key == "DeletePoly")
        DeletePolygon();
    else if (key == "PolyFillcolor" || key == "PolyOutline")
        chooseColour(key == "PolyFillcolor" ? 1 : 0);
    else if (key == "PolyFront")
        moveCurrentPolygonTo(lastIndexOf(model_.BackgroundPolygons));
    else if (key == "PolyForward")
        moveCurrentPolygonTo(state_.CurrPoly + 1);
    else if (key == "PolyBackward")
        moveCurrentPolygonTo(state_.CurrPoly - 1);
    else if (key == "PolyBack")
        moveCurrentPolygonTo(0);
    else
        return false;
    return true;
}

// Slot 0 is the outline colour and slot 1 the fill. The colour stays as it was when the dialog
// returns none.
void TrackEditor::chooseColour(int slot)
{
    BackgroundPolygon* polygon = currentPolygon();
    if (!polygon)
        return;
    int& colour = polygon->Color[static_cast<std::size_t>(slot)];
    if (const auto chosen = dialogs_.ShowColor(static_cast<BgrColor>(colour)))
        colour = static_cast<int>(*chosen);
    // The unfilled view draws edges in the slot 1 colour, so a new slot 0 colour shows only in the
    // filled view.
    if (slot == 1 || options_.filledView())
        RefreshView();
}

void TrackEditor::moveCurrentPolygonTo(int index)
{
    auto& polygons = model_.BackgroundPolygons;
    const int from = state_.CurrPoly;
    if (!currentPolygon() || index == from || index < 0 || index >= static_cast<int>(polygons.size()))
        return;
    const auto at = [&](int i) { return polygons.begin() + i; };
    // Rotating the range between the two places keeps the other polygons in order. In A B C D,
    // moving index 1 to 3 gives A C D B, and moving 3 to 1 gives A D B C.
    if (index > from)
        std::rotate(at(from), at(from + 1), at(index + 1));
    else
        std::rotate(at(index), at(from), at(from + 1));
    state_.CurrPoly = index;
    UpdateControls();
    if (options_.filledView())
        RefreshView();
}

// The index is tested against the palette bounds first because PolyColors is then read without a
// range check.
void TrackEditor::polyColourItem(bool fill, int index)
{
    BackgroundPolygon* polygon = currentPolygon();
    if (!polygon || index < FirstPolyColor || index > LastPolyColor)
        return;
    polygon->Color[fill ? 1 : 0] = static_cast<int>(PolyColors[static_cast<std::size_t>(index)].colour);
    RefreshView();
}

} // namespace tvo
