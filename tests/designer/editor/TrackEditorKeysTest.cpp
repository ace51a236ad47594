/*
 * Feeds key codes with shift masks to the editor's KeyDown and KeyUp and checks the view, the
 * track records and the recorded surface calls that result. The fixture starts the editor, swaps
 * in a built three-lane track and clears the surface recording, so a test sees its own drawing
 * alone. Tests then set the shared editor state directly, press keys and read the state back. Key
 * handling depends on the edit mode, the enabled buttons and the modifier keys, so tests press
 * keys both where they should act and where they should do nothing.
 */
#include "EditorFixture.h"
#include "support/TrackBuilder.h"

#include "designer/editor/DesignerKeyMap.h"
#include "track/LocationCode.h"
#include "track/SpaceSymbol.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tvo::test {
namespace {

namespace K = KeyCodes;
constexpr int Shift = KeyShift::Shift;
constexpr int Ctrl = KeyShift::Ctrl;
constexpr int Alt = KeyShift::Alt;

struct TrackEditorKeys : EditorFixture {
    void SetUp() override
    {
        // The order matters: the built track replaces the model after startUp, InitEditor then
        // runs on that track, and forget comes last so that drawing done during setup cannot
        // satisfy a later repaint check.
        editor.startUp(DesignerSettings());
        editor.model() = TrackBuilder::threeLane(12).build();
        editor.InitEditor();
        surface.forget();
    }
    EditorState& state() { return editor.state(); }
    Space& space(int lane, int index) { return *editor.model().spaceAt(lane, index); }
    // Setting the two indexes is not enough: LoadCurrentSpace must follow, so that the editor
    // takes over the newly chosen space before a key acts on it.
    void select(int lane, int index)
    {
        state().CurrLane = lane;
        state().CurrSpace = index;
        editor.LoadCurrentSpace();
    }
    // A full repaint is recognised by its Clear call; lines or boxes drawn without one do not
    // count.
    bool repainted() const
    {
        return std::any_of(surface.calls().begin(), surface.calls().end(),
                           [](const SurfaceCall& call) { return call.kind == SurfaceCall::Kind::Clear; });
    }
};

TEST_F(TrackEditorKeys, ArrowsPanTenGridStepsAndAHundredWithShiftAloneAtAnyZoom)
{
    struct Case {
        int key;
        int shift;
        float zoom;
        float dx, dy; // twips the picture moves
    };
    // The expected distance ignores the zoom: Left gives -250 twips at 2.5, and Right gives 250 at
    // 1.75. Ten steps of 25 make 250 and a hundred make 2500. The larger step needs Shift alone,
    // so Shift with Alt moves only 250, and so does Ctrl.
    const Case cases[] = {
        {K::Left, 0, 2.5f, -250, 0},   {K::Left, Shift, 2.5f, -2500, 0}, {K::Left, Ctrl, 2.5f, -250, 0},
        {K::Right, 0, 1.75f, 250, 0},  {K::Up, Shift | Alt, 4.0f, 0, -250}, {K::Down, Shift, 1.0f, 0, 2500},
    };
    for (const Case& c : cases) {
        state().ViewZoom = c.zoom;
        const float x = state().ViewX;
        const float y = state().ViewY;
        surface.forget();
        editor.KeyDown(c.key, c.shift);
        EXPECT_NEAR(state().ViewX - x, c.dx, 0.01) << c.key << " shift " << c.shift;
        EXPECT_NEAR(state().ViewY - y, c.dy, 0.01) << c.key << " shift " << c.shift;
        EXPECT_TRUE(repainted());
    }
    editor.selectGrid(2); // coarse
    const float x = state().ViewX;
    editor.KeyDown(K::Right, 0);
    // Ten steps again, now of the coarse grid: 10 x 150 = 1500 twips.
    EXPECT_NEAR(state().ViewX - x, 1500, 0.01);
}

TEST_F(TrackEditorKeys, ZoomKeysStepAQuarterAndRepaintEvenAtTheLimit)
{
    ASSERT_EQ(state().ViewZoom, 2.5f);
    // Both plus keys count as the same command: three steps take the zoom from 2.5 through 2.75
    // and 3.0 to 3.25.
    for (int key : {K::Equal, K::Plus, K::Equal})
        editor.KeyDown(key, 0);
    EXPECT_FLOAT_EQ(state().ViewZoom, 3.25f);
    EXPECT_EQ(ui.panel("Zoom"), "Zoom Level:3.25");

    // 0.75 is the lower limit. The key is refused there, yet the view is still repainted, so the
    // check looks for the Clear call as well as the unchanged zoom.
    state().ViewZoom = 0.75f;
    surface.forget();
    editor.KeyDown(K::Minus, 0);
    EXPECT_EQ(state().ViewZoom, 0.75f);
    EXPECT_TRUE(repainted());
    editor.KeyDown(K::Underscore, Shift);
    EXPECT_EQ(state().ViewZoom, 0.75f);
}

TEST_F(TrackEditorKeys, SymbolKeysSelectTheComboItemAndStoreItsCode)
{
    select(2, 1);
    // Space comes last on purpose. It leaves symbol 0 on the record, which the Ctrl and Alt
    // presses below rely on: an H that got through would turn the 0 into ArrowHeavy.
    const std::pair<int, int> keys[] = {{K::H, SpaceSymbol::ArrowHeavy}, {K::S, SpaceSymbol::ArrowLight},
                                        {K::L, SpaceSymbol::ArrowDoubleLeft}, {K::R, SpaceSymbol::ArrowDoubleRight},
                                        {K::Space, 0}};
    for (const auto& [key, code] : keys) {
        editor.KeyDown(key, Shift);
        EXPECT_EQ(space(2, 1).Symbol, code) << key;
        // The combo box must show the same item the panel holds, so the control and the stored
        // code cannot drift apart.
        EXPECT_EQ(ui.combos["SpacePropCombo"], editor.panel().symbolItem);
    }
    EXPECT_EQ(ui.combos["SpacePropCombo"], 0);
    // Alt or Ctrl with a letter is a menu's: the space keeps its symbol.
    for (int shift : {Ctrl, Alt, Ctrl | Shift}) {
        editor.KeyDown(K::H, shift);
        EXPECT_EQ(space(2, 1).Symbol, 0) << shift;
    }
}

TEST_F(TrackEditorKeys, TagKeysActOnlyWhileTheirButtonsAreEnabled)
{
    // Links made by the track builder are wiped first, so whatever appears in Nxt or Adj later was
    // put there by a key.
    space(2, 0).Nxt.fill(NoSpace);
    space(2, 0).Adj.fill(NoSpace);
    select(1, 1);
    surface.forget();
    const auto before = space(2, 0).Nxt;
    editor.KeyDown(K::N, 0); // no primary space yet
    editor.KeyDown(K::A, 0);
    EXPECT_EQ(space(2, 0).Nxt, before);
    EXPECT_TRUE(surface.calls().empty());

    select(2, 0);
    // P makes the current space the primary one, which in turn enables the next-space button. N
    // then writes the current space into the primary's record, not into its own.
    editor.KeyDown(K::P, 0);
    EXPECT_EQ(state().PrimarySpace, makeCode(2, 0));
    EXPECT_EQ(ui.control("SetNextSpace", ControlState::Enabled), true);
    select(1, 1);
    editor.KeyDown(K::N, 0);
    EXPECT_EQ(space(2, 0).Nxt[1], makeCode(1, 1));

    // Ctrl+A is Save As and tags nothing; A alone does.
    select(1, 0);
    const auto adjacent = space(2, 0).Adj;
    editor.KeyDown(K::A, Ctrl);
    EXPECT_EQ(space(2, 0).Adj, adjacent);
    editor.KeyDown(K::A, 0);
    EXPECT_NE(std::find(space(2, 0).Adj.begin(), space(2, 0).Adj.end(), makeCode(1, 0)), space(2, 0).Adj.end());
    EXPECT_EQ(messages.calls().size(), 0u);

    // The button goes with the Draw item: hidden next spaces cannot be tagged by key.
    editor.toggleDraw(DrawToggle::Next);
    // A different lane is selected so that a tag that slipped through would change the primary's
    // links and be noticed.
    select(0, 0);
    const auto next = space(2, 0).Nxt;
    editor.KeyDown(K::N, 0);
    EXPECT_EQ(space(2, 0).Nxt, next);
}

TEST_F(TrackEditorKeys, EnterAddsASpaceAndCtrlDDuplicatesAPolygonEachInItsOwnMode)
{
    editor.model().BackgroundPolygons.push_back({2, {}, {{0, 0}, {100, 0}, {100, 100}}});
    const std::size_t spaces = editor.model().Lanes[2].Spaces.size();
    // From the last record, the first Enter only steps to the index just past the end, where no
    // record exists yet. The second press appends one, so two presses add one space.
    select(2, static_cast<int>(spaces) - 1);
    editor.KeyDown(K::Enter, 0);
    EXPECT_EQ(state().CurrSpace, static_cast<int>(spaces));
    editor.KeyDown(K::Return, 0);
    EXPECT_EQ(editor.model().Lanes[2].Spaces.size(), spaces + 1);
    editor.KeyDown(K::D, Ctrl);
    EXPECT_EQ(editor.model().BackgroundPolygons.size(), 1u);

    // Polygon mode swaps the roles: Return no longer grows the lane and Ctrl+D now copies the
    // polygon. D without Ctrl does nothing here, just as Ctrl+D did nothing in the mode before.
    editor.selectEditMode(EditMode::PolyMode);
    state().CurrPoly = 0;
    editor.KeyDown(K::Return, 0);
    EXPECT_EQ(editor.model().Lanes[2].Spaces.size(), spaces + 1);
    editor.KeyDown(K::D, 0);
    EXPECT_EQ(editor.model().BackgroundPolygons.size(), 1u);
    editor.KeyDown(K::D, Ctrl);
    EXPECT_EQ(editor.model().BackgroundPolygons.size(), 2u);
}

TEST_F(TrackEditorKeys, OCyclesTheCentreOfRotation)
{
    const int cor = state().CurrCOR;
    editor.KeyDown(K::O, 0);
    // Five centres are stepped through in turn, so the one after 4 is 0 again.
    EXPECT_EQ(state().CurrCOR, (cor + 1) % 5);
}

TEST_F(TrackEditorKeys, AKeyReleasedWithShiftAloneRepaints)
{
    // Both releases that must stay silent come first, because the recording is not cleared before
    // the Shift release is checked.
    editor.KeyUp(K::Left, Ctrl | Shift);
    editor.KeyUp(K::Left, 0);
    EXPECT_FALSE(repainted());
    editor.KeyUp(K::Left, Shift);
    EXPECT_TRUE(repainted());
}

TEST_F(EditorFixture, KeysOnTheCurrentSpaceDoNothingBeforeTheFirstTrack)
{
    // The plain fixture is used here because the derived one loads a track. With no space to act
    // on, each key has to leave the model equal to the copy taken beforehand.
    editor.startUp(DesignerSettings());
    const TrackModel empty = editor.model();
    for (int key : {K::Space, K::H, K::S, K::L, K::R, K::Return, K::Enter, K::O, K::P, K::N, K::A})
        editor.KeyDown(key, 0);
    EXPECT_EQ(editor.model(), empty);
    EXPECT_EQ(editor.state().PrimarySpace, -1);
    EXPECT_EQ(editor.state().CurrCOR, 0);
    // contains is used because operator[] would itself insert the entry being looked for.
    EXPECT_FALSE(ui.combos.contains("SpacePropCombo"));
    EXPECT_TRUE(messages.calls().empty());
}

} // namespace
} // namespace tvo::test
