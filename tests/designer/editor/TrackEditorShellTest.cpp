/*
 * Drives the editor through its shell commands: start-up with stored settings, the command line,
 * zoom, mode and grid buttons, the view and detail menus, and the draw toggles. Tests call a
 * command, then read back the editor's own state, what the recording UI was told, or both, so that
 * the two cannot drift apart unnoticed. The fixture has already started the editor with default
 * settings when a test body begins.
 */
#include "EditorFixture.h"

#include "support/FixturePaths.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tvo {
namespace {

using test::EditorFixture;

struct TrackEditorShell : EditorFixture {
    // googletest builds a new fixture for each test and runs SetUp before the body, so a toggle or
    // zoom changed in one test does not reach the next.
    void SetUp() override { editor.startUp(DesignerSettings()); }

    // A control whose enabled state was never reported counts as enabled. A false result therefore
    // proves that the editor disabled it, while a true result may only mean that it was left
    // alone.
    bool enabled(const std::string& name) const { return ui.control(name, ControlState::Enabled).value_or(true); }
};

TEST_F(TrackEditorShell, StartUpPressesTheStoredModeAndChecksTheStoredToggles)
{
    DesignerSettings settings;
    settings.mode = EditMode::RotateTrack;
    settings.zoom = 4.0f;
    // The draw array is indexed by the toggle's numeric value, hence the cast. Only Symbol is
    // switched off, so the Flags check below shows that the other toggles keep their own values.
    settings.draw[static_cast<std::size_t>(DrawToggle::Symbol)] = false;
    // This is the second start after the one in SetUp; the stored settings must replace what the
    // first one pressed and checked.
    editor.startUp(settings);
    EXPECT_EQ(ui.control("RotateTrack", ControlState::Checked), true);
    EXPECT_EQ(ui.panel("Mode"), "Rotate Track");
    EXPECT_EQ(editor.state().ViewZoom, 4.0f);
    EXPECT_EQ(ui.control("MnuDrawSymbol", ControlState::Checked), false);
    EXPECT_EQ(ui.control("MnuDrawFlags", ControlState::Checked), true);
    EXPECT_FALSE(editor.viewOptions().isOn(DrawToggle::Symbol));
    // Lanes are present although no track exists yet, so a filled model is no sign of an open
    // track; trackExists is.
    EXPECT_EQ(editor.model().Lanes.size(), 5u);
    EXPECT_FALSE(editor.state().trackExists);
}

TEST_F(TrackEditorShell, CommandLineOpensOnlyTrkPathsAndOtherwiseSetsNoStartFolder)
{
    const auto dir = folder / "My Tracks";
    std::filesystem::create_directories(dir);
    const auto path = dir / "Kestrel Bay.trk";
    std::filesystem::copy_file(test::dataPath("Tracks/Kestrel Bay.trk"), path);

    // The argument differs from the copied file only in the case of its extension, and that is
    // enough to be refused. InitDir stays empty too, unlike with an empty command line.
    editor.runCommandLine('"' + (dir / "Kestrel Bay.TRK").string() + '"');
    EXPECT_EQ(editor.file().FileName, "");
    EXPECT_EQ(editor.file().InitDir, "");
    EXPECT_FALSE(editor.state().trackExists);

    // The quotes belong to the argument because folder and file name contain spaces; FileName must
    // come out without them.
    editor.runCommandLine('"' + path.string() + '"');
    EXPECT_EQ(editor.file().FileName, path.string());
    EXPECT_EQ(editor.file().InitDir, "");
    EXPECT_TRUE(editor.state().trackExists);
    EXPECT_EQ(ui.caption, "Torvalo Track Designer - Kestrel Bay.trk");
    EXPECT_GT(editor.model().Lanes.size(), 2u);
    EXPECT_EQ(editor.model().Lanes[2].Name, "Right");
    for (const char* item : {"MnuSave", "MnuSaveAs", "MnuTrackInfo", "MnuCenterTrack"})
        EXPECT_TRUE(enabled(item)) << item;
    // Opening a track does not enable automatic tagging.
    EXPECT_FALSE(enabled("MnuAutoTagSpaces"));
    EXPECT_TRUE(ui.drawAreaShown);
    EXPECT_TRUE(timers.isRunning("AutoSaveTmr"));
}

TEST_F(TrackEditorShell, AnEmptyCommandLineStartsTheDialogInTracks)
{
    editor.runCommandLine("");
    EXPECT_EQ(editor.file().InitDir, tracks().string());
    EXPECT_FALSE(editor.state().trackExists);
    EXPECT_FALSE(timers.isRunning("AutoSaveTmr"));
}

TEST_F(TrackEditorShell, ZoomingOutAtTheFloorChangesNothingAndZoomingInShowsTheLevel)
{
    // 0.75 is the lowest zoom, so a step of -0.25 is refused. The panel is seeded with "before" to
    // reveal a rewrite even if the level stayed the same.
    editor.state().ViewZoom = 0.75f;
    ui.panels["Zoom"] = "before";
    editor.ChangeZoom(-0.25f);
    EXPECT_EQ(editor.state().ViewZoom, 0.75f);
    EXPECT_EQ(ui.panel("Zoom"), "before");
    // 0.75 + 0.25 gives 1, shown without decimals; a further 0.5 gives 1.5, shown with the comma
    // chosen as separator. These values are exact in binary, so plain equality is enough for the
    // floats.
    editor.ChangeZoom(0.25f);
    EXPECT_EQ(ui.panel("Zoom"), "Zoom Level:1");
    editor.setDecimalSeparator(',');
    editor.ChangeZoom(0.5f);
    EXPECT_EQ(ui.panel("Zoom"), "Zoom Level:1,5");
}

TEST_F(TrackEditorShell, ModeAndGridButtonsShowTheirDescriptions)
{
    editor.toolbarClick("PolyMode");
    EXPECT_EQ(editor.state().editMode, EditMode::PolyMode);
    EXPECT_EQ(ui.panel("Mode"), "Polygon Mode");
    editor.toolbarClick("GridFine");
    EXPECT_EQ(editor.state().GridStep, 5.0f);
    EXPECT_EQ(editor.state().AngleStep, 1.0f);
    // The trailing blank is part of the text and is compared exactly.
    EXPECT_EQ(ui.panel("Grid"), "Fine Grid ");
    editor.toolbarClick("GridCoarse");
    EXPECT_EQ(editor.state().GridStep, 150.0f);
    EXPECT_EQ(ui.panel("Grid"), "Coarse Grid");
}

TEST_F(TrackEditorShell, TheViewItemsCaptionAlternatesBetweenTheTwoViews)
{
    EXPECT_FALSE(editor.viewOptions().filledView());
    // The ampersand marks the access key in a Windows menu caption. The captions sent when the
    // view switches carry none, so the texts are not interchangeable.
    EXPECT_EQ(editor.viewOptions().fullDetailCaption(), "Draw &Filled Polygons");
    editor.switchView();
    EXPECT_TRUE(editor.viewOptions().filledView());
    // The caption names the view the next click leads to, not the one now showing.
    EXPECT_EQ(ui.menuCaptions["MnuDrawFullDetail"], "Draw Wireframe");
    editor.switchView();
    EXPECT_FALSE(editor.viewOptions().filledView());
    EXPECT_EQ(ui.menuCaptions["MnuDrawFullDetail"], "Draw Filled Polygons");
}

TEST_F(TrackEditorShell, DetailItemsCheckOneLevel)
{
    editor.chooseDetailLevel(4);
    EXPECT_EQ(editor.viewOptions().detailLevel(), 4);
    EXPECT_EQ(ui.control("MnuDetail(4)", ControlState::Checked), true);
    // An item that was never reported would give an empty optional, which does not equal false, so
    // the editor must really have unchecked it.
    EXPECT_EQ(ui.control("MnuDetail(2)", ControlState::Checked), false);
}

TEST_F(TrackEditorShell, PrimaryButtonStaysWhileNextOrAdjacentMarkersShow)
{
    editor.toggleDraw(DrawToggle::Next);
    EXPECT_FALSE(enabled("SetNextSpace"));
    EXPECT_TRUE(enabled("SetPrimarySpace"));
    editor.toggleDraw(DrawToggle::Adjacent);
    EXPECT_FALSE(enabled("SetAdjacentSpace"));
    // The primary button goes only when both marker kinds are off; switching either one back on is
    // enough to return it, as the next toggle shows.
    EXPECT_FALSE(enabled("SetPrimarySpace"));
    editor.toggleDraw(DrawToggle::Next);
    EXPECT_TRUE(enabled("SetNextSpace"));
    EXPECT_TRUE(enabled("SetPrimarySpace"));
    EXPECT_EQ(ui.control("MnuDrawAdjacent", ControlState::Checked), false);
}

TEST_F(TrackEditorShell, SpaceCorAndSymbolTogglesFollowTheirControls)
{
    editor.toggleDraw(DrawToggle::SpaceCOR);
    EXPECT_FALSE(enabled("ChangeCOR"));
    editor.toggleDraw(DrawToggle::Symbol);
    EXPECT_FALSE(enabled("SpacePropCombo"));
    editor.toggleDraw(DrawToggle::Symbol);
    EXPECT_TRUE(enabled("SpacePropCombo"));
}

TEST_F(TrackEditorShell, FlagsOffLeavesPolygonModeForRotateSpace)
{
    editor.toolbarClick("PolyMode");
    // Polygon mode cannot outlast the flags: the mode, its button and the panel text all have to
    // move to Rotate Space together.
    editor.toggleDraw(DrawToggle::Flags);
    EXPECT_EQ(editor.state().editMode, EditMode::RotateSpace);
    EXPECT_EQ(ui.control("RotateSpace", ControlState::Checked), true);
    EXPECT_EQ(ui.panel("Mode"), "Rotate Space");
    EXPECT_FALSE(enabled("EditCorner"));
    editor.toggleDraw(DrawToggle::Flags);
    EXPECT_TRUE(enabled("EditCorner"));
    // Switching the flags back on frees the corner button but does not restore the polygon mode
    // that was left.
    EXPECT_EQ(editor.state().editMode, EditMode::RotateSpace);
}

} // namespace
} // namespace tvo
