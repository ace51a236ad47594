/*
 * Runs the polygon commands directly or through their toolbar buttons: adding and deleting
 * vertices, copying, deleting, reordering, colouring, and making roads and track outlines. Tests
 * load numbered polygons, set CurrPoly, CurrVtx and StartNewPoly by hand, then compare the list,
 * the indexes, the panel texts and whether anything was drawn. In these polygons Detail equals the
 * starting index, so the order after a command can be read from it. Message and colour answers
 * must be queued before the command that asks for them.
 */
#include "PolygonEditorFixture.h"

#include "designer/tools/PolyColors.h"
#include "designer/tools/RoadPolygon.h"

namespace tvo::test {
namespace {

using Ring = std::vector<PolyPoint>;

const BackgroundPolygon& at(const std::vector<BackgroundPolygon>& list, std::size_t i) { return list.at(i); }

struct TrackEditorPolygons : PolygonEditorFixture {};

TEST_F(TrackEditorPolygons, FirstVertexStartsAPolygonWithTheComboDetail)
{
    editor.choosePolygonDetail(1);
    // The screen point is stored in world units as (100, -50). Combo item 1 becomes Detail 3, so
    // the item index is not the stored value.
    editor.AddPolyVertex(2250, 1375);
    ASSERT_EQ(polygons().size(), 1u);
    EXPECT_EQ(polygons()[0], (BackgroundPolygon{3, {0, 0}, {{100, -50}}}));
    EXPECT_EQ(state().CurrPoly, 0);
    EXPECT_EQ(state().CurrVtx, 0);
    EXPECT_FALSE(state().StartNewPoly);
    EXPECT_EQ(ui.texts["PolyZOrderTxt"], "0");
    EXPECT_FALSE(drew());
    // 12.5 and 13.5 world units round to the even neighbours.
    editor.AddPolyVertex(sx(12.5f), sy(13.5f));
    EXPECT_EQ(polygons()[0].Vtxs, (Ring{{100, -50}, {12, 14}}));
    EXPECT_EQ(state().CurrVtx, 1);
}

TEST_F(TrackEditorPolygons, WithoutPolygonsOnlyTheToolsAreEnabled)
{
    // With an empty list the tool buttons must stay usable, or no first polygon could be started.
    EXPECT_EQ(ui.polygonButtons, (std::pair{true, false}));
    for (const std::string_view tool : PolyTools)
        EXPECT_EQ(ui.control(std::string(tool), ControlState::Enabled), true) << tool;
}

TEST_F(TrackEditorPolygons, VertexWhileBuildingGoesToTheLastPolygon)
{
    givePolygons(3);
    state().StartNewPoly = false;
    // CurrPoly points at the first polygon on purpose: while building, the vertex goes to the last
    // one regardless, and the selection follows it to index 2.
    state().CurrPoly = 0;
    editor.AddPolyVertex(sx(7), sy(8));
    EXPECT_EQ(polygons()[2].Vtxs, (Ring{{0, 0}, {7, 8}}));
    EXPECT_EQ(polygons()[0].Vtxs, (Ring{{0, 0}}));
    EXPECT_EQ(state().CurrPoly, 2);
    EXPECT_EQ(state().CurrVtx, 1);
}

TEST_F(TrackEditorPolygons, DuplicateAppendsAMovedCopyAndMakesItCurrent)
{
    givePolygons(5, {{10, 20}, {30, 40}});
    polygons()[2].Color = {0x123456, 0x654321};
    state().CurrPoly = 2;
    editor.DuplicatePolygon();
    ASSERT_EQ(polygons().size(), 6u);
    // The copy keeps detail and both colours and is shifted by (100, -50): (10, 20) becomes (110,
    // -30). The offset keeps it from hiding the original.
    EXPECT_EQ(polygons()[5], (BackgroundPolygon{2, {0x123456, 0x654321}, {{110, -30}, {130, -10}}}));
    EXPECT_EQ(polygons()[2].Vtxs, (Ring{{10, 20}, {30, 40}}));
    EXPECT_EQ(state().CurrPoly, 5);
    EXPECT_EQ(ui.texts["PolyZOrderTxt"], "5");
    EXPECT_TRUE(drew());
}

TEST_F(TrackEditorPolygons, DeleteAsksThenKeepsTheIndexOrTakesTheNewLast)
{
    struct Case {
        int count;
        int current;
        bool building;
        int answer;
        std::vector<int> left;
        int currentAfter;
        bool startNewAfter;
    };
    // Deleting index 1 of four keeps index 1, now the former polygon 2, while deleting the last
    // steps back to 2. If the polygon under construction goes, building ends; if an earlier one
    // goes, building carries on. Answering No changes nothing.
    const Case cases[] = {
        {4, 1, false, vbNo, {0, 1, 2, 3}, 1, true},
        {4, 1, false, vbYes, {0, 2, 3}, 1, true},
        {4, 3, false, vbYes, {0, 1, 2}, 2, true},
        {1, 0, false, vbYes, {}, 0, true},
        {3, 2, true, vbYes, {0, 1}, 1, true}, // the polygon under construction
        {3, 1, true, vbYes, {0, 2}, 1, false},
    };
    for (const Case& c : cases) {
        givePolygons(c.count);
        state().CurrPoly = c.current;
        // A vertex index of 5 shows whether the command reset it: 0 after Yes, still 5 after No.
        state().CurrVtx = 5;
        state().StartNewPoly = !c.building;
        messages.expect("Delete Polygon", c.answer);
        editor.DeletePolygon();
        const std::string label = std::to_string(c.current) + " of " + std::to_string(c.count);
        EXPECT_EQ(messages.calls().back().prompt, "Are you sure you want to delete the current polygon?");
        EXPECT_EQ(messages.calls().back().style, 36);
        EXPECT_EQ(order(), c.left) << label;
        EXPECT_EQ(state().CurrPoly, c.answer == vbYes ? c.currentAfter : c.current) << label;
        EXPECT_EQ(state().CurrVtx, c.answer == vbYes ? 0 : 5) << label;
        EXPECT_EQ(state().StartNewPoly, c.startNewAfter) << label;
    }
}

TEST_F(TrackEditorPolygons, CommandsWithoutACurrentPolygonOrVertexDoNothing)
{
    givePolygons(2, {{1, 1}, {2, 2}});
    const auto before = polygons();
    // Two polygons exist, so index 2 is one past the end. Each command has to check the index
    // before it reads the list or opens a dialog.
    state().CurrPoly = 2; // left over from a deleted polygon
    editor.DuplicatePolygon();
    editor.DeletePolygon(); // would ask
    editor.CreateRoadPoly();
    editor.toolbarClick("TranslatePoly");
    editor.polyDragStep(true, true, 5, 5);
    editor.toolbarClick("PolyFront");
    editor.polyColourItem(true, 3);
    state().CurrPoly = 1;
    // Now the polygon is valid but the vertex is not: with two vertices, index 2 is again one past
    // the end.
    state().CurrVtx = 2;
    editor.MnuAddVtx();
    editor.MnuDeleteVtx();
    editor.MovePolyVertex(5, 5);
    EXPECT_EQ(polygons(), before);
    EXPECT_FALSE(drew());
}

TEST_F(TrackEditorPolygons, AddVertexSplitsTheEdgeAfterTheCurrentVertex)
{
    givePolygons(1, {{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    // The current vertex is the last, so its edge runs back to vertex 0. The midpoint of (0, 100)
    // and (0, 0) is (0, 50), appended as index 4.
    state().CurrVtx = 3;
    editor.MnuAddVtx();
    EXPECT_EQ(polygons()[0].Vtxs, (Ring{{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 50}}));
    EXPECT_EQ(state().CurrVtx, 4);
    EXPECT_TRUE(drew());
}

TEST_F(TrackEditorPolygons, DeleteVertexKeepsACurrentVertexAndRefusesTheLastOne)
{
    givePolygons(1, {{1, 1}, {2, 2}, {3, 3}});
    // Deleting the last vertex steps the index back to 1, whereas deleting the first keeps index
    // 0, which then names the vertex that followed.
    state().CurrVtx = 2;
    editor.MnuDeleteVtx();
    EXPECT_EQ(polygons()[0].Vtxs, (Ring{{1, 1}, {2, 2}}));
    EXPECT_EQ(state().CurrVtx, 1);
    state().CurrVtx = 0;
    editor.MnuDeleteVtx();
    EXPECT_EQ(polygons()[0].Vtxs, (Ring{{2, 2}}));
    EXPECT_EQ(state().CurrVtx, 0);
    messages.expect("Delete Vertex", vbOK);
    surface.forget();
    // A single vertex is left, so the request is answered with a message and changes nothing.
    editor.MnuDeleteVtx();
    EXPECT_EQ(polygons()[0].Vtxs, (Ring{{2, 2}}));
    EXPECT_EQ(messages.calls().back().prompt, "A polygon keeps at least one vertex: use Delete Polygon to remove it.");
    EXPECT_EQ(messages.calls().back().style, 64);
    EXPECT_FALSE(drew());
}

TEST_F(TrackEditorPolygons, RoadTakesTheRoadsColourAndKeepsItsDetail)
{
    givePolygons(2, {{0, 0}, {400, 0}, {800, 300}});
    polygons()[1].Color = {0x111111, 0x222222};
    state().CurrPoly = 1;
    editor.CreateRoadPoly();
    // Outline and fill both take the same palette entry. Detail stays 1, and the old vertices
    // serve as the centre line.
    const auto roads = static_cast<int>(PolyColors[3].colour);
    EXPECT_EQ(polygons()[1], (BackgroundPolygon{1, {roads, roads}, roadOutline({{0, 0}, {400, 0}, {800, 300}})}));
    EXPECT_EQ(polygons()[0].Vtxs.size(), 3u);
    // A polygon with no vertices has no centre line, so the command has to leave its colours alone
    // too.
    polygons()[1].Vtxs.clear();
    polygons()[1].Color = {7, 7};
    editor.CreateRoadPoly();
    EXPECT_EQ(polygons()[1].Color, (std::array<int, 2>{7, 7}));
}

TEST_F(TrackEditorPolygons, ZOrderMovesWholeRecordsAndRepaintsOnlyTheFilledView)
{
    struct Case {
        const char* key;
        int current;
        std::vector<int> order;
        int currentAfter;
    };
    // The end of the list is the front: moving polygon 1 there gives 0, 2, 3, 1. The selection
    // follows the moved polygon, so CurrPoly becomes 3. Moves beyond the first or last place leave
    // the order unchanged.
    const Case cases[] = {
        {"PolyFront", 1, {0, 2, 3, 1}, 3},
        {"PolyBack", 2, {2, 0, 1, 3}, 0},
        {"PolyForward", 1, {0, 2, 1, 3}, 2},
        {"PolyBackward", 1, {1, 0, 2, 3}, 0},
        {"PolyFront", 3, {0, 1, 2, 3}, 3},
        {"PolyBack", 0, {0, 1, 2, 3}, 0},
        {"PolyBackward", 0, {0, 1, 2, 3}, 0},
    };
    for (const Case& c : cases) {
        givePolygons(4);
        state().CurrPoly = c.current;
        surface.forget();
        editor.toolbarClick(c.key);
        EXPECT_EQ(order(), c.order) << c.key << " on " << c.current;
        EXPECT_EQ(state().CurrPoly, c.currentAfter) << c.key << " on " << c.current;
        EXPECT_FALSE(drew()) << "the wireframe view is not repainted";
    }
    // The filled view shows which polygon covers which, so there a change of order has to be
    // repainted.
    editor.switchView();
    state().CurrPoly = 0;
    surface.forget();
    editor.toolbarClick("PolyFront");
    EXPECT_TRUE(drew());
}

TEST_F(TrackEditorPolygons, ColoursFromTheMenusAndTheDialog)
{
    givePolygons(1);
    // The flag picks the colour: false sets the outline in Color[0], true the fill in Color[1].
    editor.polyColourItem(false, 9);
    editor.polyColourItem(true, 7);
    EXPECT_EQ(polygons()[0].Color, (std::array<int, 2>{0x52C6E2, 0xCB3C12}));
    EXPECT_TRUE(drew());
    // Answers are used up in this order by the three button presses below: a fill colour, a
    // cancelled outline, then a chosen outline.
    dialogs.color(0x0000FF).color(std::nullopt).color(0x00FF00);
    surface.forget();
    editor.toolbarClick("PolyFillcolor");
    EXPECT_EQ(polygons()[0].Color[1], 0x0000FF);
    EXPECT_TRUE(drew());
    surface.forget();
    editor.toolbarClick("PolyOutline"); // cancelled, and no repaint in the wireframe view
    EXPECT_EQ(polygons()[0].Color[0], 0x52C6E2);
    EXPECT_FALSE(drew());
    editor.toolbarClick("PolyOutline");
    EXPECT_EQ(polygons()[0].Color[0], 0x00FF00);
}

TEST_F(TrackEditorPolygons, OutlineAppendsConcreteThenGrassAndKeepsOnlyPolygonsWithVertices)
{
    // The template's lanes run straight: no turn, no polygon, the current one kept.
    givePolygons(1);
    // Called with nothing to outline first, to show that no empty polygon is appended and that the
    // selection does not move.
    editor.CreateTrackOutline();
    EXPECT_EQ(polygons().size(), 1u);
    EXPECT_EQ(state().CurrPoly, 0);
    EXPECT_TRUE(drew());
    // Lanes 0 and 4 (the last) bend at spaces 2 to 5.
    for (const int lane : {0, 4}) {
        std::vector<Space>& spaces = editor.model().Lanes[static_cast<std::size_t>(lane)].Spaces;
        spaces.resize(8);
        // The rotation climbs from 0 to 90 between index 2 and index 5 and is level elsewhere, so
        // only that stretch counts as a turn and each outline gets four vertices.
        for (std::size_t i = 0; i < spaces.size(); ++i) {
            spaces[i].Vtx[0] = {100.0f * static_cast<float>(i), 0};
            spaces[i].Rotation = std::array{0, 0, 0, 30, 60, 90, 90, 90}[i];
            spaces[i].Nxt = {-1, -1};
        }
    }
    // The recorded texts are cleared so that the order number checked below must come from this
    // call.
    ui.texts.clear();
    editor.CreateTrackOutline();
    ASSERT_EQ(polygons().size(), 3u);
    EXPECT_EQ(polygons()[1].Detail, 2);
    EXPECT_EQ(polygons()[1].Color, (std::array<int, 2>{0x9F9F9F, 0x9F9F9F}));
    EXPECT_EQ(polygons()[1].Vtxs.size(), 4u);
    EXPECT_EQ(polygons()[2].Detail, 2);
    EXPECT_EQ(polygons()[2].Color, (std::array<int, 2>{0x1B7913, 0x1B7913}));
    EXPECT_EQ(polygons()[2].Vtxs.size(), 4u);
    EXPECT_EQ(state().CurrPoly, 2);
    EXPECT_EQ(ui.texts["PolyZOrderTxt"], "2");
    // Outside polygon mode the panel is left alone; the view is repainted all the same.
    editor.selectEditMode(EditMode::TranslateView);
    ui.texts.clear();
    surface.forget();
    editor.CreateTrackOutline();
    // The second run appends two more polygons to the three already there, so the last index is 4.
    EXPECT_EQ(state().CurrPoly, 4);
    EXPECT_FALSE(ui.texts.contains("PolyZOrderTxt"));
    EXPECT_TRUE(drew());
}

TEST_F(TrackEditorPolygons, DeleteButtonRunsDeletePolygon)
{
    givePolygons(2);
    // The answer is queued first, because the button asks the same question as the direct command.
    // Polygon 0 is current and goes, leaving the one numbered 1.
    messages.expect("Delete Polygon", vbYes);
    editor.toolbarClick("DeletePoly");
    EXPECT_EQ(order(), (std::vector<int>{1}));
}

} // namespace
} // namespace tvo::test
