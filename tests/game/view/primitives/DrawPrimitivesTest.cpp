/*
 * Checks the drawing helpers twice over: a recording surface shows the exact arguments and state
 * of a call, and a Qt surface shows the resulting pixels. All helpers scale world coordinates by
 * the zoom and add the origin. Polygon vertices are then rounded to whole pixels of 15 twips,
 * while lines and circles stay in unrounded twips. Surface state outlives a call, so the fill a
 * polygon leaves behind also fills a later circle.
 */
#include "game/view/primitives/DrawPrimitives.h"

#include "platform/QtSurface.h"
#include "platform/RecordingSurface.h"

#include "platform/QtTestApp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace tvo {
namespace {

using Kind = SurfaceCall::Kind;

TEST(DrawPolygon, TurnsWorldVerticesIntoWholePixelsHalvesToEven)
{
    struct Case { ViewTransform view; PolyPoint world; PixelPoint pixel; };
    // The two halves belong together: 22.5 to 22 rules out rounding halves up, and 3.5 to 4 rules
    // out rounding them down.
    const Case cases[] = {
        {{600, 300, 2.5f}, {100, -50}, {57, 12}}, // 850 / 15 and 175 / 15
        {{300, 0, 1.5f}, {25, 0}, {22, 0}},       // 22.5 goes to the even 22
        {{0, 0, 1.5f}, {35, 0}, {4, 0}},          // 52.5 twips = 3.5 goes to 4
        {{-600, 0, 1.0f}, {0, 0}, {-40, 0}},
    };
    for (const Case& c : cases) {
        RecordingSurface s;
        // A polygon needs three points; only the first is under test.
        const PolyPoint points[] = {c.world, {0, 0}, {1, 1}};
        DrawPolygon(s, c.view, points, 0, DrawModes::CopyPen, DrawStyles::Solid, 0, FillStyles::Solid);
        ASSERT_EQ(s.calls().size(), 1u);
        EXPECT_EQ(s.calls()[0].points[0], c.pixel) << c.world.X << "," << c.world.Y;
        // The separate conversion must agree with what DrawPolygon draws.
        EXPECT_EQ(polygonPixel(c.view, c.world), c.pixel);
    }
}

TEST(DrawPolygon, SetsPenAndFillThatStayAfterwards)
{
    RecordingSurface s;
    const PolyPoint points[] = {{0, 0}, {10, 0}, {10, 10}};
    DrawPolygon(s, {}, points, 0x000001, DrawModes::XorPen, DrawStyles::Dot, 0x4B4B4B, FillStyles::Cross);
    const SurfaceState& drawn = s.calls().at(0).state;
    EXPECT_EQ(drawn.foreColor, 0x000001u);
    EXPECT_EQ(drawn.drawMode, DrawModes::XorPen);
    EXPECT_EQ(drawn.drawStyle, DrawStyles::Dot);
    EXPECT_EQ(drawn.fillColor, 0x4B4B4Bu);
    EXPECT_EQ(drawn.fillStyle, FillStyles::Cross);
    // The recorded state is the one at the time of drawing, so equality means that nothing was
    // restored afterwards.
    EXPECT_EQ(s.state(), drawn);
}

TEST(DrawPolygon, RefusesVerticesBeyondThePixelRangeWithoutTouchingTheState)
{
    RecordingSurface s;
    const SurfaceState before = s.state();
    // The second vertex lands at 2000000000 * 1000 / 15 pixels, far beyond a 32-bit int. One such
    // vertex refuses the whole polygon, and the check has to come before pen and fill are set.
    // Infinite zoom and a NaN origin are refused likewise.
    const PolyPoint points[] = {{0, 0}, {2000000000, 0}, {0, 10}};
    DrawPolygon(s, {0, 0, 1000.0f}, points, 0xFF, DrawModes::XorPen, 0, 0xFF, FillStyles::Solid);
    DrawPolygon(s, {0, 0, std::numeric_limits<float>::infinity()}, points, 0xFF, 7, 0, 0xFF, 0);
    DrawPolygon(s, {std::nanf(""), 0, 1.0f}, points, 0xFF, 7, 0, 0xFF, 0);
    EXPECT_TRUE(s.calls().empty());
    EXPECT_EQ(s.state(), before);
}

TEST(DrawLine, DrawsInTwipsAndLeavesForeColourAndFillAlone)
{
    RecordingSurface s;
    s.setForeColor(0x123456);
    s.setFillColor(0xFF0000);
    s.setFillStyle(FillStyles::Solid);
    DrawLine(s, {600, 300, 2.5f}, 100, -50, 101, 0, 0xFFFFFF, DrawModes::XorPen, DrawStyles::Dot);
    const SurfaceCall& line = s.calls().at(0);
    EXPECT_EQ(line.kind, Kind::Line);
    // The ends differ by 2.5 twips in x, less than a pixel, which rounding could lose. The colour
    // travels with the call, so the fore colour stays as set.
    EXPECT_EQ(line.args, (std::vector<double>{850, 175, 852.5, 300})) << "no rounding";
    EXPECT_EQ(line.colour, 0xFFFFFFu);
    EXPECT_EQ(line.state.drawMode, DrawModes::XorPen);
    EXPECT_EQ(line.state.drawStyle, DrawStyles::Dot);
    EXPECT_EQ(s.state().foreColor, 0x123456u);
    EXPECT_EQ(s.state().fillColor, 0xFF0000u);
    EXPECT_EQ(s.state().fillStyle, FillStyles::Solid);
}

TEST(DrawCircle, ScalesTheRadiusAndKeepsTheFillState)
{
    RecordingSurface s;
    s.setFillColor(0xFF0000);
    s.setFillStyle(FillStyles::Solid);
    DrawCircle(s, {100, 50, 2.0f}, 10, 20, 7.5f, 0x00FF00, DrawModes::CopyPen, DrawStyles::Solid);
    const SurfaceCall& circle = s.calls().at(0);
    EXPECT_EQ(circle.kind, Kind::Circle);
    // Centre 100 + 10 * 2 and 50 + 20 * 2, radius 7.5 * 2.
    EXPECT_EQ(circle.args, (std::vector<double>{120, 90, 15}));
    EXPECT_EQ(circle.colour, 0x00FF00u);
    EXPECT_EQ(circle.state.fillColor, 0xFF0000u);
    EXPECT_EQ(circle.state.fillStyle, FillStyles::Solid);
}

class PrimitivesOnPicture : public ::testing::Test {
protected:
    // Runs before the first fixture object is built, so the Qt application exists when the
    // QtSurface member is created.
    static void SetUpTestSuite()
    {
            test::qtTestApp();
    }
    QRgb at(int x, int y) { return surface.picture().pixel(x, y); }

