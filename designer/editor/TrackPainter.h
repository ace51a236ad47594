#pragma once

#include "designer/editor/MarkingPainter.h"
#include "designer/editor/OverlayPainter.h"
#include "designer/editor/PaintContext.h"

namespace tvo {

// The designer's track picture. RefreshView clears the drawing area and draws the background
// polygons, the gaps, every space's body and markings, then the XOR items: corner flags, the
// selection of the current space and the world marker. DrawQuickOutline is the preview of a
// drag step: two lanes' centre lines and the polygon outlines.
class TrackPainter {
public:
    explicit TrackPainter(PaintContext context) : c_(context), overlays_(context), markings_(context, overlays_) {}

    void RefreshView();
    void DrawQuickOutline();
    // The body of one space; colour, mode and style are those of the wireframe outline.
    void DrawSpaceBody(int lane, int space, BgrColor colour, int drawMode, int drawStyle);
    void UpdateTrackExtents(int lane, int space);
    // The buffer's corners from its centre, length and rotation, then its selection drawn.
    void CalcCurrentSpacePts();

    OverlayPainter& overlays() { return overlays_; }
    MarkingPainter& markings() { return markings_; }

private:
    void drawPolygons();
    void drawFilledPolygon(const BackgroundPolygon& polygon, int index);
    void drawPolygonEdges(const BackgroundPolygon& polygon, int drawStyle, bool closed);
    void markVertices(const BackgroundPolygon& polygon);
    void drawGaps();
    void drawSpaces();
    void drawCornerFlags();

    PaintContext c_;
    OverlayPainter overlays_;
    MarkingPainter markings_;
};

} // namespace tvo
