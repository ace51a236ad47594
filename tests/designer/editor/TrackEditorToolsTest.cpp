/*
 * Covers the tools that edit corners, the starting grid and pit paint. Corner tests use a second
 * editor, cornerEditor, whose UI records what the Corner Properties dialog is given, while grid
 * and pit tests use the inherited editor. Both editors draw on the same surface and share the
 * message and file dialogs, so recorded calls do not tell which editor made them. Message answers
 * are queued before the command that asks for them.
 */
#include "EditorFixture.h"

#include "designer/tools/StartGridTools.h"
#include "track/LocationCode.h"

#include <optional>

namespace tvo::test {
namespace {

// Records what the window is told about the Corner Properties dialog.
struct CornerPropUi : RecordingEditorUi {
    void showCornerProp(const CornerForm& form) override { shown.push_back(form); }
    // An empty form is recorded as it comes; it tells the dialog that no corner is left.
    void refillCornerProp(const std::optional<CornerForm>& form) override { refilled.push_back(form); }
    std::vector<CornerForm> shown;
    std::vector<std::optional<CornerForm>> refilled;
};

struct TrackEditorTools : EditorFixture {
    TrackEditorTools()
    {
        // Only the inherited editor gets a track here; cornerEditor is left as constructed. Forty
        // spaces per lane make room for the indexes the grid and pit tests use, the highest being
        // 31.
        editor.newTrack(false);
        for (Lane& lane : editor.model().Lanes)
            lane.Spaces.resize(40, lane.Spaces.front());
        surface.forget();
    }
    CornerPropUi cornerUi;
    ManualTimerFactory cornerTimers;
    // Members are initialised in the order they are declared, so cornerUi and cornerTimers must
    // stand above the editor that is built from them.
    TrackEditor cornerEditor{{surface, messages, cornerTimers, cornerUi, dialogs, settings, tracks()}};
    std::vector<std::string> cornerNames()
    {
        std::vector<std::string> names;
        for (const Corner& c : cornerEditor.model().Corners)
            names.push_back(c.Name);
        return names;
    }
    void fourCorners()
    {
        // The corners differ in name alone, so the names show which one was removed.
        for (const char* name : {"A", "B", "C", "D"})
            cornerEditor.model().Corners.push_back({name, 1, 2, 3});
    }
};

TEST_F(TrackEditorTools, AddCornerPutsTheFootUnderThePressAndTranslateDrawsTheFlagTwice)
{
    cornerEditor.state().ViewX = 0;
    cornerEditor.state().ViewY = 0;
    cornerEditor.state().ViewZoom = 2.5f;
    // With the view at 0,0 and zoom 2.5 the press maps to 500 / 2.5 = 200 and 1000 / 2.5 = 400.
    // The flag's other points stand at fixed offsets from that foot, (20, -250) and (180, -90).
    cornerEditor.AddCorner(500, 1000);
    EXPECT_EQ(cornerEditor.state().CurrCorner, 0);
    // This reference into the vector is read again after the later commands, so no corner may be
    // added or removed in between.
    const Corner& c = cornerEditor.model().Corners.at(0);
    EXPECT_EQ(c.Vtx[0], (PointF{200, 400}));
    EXPECT_EQ(c.Vtx[1], (PointF{220, 150}));
    ASSERT_EQ(cornerUi.shown.size(), 1u);
    EXPECT_EQ(cornerUi.shown[0], (CornerForm{"", "0", "0", "0"}));

    surface.forget();
    cornerEditor.TranslateCorner(3, 2);
    EXPECT_EQ(c.Vtx[0], (PointF{203, 402}));
    EXPECT_EQ(c.Vtx[2], (PointF{383, 312}));
    const auto calls = surface.calls().size();
    EXPECT_GT(calls, 0u);
    // An even count fits a flag drawn once at the old place, which erases an XOR image, and once
    // at the new.
    EXPECT_EQ(calls % 2, 0u);

    EXPECT_EQ(cornerEditor.FillCornerArray({"Gull Kink", "3", "12", "9"}), std::nullopt);
    EXPECT_EQ(c.Name, "Gull Kink");
    EXPECT_EQ(c.Long, 12);
    messages.expect("Corner Properties", vbOK);
    // 40000 does not fit the 16-bit range. The result 1 is the zero-based position of the refused
    // field, where an empty result means accepted.
    EXPECT_EQ(cornerEditor.FillCornerArray({"X", "40000", "1", "1"}), 1);
    EXPECT_EQ(messages.calls().back(),
              (MsgBoxCall{"Required Stops must be a whole number from -32768 to 32767.", vbInformation, "Corner Properties"}));
    // The name "X" was valid in itself but was not stored either, so a form is taken as a whole or
    // not at all.
    EXPECT_EQ(c.Name, "Gull Kink");
}

// The file holds the foot alone; reading it back stands the flag on that foot again.
TEST_F(TrackEditorTools, SaveAndOpenKeepTheCornerFootAndRebuildItsFlag)
{
    cornerEditor.newTrack(false);
    cornerEditor.state().ViewX = 0;
    cornerEditor.state().ViewY = 0;
    cornerEditor.state().ViewZoom = 2.5f;
    // 501 / 2.5 = 200.4 and 1003 / 2.5 = 401.2; moving by -7 and 11 gives 193.4 and 412.2. The
    // fractions show that the file does not round the foot.
    cornerEditor.AddCorner(501, 1003);
    cornerEditor.TranslateCorner(-7, 11);
    ASSERT_EQ(cornerEditor.FillCornerArray({"Gull Kink", "2", "8", "5"}), std::nullopt);
    const Corner saved = cornerEditor.model().Corners.at(0);
    EXPECT_EQ(saved.Vtx[0], (PointF{193.4f, 412.2f}));

    const auto path = folder / "Corner.trk";
    dialogs.save(path.string()).open(path.string());
    cornerEditor.MnuSaveAs();
    // Wiping the points in memory ensures that the values compared after opening come from the
    // file.
    cornerEditor.model().Corners.at(0).Vtx = {};
    cornerEditor.MnuOpen();
    ASSERT_EQ(cornerEditor.model().Corners.size(), 1u);
    const Corner& read = cornerEditor.model().Corners[0];
    EXPECT_EQ(read, saved);
    EXPECT_FLOAT_EQ(read.Vtx[1].X, 213.4f);
    EXPECT_FLOAT_EQ(read.Vtx[1].Y, 162.2f);
    EXPECT_FLOAT_EQ(read.Vtx[2].X, 373.4f);
    EXPECT_FLOAT_EQ(read.Vtx[2].Y, 322.2f);
    EXPECT_EQ(cornerEditor.state().CurrCorner, 0);
}

TEST_F(TrackEditorTools, DeleteCornerAsksThenKeepsACurrentCornerAndRefillsTheDialog)
{
    fourCorners();
    cornerEditor.selectCorner(1);
    messages.expect("Delete Corner", vbNo).expect("Delete Corner", vbYes);
    surface.forget();
    cornerEditor.MnuDeleteCorner();
    EXPECT_EQ(cornerNames().size(), 4u);
    EXPECT_TRUE(surface.calls().empty());
    cornerEditor.MnuDeleteCorner();
    EXPECT_EQ(messages.calls().back(), (MsgBoxCall{"Are you sure you want to delete the corner: B?", vbYesNo + vbQuestion, "Delete Corner"}));
    EXPECT_EQ(cornerNames(), (std::vector<std::string>{"A", "C", "D"}));
    // The index stays at 1, which now means C because the later corners moved down.
    EXPECT_EQ(cornerEditor.state().CurrCorner, 1);
    EXPECT_EQ(cornerUi.refilled.back(), (CornerForm{"C", "1", "2", "3"}));
    EXPECT_FALSE(surface.calls().empty());

    // D is the last corner, so its index no longer exists after deletion and the selection steps
    // back to 1. Two more deletions empty the list and leave -1.
    cornerEditor.selectCorner(2);
    messages.answer(vbYes).answer(vbYes).answer(vbYes);
    cornerEditor.MnuDeleteCorner();
    EXPECT_EQ(cornerEditor.state().CurrCorner, 1);
    cornerEditor.MnuDeleteCorner();
    cornerEditor.MnuDeleteCorner();
    EXPECT_EQ(cornerEditor.state().CurrCorner, -1);
    EXPECT_EQ(cornerUi.refilled.back(), std::nullopt);
    // Without a current corner the commands do nothing and ask nothing. FillCornerArray returns an
    // empty result here as well, so that result alone does not prove that a form was stored.
    const auto boxes = messages.calls().size();
    cornerEditor.MnuDeleteCorner();
    cornerEditor.ShowCornerProp();
    EXPECT_EQ(cornerEditor.FillCornerArray({"A", "1", "1", "1"}), std::nullopt);
    EXPECT_EQ(messages.calls().size(), boxes);
    EXPECT_EQ(cornerUi.shown.size(), 0u);
}

TEST_F(TrackEditorTools, GridCommandsRefuseWithoutTheFrontRowAndClearOnYes)
{
    auto& grid = editor.model().StartPositions;
    // Only the first of the two front places is set, so the command must refuse and leave the grid
    // as it was.
    grid[1] = makeCode(0, 30);
    messages.expect("Can't Auto-Create Grid", vbOK);
    editor.MnuCreateStartGrid(NormalGridRowStep);
    EXPECT_EQ(messages.calls().back().style, vbInformation);
    EXPECT_EQ(grid[3], NoSpace);
    EXPECT_TRUE(surface.calls().empty());

    grid[2] = makeCode(1, 31);
    // Position 20 lies nine pairs behind position 2, and 31 - 9 * 2 = 13, so the current space is
    // the one that receives it and the combo shows 20.
    editor.state().CurrLane = 1;
    editor.state().CurrSpace = 13;
    editor.MnuCreateStartGrid(TightGridRowStep);
    EXPECT_EQ(grid[20], makeCode(1, 13));
    EXPECT_EQ(ui.combos["StartingGridCombo"], 20);
    EXPECT_FALSE(surface.calls().empty());

    messages.expect("Clear All Starting Grids", vbNo).expect("Clear All Starting Grids", vbYes);
    editor.MnuClearStartGrid();
    EXPECT_EQ(grid[20], makeCode(1, 13));
    editor.MnuClearStartGrid();
    EXPECT_EQ(messages.calls().back().style, vbYesNo + vbExclamation);
    EXPECT_EQ(grid[1], NoSpace);
    EXPECT_EQ(grid[20], NoSpace);
    // The current space no longer holds a grid position, which the combo shows as 0.
    EXPECT_EQ(ui.combos["StartingGridCombo"], 0);
}

TEST_F(TrackEditorTools, PitPaintKeepsThePaintedSymbolInTheBufferOrRefuses)
{
    const int pit = editor.model().lastLaneNamed("Pit");
    editor.state().CurrLane = pit;
    editor.state().CurrSpace = 1;
    // The current space is edited through a buffer that must be loaded before painting.
    editor.LoadCurrentSpace();
    editor.MnuCreatePitPaint();
    EXPECT_EQ(editor.model().Lanes[static_cast<std::size_t>(pit)].Spaces[1].Symbol, 30);
    // Storing writes the buffer back over the space. If painting changed only the model, this
    // would restore the old symbol.
    editor.StoreCurrentSpace();
    EXPECT_EQ(editor.model().Lanes[static_cast<std::size_t>(pit)].Spaces[1].Symbol, 30);

    // Space 31 exists in the forty-space lane, so the refusal is not about a missing space.
    editor.state().CurrSpace = 31;
    messages.expect("Can't Paint Pit Spaces", vbOK);
    editor.MnuCreatePitPaint();
    EXPECT_EQ(messages.calls().back().style, vbInformation);
}

} // namespace
} // namespace tvo::test
