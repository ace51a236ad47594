#pragma once

#include "game/view/TrackScene.h"

namespace tvo {

// Paints space `space` of lane `lane` as its polygon (buildSpacePolygon at the scene's
// detail) in the fill colour and style: a garage takes its team's pit colour unless it is
// hatched, a corner arrow space has a red outline. Nothing for a space that does not exist
// or lies outside the view.
void DrawSpace(const TrackScene& scene, int lane, int space, BgrColor fillColor, int drawMode, int fillStyle);

// Paints the marks on a space: a grid bracket for every start position on it, then the
// glyph of its symbol (arrows, pit box outline, finish line).
void DrawSpaceSymbol(const TrackScene& scene, int lane, int space);

} // namespace tvo