    QtSurface surface{QSize(60, 60)};
    const ViewTransform view{0, 0, 1.5f}; // 10 world units to the pixel
};

TEST_F(PrimitivesOnPicture, CircleAfterSolidPolygonIsFilledInThatPolygonsFillColour)
{
    surface.setBackColor(0xFFFFFF);
    const PolyPoint corner[] = {{0, 0}, {50, 0}, {50, 50}, {0, 50}};
    DrawPolygon(surface, view, corner, 0x000000, 13, 0, 0x00FF00, FillStyles::Solid);
    // Centre at pixel 40, 40 with a radius of 10 pixels, well away from the polygon, which ends at
    // pixel 5. Green at the centre can thus only come from the circle's fill.
    DrawCircle(surface, view, 400, 400, 100, 0x0000FF, 13, 0);
    EXPECT_EQ(at(40, 40), qRgb(0, 255, 0));
    bool outlined = false;
    // The right edge is expected at x 50; the span leaves room for how the pen is rasterised.
    // Colours are BGR, so 0x0000FF reads back as red.
    for (int x = 48; x <= 51; ++x)
        outlined |= at(x, 40) == qRgb(255, 0, 0);
    EXPECT_TRUE(outlined) << "outline in its own colour";
}

TEST_F(PrimitivesOnPicture, XorPolygonAndLineDrawnTwiceLeaveThePicture)
{
    surface.setBackColor(0x336699);
    const PolyPoint base[] = {{20, 20}, {300, 40}, {200, 380}};
    DrawPolygon(surface, view, base, 0xFFFF, 13, 0, 0xC0C0C0, FillStyles::Solid);
    const QImage before = surface.picture();
    const PolyPoint shape[] = {{0, 0}, {390, 100}, {50, 390}, {250, 250}};
    for (int fillStyle : {FillStyles::Solid, FillStyles::Transparent, FillStyles::Cross}) {
        SCOPED_TRACE(fillStyle);
        // XOR undoes itself and its order does not matter, so polygon, line, polygon, line must
        // cancel at each pixel, for outline and fill alike.
        for (int i = 0; i < 2; ++i) {
            DrawPolygon(surface, view, shape, 0xFFFFFF, DrawModes::XorPen, 0, 0xFF0000, fillStyle);
            DrawLine(surface, view, 10, 380, 390, 5, 0xFFFFFF, DrawModes::XorPen, DrawStyles::Dot);
        }
        EXPECT_EQ(surface.picture(), before);
    }
}

} // namespace
} // namespace tvo
