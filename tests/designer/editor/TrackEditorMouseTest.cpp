/*
 * Drives a second TrackEditor through mouse presses, drags and toolbar buttons and checks the lane
 * records, the view and what the user interface was asked to show. World coordinates are turned
 * into screen twips, passed to MouseDown, MouseMove and MouseUp, and the outcome is read from the
 * model and from the shared state reference. A lane can have a pending space, meaning a current
 * index one past its last record, which is drawn from CurrSpacePts and not stored until the next
 * right press. Many expectations depend on that difference between record and buffer.
 */
#include "EditorFixture.h"

#include "platform/MessageBox.h"
#include "track/SpaceVertices.h"

#include <cmath>

namespace tvo::test {
namespace {

// Records the pointer and the corner menu the editor asks for.
struct MouseUi : RecordingEditorUi {
    void setMousePointer(int code) override { pointer = code; }
    void setMouseIcon(std::string_view key) override { picture = key; }
    // The comparison adds 1 for the corner menu and 0 for another name, so other menus leave the
    // count alone.
    void popUpMenu(std::string_view name) override { cornerMenus += name == "MnuCorner"; }
    int pointer = 0;
    std::string picture;
    int cornerMenus = 0;
};

// Builds its own editor on a recording interface that also keeps the pointer, while surface,
// messages, dialogs and settings stay shared with the base fixture. Tests must therefore use mouse
// and mouseUi for the editor under test.
struct TrackEditorMouse : EditorFixture {
    TrackEditorMouse()
    {
        mouse.newTrack(false);
        surface.forget();
    }
    // Converts world units to screen twips for a view at zoom 2.5 with its origin at (6000, 4500):
    // world x 800 gives 8000. Once a test has zoomed or panned, the result no longer matches the
    // view.
    float sx(float worldX) const { return worldX * 2.5f + 6000; }
    float sy(float worldY) const { return worldY * 2.5f + 4500; }
    void click(float worldX, float worldY)
    {
        mouse.MouseDown(1, 0, sx(worldX), sy(worldY));
        mouse.MouseUp(1, 0, sx(worldX), sy(worldY));
    }
    void rightClicks(int n)
    {
        for (int i = 0; i < n; ++i) {
            mouse.MouseDown(2, 0, 100, 100);
            mouse.MouseUp(2, 0, 100, 100);
        }
    }
    const std::vector<Space>& right() { return mouse.model().Lanes[2].Spaces; }
    bool repainted() const
    {
        for (const SurfaceCall& c : surface.calls())
            if (c.kind == SurfaceCall::Kind::Clear)
                return true;
        return false;
    }
    // Members are initialised in declaration order, so the interface and timers must stand before
    // the editor that receives them, and the editor before the state reference.
    MouseUi mouseUi;
    ManualTimerFactory mouseTimers;
    TrackEditor mouse{{surface, messages, mouseTimers, mouseUi, dialogs, settings, tracks()}};
    EditorState& st = mouse.state();
};

TEST_F(TrackEditorMouse, RightPressesGrowTheLaneWithRegularSpacesAheadAndNeverRepaint)
{
    ASSERT_EQ(st.CurrLane, 2);
    // A new track has one record in this lane. The first press only moves to the pending space at
    // x 200 and stores nothing; the second stores it and puts the next pending one at 400.
    rightClicks(1);
    EXPECT_EQ(right().size(), 1u);
    EXPECT_EQ(st.CurrSpace, 1);
    EXPECT_EQ(st.CurrSpacePts[0], (PointF{200, 0}));
    rightClicks(1);
    ASSERT_EQ(right().size(), 2u);
    EXPECT_EQ(right()[1].Symbol, 0) << "no second finish-line space";
    EXPECT_EQ(right()[1].Vtx[0], (PointF{200, 0}));
    EXPECT_EQ(right()[1].Nxt, (std::array<int, 2>{-1, -1}));
    EXPECT_EQ(right()[0].Symbol, 50);
    EXPECT_EQ(st.CurrSpacePts[0], (PointF{400, 0}));
    EXPECT_FALSE(repainted());
    // Eight presses in total, of which the first stored nothing, add seven records to the original
    // one. Record 6 then sits at 6 x 200 = 1200.
    rightClicks(6);
    EXPECT_EQ(right().size(), 8u);
    EXPECT_EQ(right()[6].Vtx[0], (PointF{1200, 0}));
}

TEST_F(TrackEditorMouse, LeftPressPicksASpaceOrSetsTheModesPointer)
{
    mouse.selectEditMode(EditMode::ZoomView);
    // World (-100, -100) is screen (5750, 4250), which falls on a space. The pick takes precedence
    // over the mode, so the zoom pointer is not set.
    click(-100, -100);
    EXPECT_EQ(st.CurrLane, 1);
    EXPECT_EQ(st.CurrSpace, 0);
    EXPECT_EQ(mouseUi.panel("CurrLane"), "Lane 1, Middle");
    EXPECT_EQ(mouseUi.pointer, 0) << "a pick leaves the pointer";
    EXPECT_TRUE(repainted()) << "the release repaints";
    for (const auto& [mode, pointer] : std::vector<std::pair<EditMode, int>>{
             {EditMode::ZoomView, 7}, {EditMode::TranslateView, 5}, {EditMode::RotateTrack, 9}}) {
        mouse.selectEditMode(mode);
        // No space lies at (900, 900), so the press falls through to the mode, which sets its
        // pointer and remembers the press at x 8250.
        click(900, 900);
        EXPECT_EQ(mouseUi.pointer, pointer);
        EXPECT_EQ(st.ClickX, sx(900));
    }
    // With no button down a move only hovers, and the mode's own picture becomes the mouse icon.
    mouse.MouseMove(0, 0, 10, 10);
    EXPECT_EQ(mouseUi.picture, "RotateTrack");
}

TEST_F(TrackEditorMouse, RotateDragTurnsThePickedSpaceAndTheRestOfTheLane)
{
    rightClicks(7);
    mouse.selectEditMode(EditMode::RotateSpace);
    // Space 4 has its centre at 4 x 200 = 800, so this press picks it, away from the pending space
    // that was current.
    mouse.MouseDown(1, 0, sx(800), sy(0));
    ASSERT_EQ(st.CurrSpace, 4);
    const PointF centre = right()[4].Vtx[0];
    // Five moves of 30 twips add up to 25 degrees. Space 5, 200 units further on, swings about the
    // centre of space 4 to about (981.3, 84.5), while space 3 before it stays as it was.
    for (int i = 1; i <= 5; ++i)
        mouse.MouseMove(1, 0, sx(800) + 30.0f * static_cast<float>(i), sy(0));
    mouse.MouseUp(1, 0, sx(800) + 150, sy(0));
    EXPECT_EQ(right()[4].Rotation, 25);
    EXPECT_EQ(right()[5].Rotation, 25);
    EXPECT_EQ(right()[3].Rotation, 0);
    EXPECT_EQ(right()[4].Vtx[0], centre) << "turned about its centre";
    EXPECT_NEAR(right()[5].Vtx[0].X, 800 + 200 * std::cos(25 * 3.14159265 / 180), 1e-2);
    EXPECT_NEAR(right()[5].Vtx[0].Y, 200 * std::sin(25 * 3.14159265 / 180), 1e-2);
    EXPECT_EQ(mouseUi.panel("CurrRot"), "Ang:25\u00b0");
}

TEST_F(TrackEditorMouse, BufferOnlyAndPendingMovesChangeNoRecord)
{
    rightClicks(3);
    const auto before = right();
    mouse.selectEditMode(EditMode::TranslateSpace);
    mouse.MouseDown(1, 0, sx(200), sy(0));
    // With shift value 2 the drag changes only the buffered points: 100 twips at zoom 2.5 are 40
    // units, so the buffer goes from 200 to 240 and the records stay.
    mouse.MouseMove(1, 2, sx(200) + 100, sy(0));
    EXPECT_EQ(right(), before);
    EXPECT_EQ(st.CurrSpacePts[0], (PointF{240, 0}));
    // Pressing again picks the space afresh, so the drag starts from the stored position and not
    // from the shifted buffer. Then 50 twips down are 20 units, applied to this space and the ones
    // after it.
    mouse.MouseDown(1, 0, sx(200), sy(0));
    mouse.MouseMove(1, 0, sx(200), sy(0) + 50);
    EXPECT_EQ(right()[0], before[0]);
    EXPECT_EQ(right()[1].Vtx[0], (PointF{200, 20}));
    EXPECT_EQ(right()[2].Vtx[0], (PointF{400, 20}));
    // Three records exist, so index 3 has no record behind it. Moving, turning and scaling it must
    // not touch the last stored space.
    st.CurrSpace = 3; // the pending space
    mouse.MoveCurrentSpace(5, 5, false);
    mouse.RotateCurrentSpace(15, false);
    mouse.ScaleCurrentSpace(0.1f);
    EXPECT_EQ(right()[2].Vtx[0], (PointF{400, 20}));
    EXPECT_EQ(right()[2].Rotation, 0);
}

TEST_F(TrackEditorMouse, ZoomDragUpwardsZoomsInAboutThePressAndRefusesZoomOutAtThreeQuarters)
{
    mouse.selectEditMode(EditMode::ZoomView);
    mouse.MouseDown(1, 0, 3000, 2000);
    // Takes the world point under the press before the zoom changes. From the starting view x is
    // (3000 - 6000) / 2.5 = -1200; at zoom 2.75 the view origin has to move to 6300 to keep that
    // point in place.
    const float worldX = (3000 - st.ViewX) / st.ViewZoom, worldY = (2000 - st.ViewY) / st.ViewZoom;
    mouse.MouseMove(1, 0, 3000, 1970);
    EXPECT_EQ(st.ViewZoom, 2.75f);
    EXPECT_NEAR((3000 - st.ViewX) / st.ViewZoom, worldX, 1e-3);
    EXPECT_NEAR((2000 - st.ViewY) / st.ViewZoom, worldY, 1e-3);
    // Dragging down zooms out, which is refused at 0.75. The view offset must stay too, or the
    // picture would slide without being scaled.
    st.ViewZoom = 0.75f;
    const float viewX = st.ViewX;
    mouse.MouseMove(1, 0, 3000, 2100);
    EXPECT_EQ(st.ViewZoom, 0.75f);
    EXPECT_EQ(st.ViewX, viewX);
    mouse.DblClick();
    EXPECT_EQ(st.ViewX, 6000 - 3000 + viewX) << "the press point to the middle";
}

TEST_F(TrackEditorMouse, TrackMovesFromThePendingSpaceMakeTheLastSpaceCurrent)
{
    // The second press stores record 1 and leaves index 2 pending. A move of the whole track has
    // to fall back to record 1, as the buffer must show a space that really exists.
    rightClicks(2);
    mouse.model().Corners.clear();
    mouse.selectEditMode(EditMode::TranslateTrack);
    mouse.MouseDown(1, 0, 100, 100);
    // A drag of 50 twips is 20 units, so record 1 goes from 200 to 220.
    mouse.MouseMove(1, 0, 150, 100);
    EXPECT_EQ(st.CurrSpace, 1);
    EXPECT_EQ(right()[1].Vtx[0], (PointF{220, 0}));
    EXPECT_EQ(st.CurrSpacePts[0], (PointF{220, 0}));
    // One more right press makes the pending space current again, so the rotation is tried from
    // the same starting point as the move.
    rightClicks(1);
    mouse.RotateTrackLayout(90);
    EXPECT_EQ(st.CurrSpace, 1);
    EXPECT_EQ(right()[1].Rotation, 90);
    EXPECT_EQ(st.CurrRot, 90);
    // Record 0 was at (20, 0) after the move, and a quarter turn about the origin takes it to (0,
    // 20).
    EXPECT_NEAR(right()[0].Vtx[0].Y, 20, 1e-3);
}

TEST_F(TrackEditorMouse, CornerFlagsArePickedByTheLeftPressOnlyWithACurrentCorner)
{
    mouse.selectEditMode(EditMode::EditCorner);
    mouse.AddCorner(sx(2000), sy(2000));
    mouse.AddCorner(sx(3000), sy(3000));
    ASSERT_EQ(mouse.model().Corners.size(), 2u);
    // Presses halfway between the corner's vertices 1 and 2, where its flag is hit. The
    // coordinates are worked out before the call, so a corner added by the press cannot disturb
    // the reference.
    const auto onFlag = [&](int corner, int button) {
        const Corner& c = mouse.model().Corners[static_cast<std::size_t>(corner)];
        mouse.MouseDown(button, 0, sx((c.Vtx[1].X + c.Vtx[2].X) / 2), sy((c.Vtx[1].Y + c.Vtx[2].Y) / 2));
    };
    onFlag(0, 1);
    EXPECT_EQ(st.CurrCorner, 0);
    EXPECT_EQ(mouseUi.cornerMenus, 0);
    // Without a current corner a left press on a flag is taken as a new corner, while a right
    // press still picks the flag and opens its menu.
    st.CurrCorner = -1;
    onFlag(1, 1);
    EXPECT_EQ(mouse.model().Corners.size(), 3u) << "no pick: a new corner under the press";
    st.CurrCorner = -1;
    onFlag(1, 2);
    EXPECT_EQ(st.CurrCorner, 1);
    EXPECT_EQ(mouseUi.cornerMenus, 1);
    surface.forget();
    mouse.MouseUp(1, 0, 0, 0);
    EXPECT_FALSE(repainted());
}

TEST_F(TrackEditorMouse, DeleteAndResetCloseTheLane)
{
    rightClicks(4);
    // Space 1 is pushed 70 units sideways, and its other vertices are recomputed to match. This
    // makes a rigid shift of the rest distinguishable from a lane laid out anew.
    mouse.model().Lanes[2].Spaces[1].Vtx[0] = {200, 70};
    calcSpaceVertices(mouse.model().Lanes[2].Spaces[1]);
    st.CurrSpace = 0;
    mouse.LoadCurrentSpace();
    // Deleting the first space shifts the rest by (-200, -70): the second goes from (200, 70) to
    // the origin and the fourth from (600, 0) to (400, -70).
    mouse.toolbarClick("DeleteSpace");
    ASSERT_EQ(right().size(), 3u);
    EXPECT_EQ(right()[0].Vtx[0], (PointF{0, 0})) << "the former second space moves to the origin";
    EXPECT_EQ(right()[2].Vtx[0], (PointF{400, -70})) << "the rest follows rigidly";
    EXPECT_EQ(mouseUi.panel("SpaceX"), "X:0.00") << "the status shows the space where it now is";
    // Deleting the last space works differently: the new last one is placed against its
    // predecessor again, so the -70 offset disappears.
    st.CurrSpace = 2;
    mouse.LoadCurrentSpace();
    mouse.toolbarClick("DeleteSpace");
    EXPECT_EQ(st.CurrSpace, 1);
    EXPECT_EQ(right()[1].Vtx[0], (PointF{200, 0})) << "the new last space re-placed behind its predecessor";
    st.CurrLane = 0;
    st.CurrSpace = 0;
    mouse.LoadCurrentSpace();
    mouse.toolbarClick("ResetSpace");
    EXPECT_EQ(mouse.model().Lanes[0].Spaces[0].Vtx[0], (PointF{0, 300}));
    messages.expect("Delete Space", vbOK);
    mouse.toolbarClick("DeleteSpace");
    // Exactly one message also proves that the two earlier deletions went through without asking.
    ASSERT_EQ(messages.calls().size(), 1u);
    EXPECT_EQ(messages.calls()[0].prompt, "A lane must keep at least one space.");
    EXPECT_EQ(messages.calls()[0].style, 64);
    EXPECT_EQ(mouse.model().Lanes[0].Spaces.size(), 1u);
}

TEST_F(TrackEditorMouse, SpaceButtons)
{
    rightClicks(3);
    st.CurrSpace = 1;
    mouse.LoadCurrentSpace();
    for (int i = 0; i < 5; ++i)
        mouse.toolbarClick("ChangeCOR");
    EXPECT_EQ(st.CurrCOR, 0);
    // Vtx[0] is the centre, so a space 200 long covers 100 to 300. At scale 1.1 its back stays at
    // 100 and its front goes to 320: the centre becomes 210 and the next space shifts from 400 to
    // 420.
    mouse.toolbarClick("ScaleSpaceUp");
    EXPECT_FLOAT_EQ(right()[1].Scale, 1.1f);
    EXPECT_NEAR(right()[1].Vtx[0].X, 210, 1e-3) << "on the predecessor's heading";
    EXPECT_NEAR(right()[2].Vtx[0].X, 420, 1e-3) << "later spaces shift with the front corner";
    // Scale 2.0 is the ceiling for an ordinary space, but with symbol 60 the same button goes on
    // to 2.1. At the lower end 0.8 is refused.
    st.CurrScale = 2.0f;
    mouse.toolbarClick("ScaleSpaceUp");
    EXPECT_EQ(st.CurrScale, 2.0f);
    mouse.model().Lanes[2].Spaces[1].Symbol = 60;
    mouse.toolbarClick("ScaleSpaceUp");
    EXPECT_FLOAT_EQ(st.CurrScale, 2.1f);
    st.CurrScale = 0.8f;
    mouse.toolbarClick("ScaleSpaceDown");
    EXPECT_EQ(st.CurrScale, 0.8f);
    // The lane is enlarged so that index 7 exists; the location code is then 3 x 1000 + 7 = 3007.
    mouse.model().Lanes[3].Spaces.resize(8);
    st.CurrLane = 3;
    st.CurrSpace = 7;
    mouse.toolbarClick("SetPrimarySpace");
    EXPECT_EQ(st.PrimarySpace, 3007);
    mouse.toolbarClick("Options");
}

} // namespace
} // namespace tvo::test
