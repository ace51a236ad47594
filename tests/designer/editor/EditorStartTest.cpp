/*
 * Checks what the editor holds and shows once editing starts, for a new track, an opened file and
 * a model put in by hand. Many tests choose a space by writing CurrLane and CurrSpace, which alone
 * updates nothing: LoadCurrentSpace then brings the record into the state and the panel, and
 * StoreCurrentSpace writes it back. The results are read from the model, the editor state and the
 * recording UI.
 */
#include "EditorFixture.h"

#include "support/FixturePaths.h"
#include "support/TrackBuilder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace tvo {
namespace {

using test::EditorFixture;

struct EditorStart : EditorFixture {
    void SetUp() override { editor.startUp(DesignerSettings()); }

    // Puts a built track into the editor as a read file would and starts editing it.
    void open(const TrackModel& track)
    {
        // The model must be in place before InitEditor, which picks the current space from the
        // lanes it finds.
        editor.model() = track;
        editor.runCommandLine(""); // no file to open; keeps FileName empty
        editor.InitEditor();
    }
};

TEST_F(EditorStart, NewTracksWriteTheAutosaveAndKeepTheLastOneOnce)
{
    {
        // The inner block closes the stream, so the text is on disk before newTrack looks for an
        // old autosave.
        std::ofstream old(tracks() / "autosave.tmp");
        old << "last run";
    }
    editor.newTrack(false);
    EXPECT_TRUE(std::filesystem::exists(tracks() / "autosave.tmp"));
    // "last run" is 8 bytes long, so this size shows that the backup holds the earlier file and
    // not the new track.
    EXPECT_EQ(std::filesystem::file_size(tracks() / "autosave.bak"), 8u);
    EXPECT_EQ(editor.file().FileName, "");
    EXPECT_EQ(ui.caption, "Torvalo Track Designer");
    EXPECT_EQ(editor.state().CurrLane, 2);
    EXPECT_EQ(editor.state().CurrSpace, 0);
    EXPECT_EQ(editor.state().CurrSpacePts[0], (PointF{0, 0}));
    EXPECT_EQ(ui.combos["SpacePropCombo"], 25) << "Finish line, center";
    EXPECT_EQ(ui.texts["SpacePosTxt"], "0");
    // Half of the 12000 by 9000 surface, which puts the world origin, where the first space lies,
    // in the middle of the drawing area.
    EXPECT_EQ(editor.state().ViewX, 6000);
    EXPECT_EQ(editor.state().ViewY, 4500);
    EXPECT_TRUE(ui.drawAreaShown);
    EXPECT_TRUE(timers.isRunning("AutoSaveTmr"));
    editor.newTrack(true);
    EXPECT_EQ(editor.model().Lanes.size(), 6u);
    EXPECT_EQ(editor.model().Lanes[2].Name, "Mid-Right");
}

TEST_F(EditorStart, AnOpenedFileWritesNoAutosave)
{
    const auto path = folder / "Kestrel Bay.trk";
    // The editor works on a copy, so the shared sample file stays as it is whatever the editor
    // writes.
    std::filesystem::copy_file(test::dataPath("Tracks/Kestrel Bay.trk"), path);
    editor.runCommandLine(path.string());
    EXPECT_FALSE(std::filesystem::exists(tracks() / "autosave.tmp"));
    EXPECT_EQ(editor.state().CurrLane, 2);
    EXPECT_EQ(editor.state().CurrCorner, 0);
}

TEST_F(EditorStart, ACentreOfRotationCarriesOverToSpacesWithoutOne)
{
    test::TrackBuilder builder = test::TrackBuilder::threeLane(12);
    builder.at(2, 0).COR = 2;
    open(builder.build());
    EXPECT_EQ(editor.state().CurrCOR, 2);
    editor.state().CurrSpace = 1;
    editor.LoadCurrentSpace();
    // Space 1 has no centre of its own, so loading it leaves the 2 from space 0 in the state, and
    // the store below then writes that 2 into its record.
    EXPECT_EQ(editor.state().CurrCOR, 2);
    editor.StoreCurrentSpace();
    EXPECT_EQ(editor.model().spaceAt(2, 1)->COR, 2);
}

TEST_F(EditorStart, TheLowerOfTwoGridPositionsShows)
{
    test::TrackBuilder builder = test::TrackBuilder::threeLane(12);
    // 2003 is lane 2, space 3 (2 * 1000 + 3). Position 5 is placed first, so showing 3 can't come
    // from taking the first one placed.
    builder.startPosition(5, 2003).startPosition(3, 2003);
    open(builder.build());
    editor.state().CurrSpace = 3;
    editor.LoadCurrentSpace();
    EXPECT_EQ(editor.panel().gridItem, 3);
    EXPECT_EQ(ui.combos["StartingGridCombo"], 3);
    editor.state().CurrSpace = 4;
    editor.LoadCurrentSpace();
    EXPECT_EQ(ui.combos["StartingGridCombo"], 0);
}

TEST_F(EditorStart, LanePositionsAndUnofferedSymbolsSurviveSelectionExactly)
{
    test::TrackBuilder builder = test::TrackBuilder::threeLane(12);
    builder.at(2, 1).LanePosition = -0.5f;
    builder.at(2, 2).LanePosition = 0.1f;
    builder.at(2, 3).Symbol = 60;
    open(builder.build());
    for (const int space : {1, 2, 3}) {
        // The copy is taken before the load and compared as a whole record, so a value that the
        // panel rounds or can't show, such as symbol 60 with combo index -1, must still come back
        // unchanged.
        const Space before = *editor.model().spaceAt(2, space);
        editor.state().CurrSpace = space;
        editor.LoadCurrentSpace();
        editor.StoreCurrentSpace();
        EXPECT_EQ(*editor.model().spaceAt(2, space), before) << space;
    }
    editor.state().CurrSpace = 1;
    editor.LoadCurrentSpace();
    EXPECT_EQ(ui.texts["SpacePosTxt"], "-0.5");
    editor.state().CurrSpace = 2;
    editor.LoadCurrentSpace();
    EXPECT_EQ(ui.texts["SpacePosTxt"], "0.1");
    editor.state().CurrSpace = 3;
    editor.LoadCurrentSpace();
    EXPECT_EQ(ui.combos["SpacePropCombo"], -1);
}

TEST_F(EditorStart, PitPaintNeedsTenMoreSpacesOfThePitLane)
{
    test::TrackBuilder builder;
    builder.lane("Left", 3).lane("Middle", 3).lane("Right", 3).lane("Pit", 15);
    open(builder.build());
    for (int space = 0; space < 15; ++space) {
        editor.state().CurrLane = 3;
        editor.state().CurrSpace = space;
        editor.LoadCurrentSpace();
        // Ten more spaces must follow the current one: from space 4 the tenth is 14, the last of
        // 15, while from space 5 it would be 15, which doesn't exist.
        EXPECT_EQ(ui.control("MnuCreatePitPaint", ControlState::Enabled), space <= 4) << space;
    }
    editor.state().CurrLane = 2;
    editor.state().CurrSpace = 0;
    editor.LoadCurrentSpace();
    EXPECT_EQ(ui.control("MnuCreatePitPaint", ControlState::Enabled), false);
}

TEST_F(EditorStart, AShortTrackStartsOnTheFirstSpaceThereIsOrOnNone)
{
    test::TrackBuilder builder;
    // The first lane is empty, so the start falls to space 0 of lane 1.
    builder.lane("Left", 0).lane("Right", 2);
    open(builder.build());
    EXPECT_EQ(editor.state().CurrLane, 1);
    EXPECT_EQ(editor.state().CurrSpace, 0);
    EXPECT_TRUE(editor.hasCurrentSpace());

    TrackModel empty;
    empty.ClearTrackData();
    open(empty);
    EXPECT_FALSE(editor.hasCurrentSpace());
    // Nothing is asserted from here on: the test is that these calls return when there is no
    // current space.
    editor.StoreCurrentSpace();
    editor.RefreshView();
    editor.CenterViewOnSpace();
}

} // namespace
} // namespace tvo
