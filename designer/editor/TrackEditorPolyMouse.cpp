/*
 * Turns presses, drags and hovering in polygon mode into edits of the background polygons. A left
 * press adds or picks a vertex depending on the tool, hovering stretches a rubber band from the
 * current vertex, and a right press either finishes the polygon being built or works on the
 * vertices under the pointer. The steps share StartNewPoly, CurrPoly and CurrVtx in state_: while
 * StartNewPoly is false a polygon is under construction and further presses extend it.
 */
#include "designer/editor/TrackEditor.h"

#include "designer/tools/PolygonVertices.h"

namespace tvo {

namespace {

PointF toPoint(PolyPoint p) { return {static_cast<float>(p.X), static_cast<float>(p.Y)}; }

} // namespace

void TrackEditor::polyLeftPress(float x, float y)
{
    const PolyTool tool = state_.polyTool;
    if (tool == PolyTool::TranslatePoly) {
        ui_.setMousePointer(MousePointers::SizeAll);
    } else if (tool == PolyTool::CreatePoly || tool == PolyTool::CreateRoad) {
        // Only between polygons does a press on an existing vertex select it. Once a polygon is
        // begun the test is skipped, so a new vertex may be placed on top of an old one.
        if (state_.StartNewPoly)
            if (const auto hits = verticesHit(model_.BackgroundPolygons, view_.transform(), x, y); !hits.empty())
                return pickVertex(hits.front());
        AddPolyVertex(x, y);
        // Index 0 means this press began a polygon, so the rubber band starts with no extent at
        // the press point.
        if (state_.CurrVtx == 0) {
            state_.PolyStartX = x;
            state_.PolyStartY = y;
        }
    } else if (tool == PolyTool::CreateRectangle) {
        pressRectangleCorner(x, y);
    } else if (tool == PolyTool::EditPolyVertex) {
        // The release repaints these away.
        drawCurrentEdges(DrawModes::CopyPen);
        // A press that hits nothing keeps the current vertex, so a drag can still move it.
        if (const auto hits = verticesHit(model_.BackgroundPolygons, view_.transform(), x, y); !hits.empty())
            pickVertex(hits.front());
    }
}

// The first press gives one corner and the second the opposite one. rectangleVertices then
// replaces both points with the whole outline, and StartNewPoly ends the construction so that the
// next press starts another polygon.
void TrackEditor::pressRectangleCorner(float x, float y)
{
    AddPolyVertex(x, y);
    if (state_.CurrVtx == 0) {
        state_.PolyStartX = x;
        state_.PolyStartY = y;
    } else if (state_.CurrVtx == 1) {
        std::vector<PolyPoint>& v = currentPolygon()->Vtxs;
        v = rectangleVertices(v[0], v[1]);
        state_.StartNewPoly = true;
    }
}

void TrackEditor::pickVertex(const VertexRef& hit)
{
    state_.CurrPoly = hit.poly;
    state_.CurrVtx = hit.vtx;
    UpdateControls();
}

void TrackEditor::polyRightPress(float x, float y)
{
    const PolyTool tool = state_.polyTool;
    if (state_.StartNewPoly) {
        const auto hits = verticesHit(model_.BackgroundPolygons, view_.transform(), x, y);
        // With a menu tool the first hit ends the loop. With the other tools each hit is picked in
        // turn, so the last one stays current and its polygon is the one CreateRoadPoly converts.
        for (const VertexRef& hit : hits) {
            pickVertex(hit);
            if (tool == PolyTool::EditPolyVertex || tool == PolyTool::CreatePoly)
                return ui_.popUpMenu(tool == PolyTool::EditPolyVertex ? "MnuVertex" : "MnuPoly");
        }
        if (tool == PolyTool::CreateRoad && !hits.empty())
            CreateRoadPoly();
        return RefreshView();
    }
    finishPolygon();
    RefreshView();
}

// CurrVtx is the index of the vertex added last, so after two presses it is 1 and the polygon is
// dropped, while after three it is 2 and the polygon stays.
void TrackEditor::finishPolygon()
{
    const PolyTool tool = state_.polyTool;
    auto& polygons = model_.BackgroundPolygons;
    // A polygon needs three vertices; dropping the only one leaves no polygon at all.
    if ((tool == PolyTool::CreatePoly || tool == PolyTool::CreateRectangle) && state_.CurrVtx < 2 && !polygons.empty()) {
        polygons.pop_back();
        state_.CurrVtx = 0;
        state_.CurrPoly = std::max(0, static_cast<int>(polygons.size()) - 1);
        UpdateControls();
    } else if (tool == PolyTool::CreateRoad) {
        CreateRoadPoly();
    }
    state_.StartNewPoly = true;
}

void TrackEditor::polyDragStep(bool xSteps, bool ySteps, float dx, float dy)
{
    if (state_.polyTool == PolyTool::EditPolyVertex) {
        if (!hasCurrentVertex())
            return;
        // Inverting the same lines twice restores the picture, so this pass must run before the
        // vertex moves and the second one after it.
        drawCurrentEdges(DrawModes::Invert);
        if (xSteps)
            MovePolyVertex(dx, 0);
        if (ySteps)
            MovePolyVertex(0, dy);
        drawCurrentEdges(DrawModes::Invert);
    } else if (state_.polyTool == PolyTool::TranslatePoly && currentPolygon()) {
        if (xSteps)
            MovePolygon(dx, 0);
        if (ySteps)
            MovePolygon(0, dy);
    }
}

// Draws the two edges that meet at the current vertex, with neighbours that wrap round the list.
// For n = 4 and k = 0 they are (4 + 0 - 1) % 4 = 3 and 1; adding n first keeps the unsigned index
// from dropping below zero.
void TrackEditor::drawCurrentEdges(int drawMode)
{
    if (!hasCurrentVertex())
        return;
    const std::vector<PolyPoint>& v = currentPolygon()->Vtxs;
    const std::size_t n = v.size();
    const auto k = static_cast<std::size_t>(state_.CurrVtx);
    const PointF at = toPoint(v[k]);
    for (const std::size_t other : {(n + k - 1) % n, (k + 1) % n}) {
        const PointF end = toPoint(v[other]);
        view_.DrawWorldLine(at.X, at.Y, end.X, end.Y, 0, drawMode, DrawStyles::Solid);
    }
}

void TrackEditor::polyHover(float x, float y)
{
    if (state_.polyTool == PolyTool::EditPolyVertex)
        return ui_.setMouseIcon("EditPolyVertex");
    ui_.setMousePointer(MousePointers::Arrow);
    if (state_.StartNewPoly || !hasCurrentVertex())
        return;
    const bool box = state_.polyTool == PolyTool::CreateRectangle;
    if (box && x == state_.PolyStartX && y == state_.PolyStartY)
        return;
    // Drawn in invert mode: the band at the old point is erased, then drawn at the new one.
    drawRubberBand(box, state_.PolyStartX, state_.PolyStartY);
    state_.PolyStartX = x;
    state_.PolyStartY = y;
    drawRubberBand(box, x, y);
}

// The caller must have checked hasCurrentVertex, since the vertex is indexed without a test. The
// pointer is converted from screen to world units: with ViewX 100 and ViewZoom 2, x = 300 gives
// (300 - 100) / 2 = 100.
void TrackEditor::drawRubberBand(bool box, float x, float y)
{
    const PointF from = toPoint(currentPolygon()->Vtxs[static_cast<std::size_t>(state_.CurrVtx)]);
    const float wx = (x - state_.ViewX) / state_.ViewZoom;
    const float wy = (y - state_.ViewY) / state_.ViewZoom;
    if (box)
        view_.DrawWorldBox(from.X, from.Y, wx, wy, 0, DrawModes::Invert, DrawStyles::Solid);
    else
        view_.DrawWorldLine(from.X, from.Y, wx, wy, 0, DrawModes::Invert, DrawStyles::Solid);
}

} // namespace tvo
