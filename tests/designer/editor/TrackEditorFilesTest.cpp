/*
 * Exercises how the track editor opens, saves and autosaves files, and what it does when that
 * fails. Real files are written in the fixture's folder, while dialogs, messages and timers are
 * scripted. An expected answer must be queued before the call that asks for it. The checks follow
 * the editor's current file name and caption, because these decide whether a save asks for a name
 * and which file an autosave writes.
 */
#include "EditorFixture.h"

#include "support/FixturePaths.h"
#include "support/TrackBuilder.h"
#include "track/TrackFileWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace tvo {
namespace {

using test::EditorFixture;

// Reads in binary mode, so comparisons are byte for byte and line endings are not converted.
std::string contents(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

struct TrackEditorFiles : EditorFixture {
    void SetUp() override { editor.startUp(DesignerSettings()); }

    // Tests work on a copy, so saving and deleting never touch the shared track data. An older
    // copy of the same name is replaced.
    std::filesystem::path copyOfKestrelBay(const std::string& name = "Kestrel Bay.trk")
    {
        const auto path = folder / name;
        std::filesystem::copy_file(test::dataPath("Tracks/Kestrel Bay.trk"), path,
                                   std::filesystem::copy_options::overwrite_existing);
        return path;
    }
    std::filesystem::path autosave() const { return tracks() / "autosave.tmp"; }
};

TEST_F(TrackEditorFiles, AutosaveWaitsTenTicksThenSavesAtEveryTick)
{
    editor.newTrack(false);
    // A new track may already have written an autosave; removing it leaves the ticks as the one
    // possible source of the file.
    std::filesystem::remove(autosave());
    for (int tick = 1; tick <= 10; ++tick) {
        timers.fire("AutoSaveTmr");
        EXPECT_FALSE(std::filesystem::exists(autosave())) << tick;
    }
    // The eleventh tick is the first to save. After that there is no new wait: the twelfth writes
    // the file again at once.
    timers.fire("AutoSaveTmr");
    EXPECT_TRUE(std::filesystem::exists(autosave()));
    std::filesystem::remove(autosave());
    timers.fire("AutoSaveTmr");
    EXPECT_TRUE(std::filesystem::exists(autosave()));
    EXPECT_EQ(editor.file().FileName, "");

    const auto named = copyOfKestrelBay();
    dialogs.open(named.string());
    editor.MnuOpen();
    // The deleted file reappears at the next tick, so a named track is autosaved under its own
    // name, and opening it did not restart the wait.
    std::filesystem::remove(named);
    timers.fire("AutoSaveTmr");
    EXPECT_TRUE(std::filesystem::exists(named)) << "the track's own file";
}

TEST_F(TrackEditorFiles, SaveAsksForANameWhileTheTrackHasNoneOrIsTheAutosave)
{
    editor.newTrack(false);
    // An empty answer plays the user cancelling, so the track still has no name afterwards.
    dialogs.save(std::nullopt);
    editor.MnuSave();
    EXPECT_EQ(dialogs.calls().size(), 1u);
    EXPECT_EQ(dialogs.calls()[0].request.filterIndex, 2);
    EXPECT_EQ(dialogs.calls()[0].request.filters.size(), 2u);
    EXPECT_EQ(dialogs.calls()[0].request.defaultExtension, "trk");

    // Opens the autosave left behind by `newTrack`. Its name counts as no name, so the next save
    // asks again and does not write back to it.
    dialogs.open(autosave().string());
    editor.MnuOpen();
    EXPECT_EQ(editor.file().FileTitle, "autosave.tmp");
    const auto target = folder / "Named.trk";
    dialogs.save(target.string());
    editor.MnuSave();
    EXPECT_TRUE(std::filesystem::exists(target));
    EXPECT_EQ(editor.file().FileName, target.string());
    EXPECT_EQ(ui.caption, "Torvalo Track Designer - Named.trk");
    editor.MnuSave(); // named now: no dialog
    EXPECT_TRUE(dialogs.done());
}

TEST_F(TrackEditorFiles, CancelledDialogsReadAndWriteNothing)
{
    const auto path = copyOfKestrelBay();
    // Opening by command line makes this file current without using up a scripted dialog answer.
    editor.runCommandLine(path.string());
    const TrackModel before = editor.model();
    dialogs.open(std::nullopt).save(std::nullopt);
    editor.MnuOpen();
    editor.MnuSaveAs();
    EXPECT_EQ(editor.model(), before);
    EXPECT_EQ(editor.file().FileName, path.string());
    EXPECT_EQ(contents(path), contents(test::dataPath("Tracks/Kestrel Bay.trk")));
}

TEST_F(TrackEditorFiles, NothingIsSavedBeforeTheFirstTrack)
{
    editor.MnuSave();
    editor.MnuSaveAs();
    EXPECT_TRUE(dialogs.calls().empty());
}

TEST_F(TrackEditorFiles, TheRecentTracksAreTheFiveNewestChosenFiles)
{
    FileDialogHistory history(settings, "Torvalo");
    for (int i = 1; i <= 8; ++i)
        history.record("/tracks/t" + std::to_string(i) + ".trk");
    // The newest entry is not a track file, and the menu must skip it.
    history.record("/games/g.tvo");
    // `SetUp` started the editor with an empty history, so it is started again to read the
    // entries. Item k then shows track 8 - k: t8 first, t4 last.
    editor.startUp(DesignerSettings());
    EXPECT_EQ(ui.control("Separator3", ControlState::Visible), true);
    for (int k = 0; k < 5; ++k) {
        const std::string item = "MnuRecentTrack(" + std::to_string(k) + ")";
        EXPECT_EQ(ui.menuCaptions[item], "/tracks/t" + std::to_string(8 - k) + ".trk");
        EXPECT_EQ(ui.control(item, ControlState::Visible), true);
    }
    EXPECT_EQ(editor.file().FileName, "/tracks/t8.trk") << "the open dialog starts on the newest";
}

TEST_F(TrackEditorFiles, ARecentTrackOpensAndBecomesTheCurrentFile)
{
    const auto path = copyOfKestrelBay();
    // The history writes to the settings that the editor shares, so a temporary object is enough.
    FileDialogHistory(settings, "Torvalo").record(path.string());
    editor.startUp(DesignerSettings());
    editor.MnuRecentTrack(0);
    EXPECT_TRUE(editor.state().trackExists);
    EXPECT_EQ(editor.file().FileName, path.string());
    EXPECT_EQ(ui.caption, "Torvalo Track Designer - Kestrel Bay.trk");
}

TEST_F(TrackEditorFiles, AFailedSaveSaysWhereAndKeepsTheOldFileAndCaption)
{
    const auto path = copyOfKestrelBay();
    editor.runCommandLine(path.string());
    const std::string caption = ui.caption;
    // The folder "missing" is never created, so the file cannot be written there.
    const auto nowhere = folder / "missing" / "New.trk";
    dialogs.save(nowhere.string());
    messages.expect("Save Track", vbOK);
    editor.MnuSaveAs();
    ASSERT_EQ(messages.calls().size(), 1u);
    EXPECT_EQ(messages.calls()[0].style, vbExclamation);
    // `rfind` from position 0 tests the beginning of the prompt. The text after the path is left
    // open.
    EXPECT_EQ(messages.calls()[0].prompt.rfind("The track could not be saved to:\r\n" + nowhere.string() + "\r\n", 0), 0u);
    EXPECT_EQ(ui.caption, caption);
    EXPECT_EQ(editor.file().FileName, path.string());
    EXPECT_EQ(contents(path), contents(test::dataPath("Tracks/Kestrel Bay.trk")));
}

TEST_F(TrackEditorFiles, AFailingAutosaveSaysSoOnceUntilOneSucceeds)
{
    editor.newTrack(false);
    // Skips the ten waiting ticks, so the next one saves.
    editor.state().AutoSaveCount = 10;
    std::filesystem::remove_all(tracks());
    // One answer is queued for two failing ticks, since the second must stay silent.
    messages.expect("Autosave", vbOK);
    timers.fire("AutoSaveTmr");
    timers.fire("AutoSaveTmr");
    EXPECT_EQ(messages.calls().size(), 1u);
    // A successful autosave in between makes the next failure speak again, hence the second queued
    // answer.
    std::filesystem::create_directories(tracks());
    timers.fire("AutoSaveTmr");
    std::filesystem::remove_all(tracks());
    messages.expect("Autosave", vbOK);
    timers.fire("AutoSaveTmr");
    EXPECT_EQ(messages.calls().size(), 2u);
}

TEST_F(TrackEditorFiles, UnreadableFilesKeepTheTrackAndPartFilesLoseTheirName)
{
    editor.newTrack(false);
    const TrackModel track = editor.model();
    // This file does not exist, so nothing is read and the track, its name and the caption stay as
    // they were.
    const auto gone = folder / "Gone.trk";
    dialogs.open(gone.string());
    messages.expect("Open Track", vbOK);
    editor.MnuOpen();
    EXPECT_EQ(editor.model(), track);
    EXPECT_EQ(editor.file().FileName, "");
    EXPECT_EQ(ui.caption, "Torvalo Track Designer");
    EXPECT_NE(messages.calls().back().prompt.find(gone.string()), std::string::npos);

    // This file breaks off partway, so the part that was read is shown, but without a file name. A
    // later save then has to ask for one and cannot overwrite the source with an incomplete track.
    const auto cut = folder / "cut.trk";
    std::filesystem::copy_file(test::fixturePath("track/cut-mid-space.trk"), cut);
    dialogs.open(cut.string());
    messages.expect("Open Track", vbOK);
    editor.MnuOpen();
    EXPECT_EQ(editor.file().FileName, "");
    EXPECT_EQ(ui.caption, "Torvalo Track Designer");
    EXPECT_NE(messages.calls().back().prompt.find("Reading stopped in the lanes"), std::string::npos);
    EXPECT_TRUE(editor.state().trackExists);
}

TEST_F(TrackEditorFiles, ASeventhLaneEndsTheReadingWithSixLanesShownAndTheReasonNamed)
{
    TrackModel track = test::TrackBuilder::threeLane(12).build();
    // Four copies of the first lane join the three already there, which makes seven.
    track.Lanes.insert(track.Lanes.end(), 4, track.Lanes[0]);
    const auto seven = folder / "Seven.trk";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // editor opens it.
    std::ofstream(seven, std::ios::binary) << writeTrackFile(track, SaveStamp{"2001-03-14", "19:42:10"}, "1.4.4");
    dialogs.open(seven.string());
    messages.expect("Open Track", vbOK);
    editor.MnuOpen();
    EXPECT_EQ(editor.model().Lanes.size(), 6u);
    EXPECT_EQ(editor.file().FileName, "");
    EXPECT_NE(messages.calls().back().prompt.find("more than six lanes"), std::string::npos)
        << messages.calls().back().prompt;
}

TEST_F(TrackEditorFiles, AReorderingSaveKeepsTheCurrentSpaceOnItsLane)
{
    test::TrackBuilder builder = test::TrackBuilder::threeLane(12);
    TrackModel track = builder.build();
    // Swapping the names alone leaves the lanes out of order, and saving moves lane 2, now "Left",
    // to position 0.
    std::swap(track.Lanes[0].Name, track.Lanes[2].Name); // "Left" after "Right": the save swaps them
    editor.model() = track;
    editor.state().trackExists = true; // as after opening it, without the autosave of a new track
    editor.state().CurrLane = 2;
    editor.state().CurrSpace = 3;
    editor.state().PrimarySpace = 2004;
    editor.LoadCurrentSpace();
    // A copy taken before the save, used afterwards to show that the current space is still the
    // same place on the track.
    const PointF centre = editor.state().CurrSpacePts[0];
    dialogs.save((folder / "Ordered.trk").string());
    editor.MnuSave();
    EXPECT_EQ(editor.model().Lanes[0].Name, "Left");
    EXPECT_EQ(editor.state().CurrLane, 0);
    // The primary follows its lane as well: 2004 becomes 0 × 1000 + 4.
    EXPECT_EQ(editor.state().PrimarySpace, 4);
    EXPECT_EQ(editor.model().spaceAt(editor.state().CurrLane, 3)->Vtx[0], centre);
}

TEST_F(TrackEditorFiles, TrackInfoStoresTheHeaderOnOkOnly)
{
    editor.newTrack(false);
    const TrackHeader before = editor.model().Header;
    // No answer is set yet, which acts as Cancel: the form is shown and the header stays
    // unchanged.
    editor.toolbarClick("TrackInfo");
    ASSERT_EQ(ui.trackInfoShown.size(), 1u);
    EXPECT_EQ(ui.trackInfoShown[0].LaneInfoLbl[0], "3");
    EXPECT_EQ(editor.model().Header, before);

    TrackInfoForm typed = ui.trackInfoShown[0];
    // Double quotes are turned into single ones when the name is stored.
    typed.TrackInfoTxt[0] = "Gull \"Point\"";
    typed.WeatherTxt[0] = "5";
    ui.trackInfoAnswer = typed;
    editor.ShowTrackInfoForm();
    EXPECT_EQ(editor.model().Header.TrackName, "Gull 'Point'");
    EXPECT_EQ(editor.model().Header.RainyMax, "5");
}

} // namespace
} // namespace tvo
