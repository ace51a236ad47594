/*
 * Opens, saves and autosaves the track, with file_ as the shared record of which file it belongs
 * to. The menu commands copy file_, let the chosen path overwrite it, and put the copy back when
 * openTrack or saveTrack returns false. Manual saves and the autosave both end in writeTrack,
 * which also corrects the lane indices held in state_ when saving has renumbered the lanes.
 * Loading and saving receive *this as DesignerTrackEffects, so they can call back into the editor.
 */
#include "designer/editor/TrackEditor.h"

#include "platform/MessageBox.h"
#include "track/LocationCode.h"

#include <ctime>
#include <fstream>

namespace tvo {

namespace {

constexpr const char* AutosaveName = "autosave.tmp";
constexpr const char* TrackFilter = "All Files (*.*)|*.*|Track Files (*.trk)|*.trk";
// The two entries of TrackFilter are counted from one, so 2 preselects Track Files.
constexpr int TrackFilterIndex = 2;
constexpr int RecentTrackItems = 5;
constexpr int AutoSaveTicks = 10;

std::string titleOf(const std::string& path) { return std::filesystem::path(path).filename().string(); }

std::string sectionName(TrackSection section)
{
    switch (section) {
    case TrackSection::Header: return "the header";
    case TrackSection::StartPositions: return "the starting grid";
    case TrackSection::Lanes: return "the lanes";
    case TrackSection::Corners: return "the corners";
    case TrackSection::BackColor: return "the background colour";
    case TrackSection::Polygons: return "the background polygons";
    default: return "the end";
    }
}

} // namespace

FileDialogRequest TrackEditor::trackDialog(const std::string& title) const
{
    FileDialogRequest request;
    request.title = title;
    request.initDir = file_.InitDir;
    request.fileName = file_.FileName;
    request.filters = parseFilterList(TrackFilter);
    request.filterIndex = TrackFilterIndex;
    return request;
}

bool TrackEditor::chooseFile(bool save)
{
    FileDialogRequest request = trackDialog(save ? "Save As" : "Open");
    // A name typed without ".trk" would give a file that no track list shows.
    if (save)
        request.defaultExtension = "trk";
    const auto chosen = save ? dialogs_.ShowSave(request) : dialogs_.ShowOpen(request);
    if (!chosen)
        return false;
    // file_ changes before anything is read or written, so a caller needs its own copy to go back
    // to if the next step fails. A cancelled dialog has returned by now and left file_ as it was.
    file_.FileName = chosen->path;
    file_.FileTitle = titleOf(chosen->path);
    history_.record(chosen->path);
    return true;
}

void TrackEditor::MnuOpen()
{
    if (file_.FileTitle == AutosaveName)
        file_.FileName.clear();
    const CurrentFile before = file_;
    if (!chooseFile(false))
        return;
    if (!openTrack(file_.FileName))
        file_ = before;
}

void TrackEditor::MnuRecentTrack(int index)
{
    // Slots that LoadRecentTracks has not filled are empty strings and are ignored, like an index
    // outside 0 to 4.
    if (index < 0 || index >= RecentTrackItems || recentTracks_[static_cast<std::size_t>(index)].empty())
        return;
    const CurrentFile before = file_;
    file_.FileName = recentTracks_[static_cast<std::size_t>(index)];
    if (!openTrack(file_.FileName))
        file_ = before;
}

bool TrackEditor::openTrack(const std::string& path)
{
    // A trial open, made before LoadTrackFile can change model_, so a file that cannot be opened
    // leaves the loaded track whole.
    if (!std::ifstream(path, std::ios::binary)) {
        messages_.MsgBox("The track file could not be opened:\r\n" + path + "\r\nIt does not exist or cannot be read.",
                         vbExclamation, "Open Track");
        return false;
    }
    const TrackParseResult result = LoadTrackFile(model_, path, file_.FileName, *this);
    if (!result.complete()) {
        // What was read is shown, but the file is not the track's file: no save may overwrite it.
        file_.FileName.clear();
        file_.FileTitle.clear();
        ui_.setCaption(designerCaption(""));
        messages_.MsgBox("The track file could not be read to its end:\r\n" + path + "\r\nReading stopped in " +
                             sectionName(result.section) + " at line " + std::to_string(result.line) + ": " +
                             result.reason,
                         vbExclamation, "Open Track");
    }
    // True even after an incomplete read: false would make the caller restore the previous file
    // name, although model_ has already been given to the loader.
    return true;
}

void TrackEditor::MnuSave()
{
    if (!state_.trackExists)
        return;
    const CurrentFile before = file_;
    // The autosave file counts as no file of the track's own, so a plain Save asks for a name then
    // too.
    if ((file_.FileTitle == AutosaveName || file_.FileName.empty()) && !chooseFile(true))
        return;
    if (!saveTrack(file_.FileName))
        file_ = before;
}

void TrackEditor::MnuSaveAs()
{
    if (!state_.trackExists)
        return;
    const CurrentFile before = file_;
    // Cleared so that trackDialog does not propose the autosave path; a cancel brings the name
    // back from the copy.
    if (file_.FileTitle == AutosaveName)
        file_.FileName.clear();
    if (!chooseFile(true)) {
        file_ = before;
        return;
    }
    if (!saveTrack(file_.FileName))
        file_ = before;
}

bool TrackEditor::saveTrack(const std::string& path)
{
    const TrackSaveResult result = writeTrack(path);
    if (result.file)
        return true;
    messages_.MsgBox("The track could not be saved to:\r\n" + path + "\r\n" + result.file.error, vbExclamation,
                     "Save Track");
    return false;
}

TrackSaveResult TrackEditor::writeTrack(const std::filesystem::path& path)
{
    TrackSaveResult result = SaveTrackFile(model_, path, file_.FileName, SaveStamp::at(std::time(nullptr)), *this);
    // Tested apart from result.file, so the lanes are followed whenever a map is returned, even if
    // the write failed.
    if (result.newLaneIndex)
        followLaneMap(*result.newLaneIndex);
    return result;
}

// The map is read as old lane to new lane: with {2, 0, 1}, CurrLane 0 becomes 2, while a lane
// outside the map, such as 3, stays. A PrimarySpace below 0 is skipped; otherwise the lane part of
// its code changes and the space part is kept.
void TrackEditor::followLaneMap(const std::vector<int>& newLaneIndex)
{
    const auto moved = [&newLaneIndex](int lane) {
        return lane >= 0 && lane < static_cast<int>(newLaneIndex.size()) ? newLaneIndex[static_cast<std::size_t>(lane)]
                                                                        : lane;
    };
    state_.CurrLane = moved(state_.CurrLane);
    if (state_.PrimarySpace >= 0)
        state_.PrimarySpace = makeCode(moved(laneOf(state_.PrimarySpace)), spaceOf(state_.PrimarySpace));
}

void TrackEditor::autoSaveTick()
{
    // A tick only raises the count until it is 10. It is not reset here, so the ticks after that
    // go on to save.
    if (state_.AutoSaveCount != AutoSaveTicks) {
        ++state_.AutoSaveCount;
        return;
    }
    // A track without a file goes to autosave.tmp in the tracks folder. This method does not put
    // that path into file_, so a later Save still asks for a name.
    const std::filesystem::path path = file_.FileName.empty() ? tracksFolder_ / AutosaveName
                                                              : std::filesystem::path(file_.FileName);
    const TrackSaveResult result = writeTrack(path);
    if (result.file) {
        autoSaveFailureShown_ = false;
    } else if (!autoSaveFailureShown_) {
        // One message per run of failures: the flag keeps later ticks from repeating it, and a
        // successful autosave clears it so that a new failure is reported.
        autoSaveFailureShown_ = true;
        messages_.MsgBox("The track could not be saved to:\r\n" + path.string() + "\r\n" + result.file.error,
                         vbExclamation, "Autosave");
    }
}

void TrackEditor::LoadRecentTracks()
{
    const std::vector<std::string> recent = history_.recent("trk");
    if (!recent.empty())
        ui_.setControl("Separator3", ControlState::Visible, true);
    // Stops at the five menu items even if the history is longer. The path is kept in
    // recentTracks_ as well as in the caption because MnuRecentTrack opens it from there.
    for (std::size_t k = 0; k < recent.size() && k < RecentTrackItems; ++k) {
        recentTracks_[k] = recent[k];
        const std::string item = "MnuRecentTrack(" + std::to_string(k) + ")";
        ui_.setMenuCaption(item, recent[k]);
        ui_.setControl(item, ControlState::Visible, true);
    }
}

void TrackEditor::ShowTrackInfoForm()
{
    if (const auto accepted = ui_.showTrackInfo(trackInfoForm(model_)))
        model_.Header = acceptedHeader(*accepted, model_.Header);
}

} // namespace tvo
