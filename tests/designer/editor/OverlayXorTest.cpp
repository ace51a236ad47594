/*
 * Checks that overlay figures can be removed by drawing them a second time, and that marker
 * letters stay upright on turned spaces. The first part paints a track on a Qt picture, draws each
 * figure twice and compares pixels, at several rotations and pixel ratios. The letter test needs
 * no pixels: it records the line calls and compares their coordinates.
 */
#include "designer/editor/TrackPainter.h"

#include "platform/QtSurface.h"
#include "platform/QtTestApp.h"
#include "platform/RecordingSurface.h"
#include "support/TrackBuilder.h"
#include "track/SpaceVertices.h"

#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tvo {
namespace {

// A track of three short lanes turned by `rotation`, with a corner and a primary space.
TrackModel turnedTrack(int rotation)
{
    // Each space gets a new rotation and scale, and its vertices are calculated afterwards,
    // because they depend on both.
    TrackModel model = test::TrackBuilder::threeLane(12).build();
    for (Lane& lane : model.Lanes)
        for (Space& space : lane.Spaces) {
            space.Rotation = rotation;
            space.Scale = 1.3f;
            calcSpaceVertices(space);
        }
    Corner corner;
    corner.Vtx = {PointF{100, 150}, PointF{120, -100}, PointF{280, 60}};
    model.Corners = {corner, corner};
    // The second corner is the first one moved 400 to the left, so the two flags are drawn in
    // different places.
    model.Corners[1].Vtx = {PointF{-300, 150}, PointF{-280, -100}, PointF{-120, 60}};
    return model;
}

struct OverlayXor : ::testing::TestWithParam<std::tuple<int, qreal>> {
    // The Qt application is set up in the constructor, which runs before SetUp creates the
    // surface.
    OverlayXor() { test::qtTestApp(); }

    void SetUp() override
    {
        const auto [rotation, dpr] = GetParam();
        surface = std::make_unique<QtSurface>(QSize(400, 300), dpr);
        model = turnedTrack(rotation);
        state.ViewX = 3000;
        state.ViewY = 2250;
        state.ViewZoom = 2.5f;
        state.CurrLane = 2;
        state.CurrSpace = 1;
        const Space& current = *model.spaceAt(2, 1);
        // The state has its own copy of the current space. No editor loads it here, so it is
        // filled by hand from the record and must agree with it.
        state.CurrSpacePts = current.Vtx;
        state.CurrRot = current.Rotation;
        state.CurrScale = current.Scale;
        state.CurrCOR = 2;
        state.CurrCorner = 0;
        // Lane 2, space 1, the same space that is current.
        state.PrimarySpace = 2001;
        view = std::make_unique<DesignView>(*surface, state);
        painter = std::make_unique<TrackPainter>(PaintContext{*view, model, state, options});
    }

    // Draws the figure twice over the copy-mode picture: the first drawing must show, the
    // second must give back every pixel.
    void expectCancels(const std::string& name, const std::function<void()>& draw)
    {
        // copy() duplicates the pixels, so later drawing can't alter the saved picture. The check
        // that the first drawing shows something matters as much as the second: a figure that
        // falls outside the picture would cancel without proving anything.
        const QImage before = surface->picture().copy();
        draw();
        const QImage once = surface->picture().copy();
        draw();
        const QImage twice = surface->picture().copy();
        EXPECT_NE(once, before) << name << " draws nothing";
        EXPECT_EQ(twice, before) << name << " leaves pixels behind";
    }

