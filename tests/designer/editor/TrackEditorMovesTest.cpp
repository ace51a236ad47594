/*
 * Checks commands that shift things as a whole, plus the background colour dialog. The fixture
 * adds a corner flag and two background polygons to a new track, then tests call the editor
 * command and compare the model with a copy or with hand-worked points. Polygon vertices are whole
 * numbers, so their moves also involve rounding.
 */
#include "EditorFixture.h"

namespace tvo::test {
namespace {

struct TrackEditorMoves : EditorFixture {
    TrackEditorMoves()
    {
        editor.newTrack(false);
        TrackModel& model = editor.model();
        model.Corners.push_back({"Gull Kink", 1, 2, 3, {PointF{500, 500}, PointF{520, 250}, PointF{680, 410}}});
        model.BackgroundPolygons.push_back({2, {0, 0}, {{0, 0}, {10, 5}}});
        model.BackgroundPolygons.push_back({2, {0, 0}, {{-7, 3}}});
    }
};

TEST_F(TrackEditorMoves, CenterTrackMovesSpacesFlagsAndPolygonsByTheDrawnBoxsMiddle)
{
    const TrackModel before = editor.model();
    // The box is set by hand, so the expected shift comes from it and not from the track's real
    // size. Its middle is (1000, 400), so everything moves by (-1000, -400): flag point (500, 500)
    // becomes (-500, 100).
    editor.state().TrackExtents = {PointF{-1000, 0}, PointF{3000, 800}};
    surface.forget();
    editor.MnuCenterTrack();
    const TrackModel& after = editor.model();
    for (std::size_t lane = 0; lane < after.Lanes.size(); ++lane)
        for (std::size_t i = 0; i < after.Lanes[lane].Spaces.size(); ++i)
            for (std::size_t k = 0; k < 5; ++k) {
                EXPECT_FLOAT_EQ(after.Lanes[lane].Spaces[i].Vtx[k].X, before.Lanes[lane].Spaces[i].Vtx[k].X - 1000);
                EXPECT_FLOAT_EQ(after.Lanes[lane].Spaces[i].Vtx[k].Y, before.Lanes[lane].Spaces[i].Vtx[k].Y - 400);
            }
    EXPECT_EQ(after.Corners[0].Vtx[0], (PointF{-500, 100}));
    EXPECT_EQ(after.Corners[0].Vtx[2], (PointF{-320, 10}));
    EXPECT_EQ(after.BackgroundPolygons[0].Vtxs[1], (PolyPoint{-990, -395}));
    EXPECT_EQ(after.BackgroundPolygons[1].Vtxs[0], (PolyPoint{-1007, -397}));
    // The move makes each polygon current in turn and leaves the last one selected.
    EXPECT_EQ(editor.state().CurrPoly, 1);
    EXPECT_EQ(editor.state().CurrSpacePts[0], after.spaceAt(editor.state().CurrLane, editor.state().CurrSpace)->Vtx[0]);
    EXPECT_FALSE(surface.calls().empty());
}

TEST_F(TrackEditorMoves, PolygonVerticesRoundHalvesToEven)
{
    editor.state().CurrPoly = 0;
    // Halves go to the even neighbour: 0.5 becomes 0, 1.5 becomes 2, 10.5 becomes 10 and 6.5
    // becomes 6. The second move of a half therefore leaves (10, 6) where it is.
    editor.MovePolygon(0.5f, 1.5f);
    EXPECT_EQ(editor.model().BackgroundPolygons[0].Vtxs[0], (PolyPoint{0, 2}));
    EXPECT_EQ(editor.model().BackgroundPolygons[0].Vtxs[1], (PolyPoint{10, 6}));
    editor.MovePolygon(0.5f, 0.5f);
    EXPECT_EQ(editor.model().BackgroundPolygons[0].Vtxs[1], (PolyPoint{10, 6}));
    // Index 5 is past the two polygons, and the call has to return without touching the list.
    editor.state().CurrPoly = 5;
    editor.MovePolygon(1, 1);
}

TEST_F(TrackEditorMoves, ACancelledColourDialogKeepsTheBackgroundColour)
{
    const int colour = editor.model().TrackBackColor;
    // An empty answer stands for Cancel. It must leave the colour alone and not be taken as black.
    dialogs.color(std::nullopt);
    editor.MnuSetBackColor();
    EXPECT_EQ(editor.model().TrackBackColor, colour);
    dialogs.color(0x123456);
    editor.MnuSetBackColor();
    EXPECT_EQ(editor.model().TrackBackColor, 0x123456);
}

} // namespace
} // namespace tvo::test
