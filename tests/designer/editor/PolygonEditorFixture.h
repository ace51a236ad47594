#pragma once

#include "EditorFixture.h"

#include <vector>

namespace tvo::test {

// A new 3-lane track in polygon mode, seen through the view (2000, 1500) at zoom 2.5.
struct PolygonEditorFixture : EditorFixture {
    PolygonEditorFixture()
    {
        editor.newTrack(false);
        editor.selectEditMode(EditMode::PolyMode);
        state().ViewX = 2000;
        state().ViewY = 1500;
        state().ViewZoom = 2.5f;
        surface.forget();
    }
    EditorState& state() { return editor.state(); }
    std::vector<BackgroundPolygon>& polygons() { return editor.model().BackgroundPolygons; }
    // The drawing-area point of a world point.
    float sx(float worldX) { return worldX * state().ViewZoom + state().ViewX; }
    float sy(float worldY) { return worldY * state().ViewZoom + state().ViewY; }
    // Polygons told apart by their Detail: polygon i has Detail i and the vertices given.
    void givePolygons(int count, std::vector<PolyPoint> vertices = {{0, 0}})
    {
        polygons().clear();
        for (int i = 0; i < count; ++i)
            polygons().push_back({i, {}, vertices});
    }
    std::vector<int> order()
    {
        std::vector<int> details;
        for (const BackgroundPolygon& p : polygons())
            details.push_back(p.Detail);
        return details;
    }
    // The track's spaces are always drawn, so a repaint never leaves the record empty.
    bool drew() const { return !surface.calls().empty(); }
};

} // namespace tvo::test