    // The view is built on the surface and the painter on the view; members are destroyed in
    // reverse order, so the painter goes first and the surface last of these three.
    std::unique_ptr<QtSurface> surface;
    TrackModel model;
    EditorState state;
    ViewOptions options;
    std::unique_ptr<DesignView> view;
    std::unique_ptr<TrackPainter> painter;
};

TEST_P(OverlayXor, EveryOverlayDrawnTwiceLeavesThePictureAsItWas)
{
    for (const bool filled : {false, true}) {
        if (filled)
            options.switchView();
        // One repaint serves all the figures of a pass, because each must give the picture back
        // unchanged before the next is drawn. A figure that leaves pixels behind is reported under
        // its own name, as the next one takes a fresh copy.
        painter->RefreshView();
        OverlayPainter& o = painter->overlays();
        const float x = state.CurrSpacePts[0].X, y = state.CurrSpacePts[0].Y;
        expectCancels("selection", [&] { o.DrawSpaceSelection(); });
        expectCancels("space COR", [&] { o.DrawSpaceCORMarker(x, y); });
        expectCancels("track vector", [&] { o.DrawTrackVectorArrow(x, y); });
        expectCancels("world COR", [&] { o.DrawWorldCORMarker(); });
        expectCancels("lane link", [&] { o.DrawLaneLink(2, 0); });
        expectCancels("P", [&] { o.DrawPrimaryMarker(2, 1); });
        expectCancels("N", [&] { o.DrawNextMarker(2, 2); });
        expectCancels("A", [&] { o.DrawAdjacentMarker(2, 0); });
        expectCancels("current flag", [&] { o.DrawCornerFlag(0, 0xFFFFFF, DrawModes::XorPen, DrawStyles::Solid); });
        expectCancels("other flag", [&] { o.DrawCornerFlag(1, 0xFFFFFF, DrawModes::XorPen, DrawStyles::Solid); });
        expectCancels("corner space mark", [&] { o.DrawCornerSpaceMark(2, 6); });
        // Colour 0 would change nothing in XorPen mode. Invert flips the pixels whatever the pen
        // colour, so the box shows and a second drawing flips them back.
        expectCancels("vertex mark", [&] { view->DrawWorldBox(-15, -15, 15, 15, 0, DrawModes::Invert, DrawStyles::Solid); });
        // In the filled view a body is always drawn opaque; only its wireframe outline is an overlay.
        if (!filled)
            expectCancels("body in XOR", [&] { painter->DrawSpaceBody(2, 3, 0xFFFFFF, DrawModes::XorPen, DrawStyles::Solid); });
    }
}

// Three rotations by two pixel ratios make six runs of the test.
INSTANTIATE_TEST_SUITE_P(Rotations, OverlayXor,
                         ::testing::Combine(::testing::Values(0, 90, 180), ::testing::Values(1.0, 2.0)));

TEST(OverlaySurface, AZeroLengthXorLineDrawsNothing)
{
    test::qtTestApp();
    for (const qreal dpr : {1.0, 2.0}) {
        QtSurface surface(QSize(50, 50), dpr);
        const QImage before = surface.picture().copy();
        surface.setDrawMode(DrawModes::XorPen);
        for (const int style : {DrawStyles::Solid, DrawStyles::Dot}) {
            surface.setDrawStyle(style);
            // The line is drawn once and checked at once, since a second XOR drawing would wipe
            // out a stray pixel and hide it.
            surface.line(300, 300, 300, 300, 0xFFFFFF);
            EXPECT_EQ(surface.picture(), before) << "style " << style << " at " << dpr;
        }
    }
}

TEST(OverlayLetters, LettersStayUprightWhileTheirAnchorTurns)
{
    // The strokes of each letter relative to its first stroke's start, at rotations 0, 90 and 180.
    const auto strokes = [](int rotation, auto draw) {
        // Zoom 1 with the origin at (45000, 45000) keeps recorded distances equal to world
        // distances.
        RecordingSurface surface(90000, 90000);
        EditorState state;
        state.ViewX = 45000;
        state.ViewY = 45000;
        state.ViewZoom = 1.0f;
        ViewOptions options;
        TrackModel model = turnedTrack(rotation);
        DesignView view(surface, state);
        OverlayPainter overlays({view, model, state, options});
        draw(overlays);
        std::vector<double> shape;
        // The first recorded call supplies the reference point, so the letter must produce at
        // least one call. Line arguments alternate x and y, hence i % 2: arguments 0 and 2 lose
        // first[0], and 1 and 3 lose first[1].
        const auto& first = surface.calls().front().args;
        for (const SurfaceCall& call : surface.calls())
            for (std::size_t i = 0; i < call.args.size() && call.kind == SurfaceCall::Kind::Line; ++i)
                shape.push_back(call.args[i] - first[i % 2]);
        return std::pair{shape, PointF{static_cast<float>(first[0]), static_cast<float>(first[1])}};
    };
    const auto n = [](OverlayPainter& o) { o.DrawNextMarker(2, 3); };
    const auto a = [](OverlayPainter& o) { o.DrawAdjacentMarker(2, 3); };
    // Two lambdas never share a type, so both are wrapped in std::function to fit in one list.
    for (const auto& letter : {std::function<void(OverlayPainter&)>(n), std::function<void(OverlayPainter&)>(a)}) {
        const auto [upright, anchor0] = strokes(0, letter);
        for (const int rotation : {90, 180}) {
            const auto [turned, anchor] = strokes(rotation, letter);
            // This must stop the test on a mismatch, because the loop below indexes both lists by
            // the length of the first.
            ASSERT_EQ(turned.size(), upright.size());
            for (std::size_t i = 0; i < upright.size(); ++i)
                EXPECT_NEAR(turned[i], upright[i], 1e-3) << rotation;
            // Without this check a marker that ignored the rotation altogether would pass too.
            EXPECT_FALSE(anchor == anchor0) << "the anchor turns with the space";
        }
    }
}

} // namespace
} // namespace tvo
