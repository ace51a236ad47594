#pragma once

#include "designer/editor/OverlayPainter.h"
#include "designer/editor/PaintContext.h"

namespace tvo {

// What a space means, drawn over its body in copy mode: starting-grid brackets, the glyph of
// its Symbol (arrows, pit stripes, garage outlines, finish-line grids), then the tag letters
// and the current corner's mark as overlays. Also the dark area of a gap. Glyph points are
// given ahead (+x) and beside (+y) of the space's centre and turned with it.
class MarkingPainter {
public:
    MarkingPainter(PaintContext context, OverlayPainter& overlays) : c_(context), overlays_(overlays) {}

    void DrawSpaceMarkings(int lane, int space);
    void DrawStartGridGlyph(float x, float y, int rotation);
    void DrawArrowGlyph(float x, float y, int rotation, float scale, int code);
    void DrawPitLaneGlyph(float x, float y, int rotation, BgrColor colour);
    void DrawFinishLineGlyph(float x, float y, int rotation, int code);
    void DrawGarageGlyph(int lane, int space, int rotation, BgrColor colour);
    void DrawSpaceGap(int lane, int space);

private:
    void drawSymbols(int lane, int space, const Space& s);
    void drawSymbolGlyph(int lane, int space, const Space& s);
    void drawLetters(int lane, int space);
    // A solid copy-mode stroke between two points of the glyph frame of a space.
    void stroke(PointF centre, int rotation, PointF from, PointF to, BgrColor colour);

    PaintContext c_;
    OverlayPainter& overlays_;
};

} // namespace tvo
