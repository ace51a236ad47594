/*
 * Checks what the painter draws and in which order, by reading the calls kept by a recording
 * surface. The fixture builds a three-lane track with two triangular background polygons of
 * different detail levels and connects painter, view and state without an editor. Tests change the
 * model, state or options, refresh the view or call one drawing method, then count calls by kind,
 * colour and pen. Calls pile up until surface.forget(), so a second picture in the same test needs
 * it first.
 */
#include "designer/editor/TrackPainter.h"

#include "platform/RecordingSurface.h"
#include "support/TrackBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tvo {
namespace {

using Kind = SurfaceCall::Kind;

struct TrackPainterTest : ::testing::Test {
    TrackPainterTest()
    {
        test::TrackBuilder builder = test::TrackBuilder::threeLane(12);
        // The two triangles share their colours but have detail levels 2 and 3, so the level alone
        // decides how many are drawn.
        builder.polygon(2, 0x00FF00, 0x0000FF, {{-300, -300}, {300, -300}, {0, 300}});
        builder.polygon(3, 0x00FF00, 0x0000FF, {{-50, -50}, {50, -50}, {0, 50}});
        model = builder.build();
        state.ViewX = 4500;
        state.ViewY = 3000;
        state.CurrLane = 1;
        // No editor loads the current space here, so its points and scale are set by hand.
        state.CurrSpacePts[0] = model.spaceAt(1, 0)->Vtx[0];
        state.CurrScale = 1.0f;
    }

    bool anyCall(auto predicate) const { return std::ranges::any_of(surface.calls(), predicate); }
    // Index after the last call drawn with the copy pen.
    std::size_t afterLastCopy() const
    {
        const auto& calls = surface.calls();
        std::size_t after = 0;
        // Clear calls also carry a pen state but are no drawing, so they are skipped. The result
        // is 0 when nothing was drawn with the copy pen.
        for (std::size_t i = 0; i < calls.size(); ++i)
            if (calls[i].kind != Kind::Clear && calls[i].state.drawMode == DrawModes::CopyPen)
                after = i + 1;
        return after;
    }

