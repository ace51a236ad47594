/*
 * Checks the vertex arithmetic behind polygon editing: turning a screen point into a whole-number
 * vertex, finding the vertices under the pointer, and building, moving, adding to and shortening a
 * ring. Rings are closed, so the last vertex is joined to the first without being repeated.
 * Coordinates that fall on a half go to the even number throughout.
 */
#include "designer/tools/PolygonVertices.h"

#include <gtest/gtest.h>

#include <vector>

namespace tvo {
namespace {

using Ring = std::vector<PolyPoint>;

TEST(WorldVertex, MapsTwipsThroughTheViewRoundingHalfToEven)
{
    const ViewTransform view{2000, 1500, 2.5f};
    // The origin is subtracted before dividing by the zoom: (2250 - 2000) / 2.5 = 100 and (1375 -
    // 1500) / 2.5 = -50.
    EXPECT_EQ(worldVertex(view, 2250, 1375), (PolyPoint{100, -50}));
    EXPECT_EQ(worldVertex(view, 2000 + 12.5f * 2.5f, 1500 + 13.5f * 2.5f), (PolyPoint{12, 14}));
    EXPECT_EQ(worldVertex(view, 2000 - 12.5f * 2.5f, 1500 - 13.5f * 2.5f), (PolyPoint{-12, -14}));
}

TEST(VertexPick, BoxIsOnePixelOfTwipsAsWorldUnitsStrictly)
{
    // At zoom z the box reaches 15 world units, 15 z twips, from the vertex on each axis.
    for (const float zoom : {1.0f, 2.5f, 10.0f}) {
        const ViewTransform view{300, 200, zoom};
        const PolyPoint v{40, -20};
        // At zoom 2.5 the reach is 37.5 twips. A point exactly that far away misses, and one half
        // a twip nearer hits.
        const float sx = view.screenX(40), sy = view.screenY(-20), reach = 15 * zoom;
        EXPECT_TRUE(hitsVertex(view, v, sx, sy)) << zoom;
        EXPECT_TRUE(hitsVertex(view, v, sx + reach - 0.5f, sy - reach + 0.5f)) << zoom;
        EXPECT_FALSE(hitsVertex(view, v, sx + reach, sy)) << zoom;
        EXPECT_FALSE(hitsVertex(view, v, sx - reach, sy)) << zoom;
        EXPECT_FALSE(hitsVertex(view, v, sx, sy + reach)) << zoom;
        EXPECT_FALSE(hitsVertex(view, v, sx, sy - reach)) << zoom;
    }
}

TEST(VertexPick, ListsEveryHitInPolygonThenVertexOrder)
{
    std::vector<BackgroundPolygon> polygons(3);
    polygons[0].Vtxs = {{500, 500}, {0, 0}};
    polygons[1].Vtxs = {{2, 3}};
    polygons[2].Vtxs = {{900, 900}, {-4, 1}, {1, 1}};
    const ViewTransform view{0, 0, 2.5f};
    // Every vertex less than 15 world units away on both axes is listed, not just the nearest, and
    // each entry is a polygon index followed by a vertex index.
    EXPECT_EQ(verticesHit(polygons, view, 0, 0), (std::vector<VertexRef>{{0, 1}, {1, 0}, {2, 1}, {2, 2}}));
    // 200 twips at zoom 2.5 are 80 world units, too far from each vertex here.
    EXPECT_TRUE(verticesHit(polygons, view, 200, 0).empty());
    EXPECT_TRUE(verticesHit({}, view, 0, 0).empty());
}

TEST(PolygonVertices, RectangleRunsFromTheFirstCornerAcrossThenDown)
{
    // The two points given are opposite corners and become vertices 0 and 2.
    EXPECT_EQ(rectangleVertices({10, 20}, {110, 70}), (Ring{{10, 20}, {110, 20}, {110, 70}, {10, 70}}));
}

TEST(PolygonVertices, MovedVerticesRoundHalfToEven)
{
    // 10.5 becomes 10 but 11.5 becomes 12, and -2.5 becomes -2.
    EXPECT_EQ(movedVertices({{10, 11}, {-3, 0}}, 0.5f, 0.5f), (Ring{{10, 12}, {-2, 0}}));
    EXPECT_EQ(movedVertices({{0, 0}, {7, 9}}, 100, -50), (Ring{{100, -50}, {107, -41}}));
}

TEST(PolygonVertices, AddVertexSplitsTheEdgeLeavingTheVertex)
{
    const Ring square{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    struct Case {
        Ring ring;
        int after;
        Ring expected;
    };
    // The new vertex is the midpoint to the following one, and after the last vertex it goes at
    // the end of the ring. A single vertex is its own neighbour and is doubled. In the last case
    // the two X values add up to more than a 32-bit int holds, yet the midpoint must be exact.
    const Case cases[] = {
        {square, 3, {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 50}}}, // the closing edge
        {square, 0, {{0, 0}, {50, 0}, {100, 0}, {100, 100}, {0, 100}}},
        {{{0, 0}, {1, 0}}, 0, {{0, 0}, {0, 0}, {1, 0}}},                 // 0.5 -> 0
        {{{0, 0}, {3, 0}}, 0, {{0, 0}, {2, 0}, {3, 0}}},                 // 1.5 -> 2
        {{{5, 5}}, 0, {{5, 5}, {5, 5}}},
        {{{2147483647, 0}, {2147483645, 0}}, 0, {{2147483647, 0}, {2147483646, 0}, {2147483645, 0}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(withVertexAfter(c.ring, c.after), c.expected) << c.ring.size() << " after " << c.after;
}

TEST(PolygonVertices, DeleteVertexKeepsTheOthersInOrder)
{
    EXPECT_EQ(withoutVertex({{1, 1}, {2, 2}, {3, 3}}, 1), (Ring{{1, 1}, {3, 3}}));
    EXPECT_EQ(withoutVertex({{1, 1}, {2, 2}, {3, 3}}, 2), (Ring{{1, 1}, {2, 2}}));
}

} // namespace
} // namespace tvo
