#pragma once

#include "game/view/primitives/ViewTransform.h"
#include "track/TrackRecords.h"

#include <vector>

namespace tvo {

// The world vertex under a point of the drawing area (twips), each axis rounded half to even.
PolyPoint worldVertex(const ViewTransform& view, float x, float y);

// True when the point (twips) lies strictly inside the pick box of vertex v: one screen pixel
// in twips, taken as world units, on every side of it, so the box grows with the zoom.
bool hitsVertex(const ViewTransform& view, PolyPoint v, float x, float y);

// A vertex of a polygon of the list.
struct VertexRef {
    int poly = 0;
    int vtx = 0;
    friend bool operator==(const VertexRef&, const VertexRef&) = default;
};

// Every vertex whose pick box holds the point, polygons and vertices in index order.
std::vector<VertexRef> verticesHit(const std::vector<BackgroundPolygon>& polygons, const ViewTransform& view,
                                   float x, float y);

// The rectangle with opposite corners first and second: first, (second.X, first.Y), second,
// (first.X, second.Y).
std::vector<PolyPoint> rectangleVertices(PolyPoint first, PolyPoint second);

// Every vertex moved by (dx, dy) world units, each coordinate rounded half to even.
std::vector<PolyPoint> movedVertices(std::vector<PolyPoint> vertices, float dx, float dy);
PolyPoint movedVertex(PolyPoint v, float dx, float dy);

// A vertex inserted after `index`, halfway along the edge that leaves it (the closing edge
// after the last vertex); `index` must name a vertex.
std::vector<PolyPoint> withVertexAfter(std::vector<PolyPoint> vertices, int index);

// The vertex at `index` removed; `index` must name a vertex.
std::vector<PolyPoint> withoutVertex(std::vector<PolyPoint> vertices, int index);

} // namespace tvo
