/*
 * Plays left and right presses, hovers and drag steps against the polygon tools and checks the
 * polygons, the current indexes, the menus and the exact drawing calls. Each scenario loads
 * polygons, picks a tool and sends presses in world units, which are converted to screen twips on
 * the way. StartNewPoly links the steps: true means nothing is under construction, and false sends
 * the next vertex to the polygon being built. A last test paints on a real Qt surface to prove
 * that the rubber band erases itself.
 */
#include "PolygonEditorFixture.h"

#include "platform/QtSurface.h"
#include "platform/QtTestApp.h"

#include <QImage>

namespace tvo::test {
namespace {

using Ring = std::vector<PolyPoint>;

struct Press {
    char button; // 'L' left, 'R' right
    float x;     // world units
    float y;
};

struct TrackEditorPolyMouse : PolygonEditorFixture {
    // Puts polygons, indexes and recorded menus back to a known state, so several scenarios can
    // share one fixture. The tool is chosen last, when the polygons are already in place.
    void start(std::string_view tool, const std::vector<Ring>& given)
    {
        polygons().clear();
        for (const Ring& ring : given)
            polygons().push_back({2, {}, ring});
        state().StartNewPoly = true;
        state().CurrPoly = 0;
        state().CurrVtx = 0;
        ui.popUps.clear();
        editor.toolbarClick(tool);
    }
    void press(const Press& p)
    {
        if (p.button == 'L')
            editor.polyLeftPress(sx(p.x), sy(p.y));
        else
            editor.polyRightPress(sx(p.x), sy(p.y));
    }
    // Copies just the vertices, so comparisons ignore detail and colour.
    std::vector<Ring> rings()
    {
        std::vector<Ring> out;
        for (const BackgroundPolygon& p : polygons())
            out.push_back(p.Vtxs);
        return out;
    }
};

const Ring Triangle{{0, 0}, {100, 0}, {100, 100}};

TEST_F(TrackEditorPolyMouse, PressSequencesPerTool)
{
    struct Case {
        const char* name;
        const char* tool;
        std::vector<Ring> given;
        std::vector<Press> presses;
        std::vector<Ring> result;
        int currPoly;
        int currVtx;
        bool startNew;
        std::vector<std::string> popUps;
    };
    // A right press ends construction. CreatePoly keeps three or more vertices and drops fewer; a
    // rectangle needs its second corner; a road accepts even one. The road's centre line from (0,
    // 0) to (1000, 0) is offset by 50 to each side, giving out along +50 and back along -50. A
    // press at (104, 96) still picks vertex (100, 100), but only while nothing is being built.
    const Case cases[] = {
        {"rectangle from two corners", "CreateRectangle", {}, {{'L', 10, 20}, {'L', 110, 70}},
         {{{10, 20}, {110, 20}, {110, 70}, {10, 70}}}, 0, 1, true, {}},
        {"rectangle dropped after one corner", "CreateRectangle", {Triangle}, {{'L', 10, 20}, {'R', 900, 900}},
         {Triangle}, 0, 0, true, {}},
        {"only polygon dropped after one vertex", "CreatePoly", {}, {{'L', 500, 500}, {'R', 0, 0}}, {}, 0, 0, true, {}},
        {"dropped after two vertices", "CreatePoly", {Triangle}, {{'L', 500, 500}, {'L', 600, 500}, {'R', 0, 0}},
         {Triangle}, 0, 0, true, {}},
        {"kept after three vertices", "CreatePoly", {}, {{'L', 500, 500}, {'L', 600, 500}, {'L', 600, 600}, {'R', 0, 0}},
         {{{500, 500}, {600, 500}, {600, 600}}}, 0, 2, true, {}},
        {"a press on a vertex picks it", "CreatePoly", {Triangle}, {{'L', 104, 96}}, {Triangle}, 0, 2, true, {}},
        {"while building a press on a vertex adds one", "CreatePoly", {Triangle}, {{'L', 500, 500}, {'L', 100, 100}},
         {Triangle, {{500, 500}, {100, 100}}}, 1, 1, false, {}},
        {"a road from its centre line", "CreateRoad", {}, {{'L', 0, 0}, {'L', 1000, 0}, {'R', 0, 0}},
         {{{0, 50}, {1000, 50}, {1000, -50}, {0, -50}}}, 0, 1, true, {}},
        {"a road keeps one vertex", "CreateRoad", {}, {{'L', 100, 100}, {'R', 0, 0}},
         {{{100, 150}, {100, 50}}}, 0, 0, true, {}},
        {"right press on empty ground", "CreatePoly", {Triangle}, {{'R', 700, 700}}, {Triangle}, 0, 0, true, {}},
        {"vertex menu", "EditPolyVertex", {Triangle}, {{'R', 100, 0}}, {Triangle}, 0, 1, true, {"MnuVertex"}},
        {"polygon menu", "CreatePoly", {Triangle}, {{'R', 100, 100}}, {Triangle}, 0, 2, true, {"MnuPoly"}},
        {"edit finishes a polygon of any size", "EditPolyVertex", {}, {{'L', 5, 5}}, {}, 0, 0, true, {}},
    };
    for (const Case& c : cases) {
        start(c.tool, c.given);
        // "EditPolyVertex" adds nothing: a polygon under construction is started by another tool.
        for (const Press& p : c.presses)
            press(p);
        EXPECT_EQ(rings(), c.result) << c.name;
        EXPECT_EQ(state().CurrPoly, c.currPoly) << c.name;
        EXPECT_EQ(state().CurrVtx, c.currVtx) << c.name;
        EXPECT_EQ(state().StartNewPoly, c.startNew) << c.name;
        EXPECT_EQ(ui.popUps, c.popUps) << c.name;
    }
}

TEST_F(TrackEditorPolyMouse, SharedBoxLeftPicksTheLowerRightLeavesTheHigher)
{
    // Vertex 0 of the first polygon and vertex 1 of the second, at (4, -4), both lie within reach
    // of a press at (1, 1). A left press stops at the first hit, while a right press goes on and
    // keeps the last.
    const std::vector<Ring> twins{{{0, 0}, {50, 50}}, {{300, 300}, {4, -4}}};
    start("CreatePoly", twins);
    press({'L', 1, 1});
    EXPECT_EQ(state().CurrPoly, 0);
    EXPECT_EQ(state().CurrVtx, 0);
    start("CreateRectangle", twins);
    press({'R', 1, 1});
    EXPECT_EQ(state().CurrPoly, 1);
    EXPECT_EQ(state().CurrVtx, 1);
    EXPECT_EQ(rings(), twins);
    // The road tool converts only the polygon of the last vertex hit.
    start("CreateRoad", twins);
    press({'R', 1, 1});
    EXPECT_EQ(state().CurrPoly, 1);
    EXPECT_EQ(rings()[0], twins[0]);
    // Only the second polygon is converted: its two points, taken as a centre line, become a
    // four-point outline.
    EXPECT_EQ(rings()[1].size(), 4u);
}

TEST_F(TrackEditorPolyMouse, RightPressWhileIdleRepaintsUnlessAMenuOpens)
{
    start("CreateRectangle", {Triangle});
    press({'R', 700, 700});
    EXPECT_TRUE(drew());
    start("CreatePoly", {Triangle});
    // The idle press before it has drawn, so the recording is cleared to show that opening the
    // menu brings no repaint.
    surface.forget();
    press({'R', 0, 0});
    EXPECT_EQ(ui.popUps, std::vector<std::string>{"MnuPoly"});
    EXPECT_FALSE(drew());
}

TEST_F(TrackEditorPolyMouse, EditVertexKeepsTheOldVertexWhenThePressMissesAndTheDragMovesIt)
{
    start("EditPolyVertex", {Triangle});
    state().CurrVtx = 1;
    // Nothing lies at (400, 400), so vertex 1 stays current and the drag can start anywhere.
    press({'L', 400, 400});
    EXPECT_EQ(state().CurrVtx, 1);
    // The two edges at the vertex, drawn solid in copy mode until the release repaints.
    ASSERT_EQ(surface.calls().size(), 2u);
    EXPECT_EQ(surface.calls()[0].state.drawMode, DrawModes::CopyPen);
    surface.forget();
    // The two flags enable the x and y parts of the step. Here 100 + 10.5 = 110.5 rounds to the
    // even 110, and y becomes -3.
    editor.polyDragStep(true, true, 10.5f, -3);
    EXPECT_EQ(polygons()[0].Vtxs[1], (PolyPoint{110, -3}));
    // Erased and drawn again, in invert mode.
    ASSERT_EQ(surface.calls().size(), 4u);
    EXPECT_EQ(surface.calls()[3].state.drawMode, DrawModes::Invert);
    // With x switched off only y changes: -3 + 0.5 = -2.5 rounds to -2, and x stays 110.
    editor.polyDragStep(false, true, 10.5f, 0.5f);
    EXPECT_EQ(polygons()[0].Vtxs[1], (PolyPoint{110, -2}));
}

TEST_F(TrackEditorPolyMouse, TranslateMovesTheCurrentPolygonWhereverThePressWas)
{
    start("TranslatePoly", {Triangle, Triangle});
    // Set after start, which resets the index to 0. Both polygons are identical, so only the index
    // decides which one moves.
    state().CurrPoly = 1;
    press({'L', 3000, 3000});
    EXPECT_EQ(ui.pointer, "5");
    // The y flag is off, so the 9 is ignored and the polygon moves 4 to the right.
    editor.polyDragStep(true, false, 4, 9);
    EXPECT_EQ(rings()[1], (Ring{{4, 0}, {104, 0}, {104, 100}}));
    EXPECT_EQ(rings()[0], Triangle);
    // Other tools take no step; RotatePoly has no mouse action at all.
    for (const char* tool : {"CreatePoly", "RotatePoly"}) {
        editor.toolbarClick(tool);
        press({'L', 3000, 3000});
        editor.polyDragStep(true, true, 50, 50);
    }
    EXPECT_EQ(rings()[1], (Ring{{4, 0}, {104, 0}, {104, 100}}));
}

TEST_F(TrackEditorPolyMouse, HoverSetsThePointerAndDrawsTheRubberBand)
{
    start("EditPolyVertex", {});
    editor.polyHover(0, 0);
    EXPECT_EQ(ui.pointer, "EditPolyVertex");
    start("CreateRectangle", {});
    press({'L', 10, 20});
    surface.forget();
    // The band has no size yet, so nothing is drawn.
    editor.polyHover(sx(10), sy(20)); // still at the first corner
    EXPECT_EQ(ui.pointer, "1");
    EXPECT_TRUE(surface.calls().empty());
    editor.polyHover(sx(50), sy(60));
    // One box erases the previous band and the other draws the new one. Both must be in invert
    // mode, because drawing the same box twice then restores the picture.
    ASSERT_EQ(surface.calls().size(), 2u);
    for (const SurfaceCall& call : surface.calls()) {
        EXPECT_EQ(call.kind, SurfaceCall::Kind::Box);
        EXPECT_EQ(call.state.drawMode, DrawModes::Invert);
    }
    EXPECT_EQ(surface.calls()[1].args, (std::vector<double>{sx(10), sy(20), sx(50), sy(60)}));
    start("CreatePoly", {});
    surface.forget();
    editor.polyHover(sx(50), sy(60)); // nothing under construction
    EXPECT_TRUE(surface.calls().empty());
    press({'L', 10, 20});
    editor.polyHover(sx(30), sy(20));
    // The recording was not cleared after the press, so a count of two also shows that the press
    // drew nothing itself.
    ASSERT_EQ(surface.calls().size(), 2u);
    EXPECT_EQ(surface.calls()[1].kind, SurfaceCall::Kind::Line);
}

TEST(PolygonRubberBand, DrawnTwiceLeavesThePictureAsItWas)
{
    // The Qt application object has to exist before the surface starts painting.
    qtTestApp();
    QtSurface surface(QSize(400, 300), 1.0);
    ScriptedMessageBox messages;
    ManualTimerFactory timers;
    RecordingEditorUi ui;
    ScriptedFileDialog dialogs;
    MemorySettingsStore settings;
    const auto folder = std::filesystem::path(::testing::TempDir()) / "designer-rubber-band";
    std::filesystem::create_directories(folder);
    TrackEditor editor{{surface, messages, timers, ui, dialogs, settings, folder}};
    editor.newTrack(false);
    editor.selectEditMode(EditMode::PolyMode);
    for (const char* tool : {"CreatePoly", "CreateRectangle"}) {
        editor.toolbarClick(tool);
        editor.RefreshView();
        // The deep copy is taken before the press, so the final comparison covers the press as
        // well as the band.
        const QImage before = surface.picture().copy();
        editor.polyLeftPress(1000, 1200);
        editor.polyHover(2500, 3100);
        EXPECT_NE(surface.picture(), before) << tool;
        editor.polyHover(1000, 1200); // back: the band is erased, a null band drawn
        EXPECT_EQ(surface.picture(), before) << tool;
        // Drops the unfinished polygon, so the next tool starts with nothing under construction.
        editor.polyRightPress(0, 0);
    }
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace tvo::test