    RecordingSurface surface{9000, 6000};
    TrackModel model;
    EditorState state;
    ViewOptions options;
    DesignView view{surface, state};
    // Tests assign to model, state and options after construction and expect the painter to
    // notice, so it works on these members themselves and they must be declared before it.
    TrackPainter painter{{view, model, state, options}};
};

TEST_F(TrackPainterTest, AHiddenAreaIsNotEvenCleared)
{
    surface.setVisible(false);
    painter.RefreshView();
    EXPECT_TRUE(surface.calls().empty());
}

TEST_F(TrackPainterTest, WireframeIsWhiteAndFilledTakesTheTrackColour)
{
    model.TrackBackColor = 0x1B7913;
    painter.RefreshView();
    EXPECT_EQ(surface.state().backColor, 0xFFFFFFu);
    // Starting from fresh options makes a single switch lead to the filled view.
    options = ViewOptions();
    options.switchView();
    painter.RefreshView();
    EXPECT_EQ(surface.state().backColor, 0x1B7913u);
}

TEST_F(TrackPainterTest, PolygonsAboveTheDetailLevelAreNotDrawnNorMarked)
{
    painter.RefreshView();
    // Each vertex of a drawn polygon is marked by an inverted box, so a triangle accounts for
    // three.
    const auto inverted = std::ranges::count_if(surface.calls(), [](const SurfaceCall& c) {
        return c.kind == Kind::Box && c.state.drawMode == DrawModes::Invert;
    });
    EXPECT_EQ(inverted, 3) << "the three vertices of the Medium polygon only";
    // At level 3 the second triangle is drawn too, which makes 3 + 3 marks.
    options.setDetailLevel(3);
    surface.forget();
    painter.RefreshView();
    EXPECT_EQ(std::ranges::count_if(surface.calls(), [](const SurfaceCall& c) {
                  return c.kind == Kind::Box && c.state.drawMode == DrawModes::Invert;
              }),
              6);
}

TEST_F(TrackPainterTest, APolygonBeingBuiltShowsAsAnOpenDottedChain)
{
    // False means that the current polygon is still being built. Its three vertices then give two
    // edges, and the closing third appears only once the flag is true again. The other triangle
    // has the same colour but lies above the default detail level, so it adds no lines.
    state.StartNewPoly = false;
    painter.RefreshView();
    const auto dottedLines = std::ranges::count_if(surface.calls(), [](const SurfaceCall& c) {
        return c.kind == Kind::Line && c.colour == 0x00FF00 && c.state.drawStyle == DrawStyles::Dot;
    });
    EXPECT_EQ(dottedLines, 2) << "current polygon 0 without its closing edge";
    state.StartNewPoly = true;
    surface.forget();
    painter.RefreshView();
    EXPECT_EQ(std::ranges::count_if(surface.calls(), [](const SurfaceCall& c) {
                  return c.kind == Kind::Line && c.colour == 0x00FF00 && c.state.drawStyle == DrawStyles::Dot;
              }),
              3);
}

TEST_F(TrackPainterTest, FilledPolygonsKeepTheirStoredVerticesAndTheCurrentOneIsHatched)
{
    // The copy lets the test prove that painting in the filled view leaves the stored polygons
    // alone.
    const auto before = model.BackgroundPolygons;
    options.switchView();
    painter.RefreshView();
    EXPECT_EQ(model.BackgroundPolygons, before);
    ASSERT_TRUE(anyCall([](const SurfaceCall& c) { return c.kind == Kind::Polygon; }));
    const auto first = std::ranges::find_if(surface.calls(), [](const SurfaceCall& c) { return c.kind == Kind::Polygon; });
    // The current polygon is number 0 and is the first one filled, so the first polygon call must
    // be the hatched one. Its colour is the second one given to the builder.
    EXPECT_EQ(first->state.fillStyle, FillStyles::Cross);
    EXPECT_EQ(first->state.foreColor, 0x0000FFu);
}

TEST_F(TrackPainterTest, FlagsSelectionAndWorldMarkerComeAfterEveryCopyDrawing)
{
    Corner corner;
    corner.Vtx = {PointF{0, 0}, PointF{20, -250}, PointF{180, -90}};
    model.Corners.push_back(corner);
    state.CurrCorner = 0;
    for (const bool filled : {false, true}) {
        if (filled)
            options.switchView();
        surface.forget();
        painter.RefreshView();
        const auto& calls = surface.calls();
        // An XOR image is removed by drawing it again, which works only if no copy drawing has
        // covered it since. Everything matched below must therefore come at or after this index.
        const std::size_t from = afterLastCopy();
        for (std::size_t i = 0; i < calls.size(); ++i) {
            const SurfaceCall& c = calls[i];
            const bool flag = c.kind == Kind::Box && c.state.drawMode == DrawModes::XorPen && c.colour == 0xFFFFFF &&
                              c.args[3] - c.args[1] > 300; // not the small corner-space marks
            const bool selection = c.kind == Kind::Line && c.state.drawStyle == DrawStyles::Dot && c.colour == 0xFFFFFF;
            if (flag || selection || c.kind == Kind::Circle)
                EXPECT_GE(i, from) << "call " << i << " filled " << filled;
        }
        // The circle has to be the very last call, in the wireframe and in the filled view alike.
        EXPECT_EQ(calls.back().kind, Kind::Circle) << "the world marker ends the picture";
    }
}

TEST_F(TrackPainterTest, NoCornerFlagWhileNoCornerIsCurrent)
{
    Corner corner;
    corner.Vtx = {PointF{0, 0}, PointF{20, -250}, PointF{180, -90}};
    model.Corners.push_back(corner);
    state.CurrCorner = -1;
    painter.RefreshView();
    // The lambda reads the surface anew at each call, so it serves both refreshes. The height
    // limit leaves out the small marks.
    const auto flagBoxes = [this] {
        return std::ranges::count_if(surface.calls(), [](const SurfaceCall& c) {
            return c.kind == Kind::Box && c.state.drawMode == DrawModes::XorPen && c.args[3] - c.args[1] > 300;
        });
    };
    EXPECT_EQ(flagBoxes(), 0);
    state.CurrCorner = 0;
    surface.forget();
    painter.RefreshView();
    EXPECT_EQ(flagBoxes(), 2 * static_cast<long>(model.Corners.size())) << "pole and cloth of every corner";
}

TEST_F(TrackPainterTest, CulledSpacesDoNotWidenTheExtents)
{
    Lane lane{"Right", {}};
    // At zoom 2 with ViewX 0, -300 falls left of the surface and 100 and 300 fall on it, while
    // 5000 becomes 10000, beyond the width of 9000.
    for (const float x : {-300.0f, 100.0f, 300.0f, 5000.0f}) {
        Space s;
        s.Vtx[0] = {x, 0};
        lane.Spaces.push_back(s);
    }
    model.Lanes = {lane};
    state.ViewX = 0;
    state.ViewY = 3000;
    state.ViewZoom = 2.0f;
    for (int space = 0; space < 3; ++space)
        painter.DrawSpaceBody(0, space, 0, DrawModes::CopyPen, DrawStyles::Solid);
    // The culled space would have brought -300 here.
    EXPECT_EQ(state.TrackExtents[0].X, 0);
    EXPECT_EQ(state.TrackExtents[1].X, 300);
    painter.DrawSpaceBody(0, 3, 0, DrawModes::CopyPen, DrawStyles::Solid);
    EXPECT_EQ(state.TrackExtents[1].X, 5000) << "far to the right is drawn and counted";
    // Space 9 and lane 5 do not exist in this model of one lane with four spaces. No result is
    // checked; the calls only have to return.
    painter.DrawSpaceBody(0, 9, 0, DrawModes::CopyPen, DrawStyles::Solid);
    painter.DrawSpaceBody(5, 0, 0, DrawModes::CopyPen, DrawStyles::Solid);
}

TEST_F(TrackPainterTest, CornerArrowsAreOutlinedRed)
{
    model.Lanes[0].Spaces[1].Symbol = 27;
    surface.forget();
    painter.DrawSpaceBody(0, 1, 0, DrawModes::CopyPen, DrawStyles::Solid);
    ASSERT_EQ(surface.calls().size(), 4u);
    // Colours keep red in the lowest byte, so this value is red, not blue.
    EXPECT_EQ(surface.calls()[0].colour, 0x0000FFu);
}

TEST_F(TrackPainterTest, TheTrackVectorTipLiesHalfASpaceAheadOfTheFrontEdge)
{
    state.CurrSpacePts[0] = {0, 0};
    state.CurrScale = 2.0f;
    state.CurrRot = 90;
    state.ViewX = 4500;
    state.ViewY = 1000;
    state.ViewZoom = 1.0f;
    // At zoom 1 the front edge at the origin falls on 4500, 1000. A rotation of 90 turns the
    // offset of 250 wholly into Y, so X stays put; the small tolerance allows for rounding in the
    // rotation.
    painter.overlays().DrawTrackVectorArrow(0, 0);
    ASSERT_EQ(surface.calls().size(), 2u);
    EXPECT_NEAR(surface.calls()[0].args[2], 4500, 1e-3);
    EXPECT_NEAR(surface.calls()[0].args[3], 1000 + 250, 1e-3);
}

} // namespace
} // namespace tvo
