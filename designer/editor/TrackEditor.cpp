/*
 * Connects the designer's menus, toolbar and panels to the track model, the view and the painter.
 * Commands change state_, options_ or model_ first and then refresh the controls and the drawing
 * from them. The current space is edited in a buffer, made up of the Curr fields of state_ and
 * bufferSymbol_: LoadCurrentSpace fills it and StoreCurrentSpace writes it back. A new track goes
 * through InitEditor, which needs a filled model and makes the editing controls available.
 */
#include "designer/editor/TrackEditor.h"

#include "designer/editor/ControlStates.h"
#include "designer/editor/DesignerCommandLine.h"
#include "designer/editor/GridPresets.h"
#include "designer/editor/PanelItems.h"
#include "designer/editor/RoundTripText.h"
#include "designer/editor/StatusTexts.h"
#include "designer/editor/ToolbarTable.h"
#include "designer/tools/NewTrackTemplates.h"
#include "track/LocationCode.h"

#include <system_error>

#include <array>

namespace tvo {

namespace {

// In milliseconds, so the timer ticks once a minute.
constexpr int AutoSaveInterval = 60000;

// The menu items InitEditor enables; Auto-Tag waits for Assign Segments.
constexpr std::array<std::string_view, 8> SpacePanelControls = {
    "SpacePropCombo", "SpacePropLblTxt", "SpacePosTxt", "SpacePosLblTxt",
    "StartingGridCombo", "StartingGridLblTxt", "GapPartCombo", "GapPartLblTxt",
};
// Visible in polygon mode, when SpacePanelControls are hidden, and the other way round in the
// other modes.
constexpr std::array<std::string_view, 4> PolygonPanelControls = {
    "PolyDetailCombo", "PolyDetailLblTxt", "PolyZOrderTxt", "PolyZOrderLblTxt",
};

constexpr std::array<std::string_view, 10> TrackMenuItems = {
    "MnuSave", "MnuSaveAs", "MnuTrackInfo", "MnuReorder", "MnuAssignSeg",
    "MnuClearTags", "MnuStartingGrid", "MnuSetBackColor", "MnuCreateOutline", "MnuCenterTrack",
};

// Builds the key of one item in a control array: "MnuDetail" and 3 give "MnuDetail(3)".
std::string menuArrayName(std::string_view name, int index)
{
    return std::string(name) + '(' + std::to_string(index) + ')';
}

} // namespace

TrackEditor::TrackEditor(EditorPorts ports)
    : ui_(ports.ui)
    , messages_(ports.messages)
    , dialogs_(ports.dialogs)
    , history_(ports.settings, "Torvalo")
    , tracksFolder_(std::move(ports.tracksFolder))
    , view_(ports.surface, state_)
    , painter_({view_, model_, state_, options_})
    , autoSaveTimer_(ports.timers.createTimer("AutoSaveTmr", AutoSaveInterval, TimerMode::Periodic))
{
    // Only the handler is set here; InitEditor enables the timer once there is a track to save.
    autoSaveTimer_->setHandler([this] { autoSaveTick(); });
}

TrackEditor::~TrackEditor() = default;

// Restores mode, zoom and draw switches, then leaves the model empty. No control is derived from a
// space yet, as trackExists is set only in InitEditor.
void TrackEditor::startUp(const DesignerSettings& settings)
{
    state_.editMode = settings.mode;
    pressEditModeButton();
    state_.ViewZoom = settings.zoom;
    for (const DrawToggleNames& names : DrawToggles) {
        options_.set(names.toggle, settings.drawOn(names.toggle));
        ui_.setControl(names.menuItem, ControlState::Checked, options_.isOn(names.toggle));
    }
    LoadRecentTracks();
    // The open dialog starts on the most recent track.
    if (!recentTracks_[0].empty())
        file_.FileName = recentTracks_[0];
    model_.ClearTrackData();
    state_.StartNewPoly = true;
    // -1 stands for no corner and no primary space; newTrack resets both the same way, so that
    // neither refers to the previous track.
    state_.CurrCorner = -1;
    state_.PrimarySpace = -1;
}

// The start folder and the track are independent requests: the folder can be set without a track,
// and then nothing is loaded.
void TrackEditor::runCommandLine(std::string_view text)
{
    const DesignerCommandLine request = parseDesignerCommandLine(text);
    if (request.setInitDir)
        file_.InitDir = tracksFolder_.string();
    if (!request.trackPath)
        return;
    file_.FileName = *request.trackPath;
    LoadTrackFile(model_, file_.FileName, file_.FileName, *this);
}

// Counterpart of startUp for mode, zoom and draw switches; whatever is added to one has to be
// added to the other.
void TrackEditor::storeInto(DesignerSettings& settings) const
{
    settings.mode = state_.editMode;
    settings.zoom = state_.ViewZoom;
    for (const DrawToggleNames& names : DrawToggles)
        settings.draw[static_cast<std::size_t>(names.toggle)] = options_.isOn(names.toggle);
}

void TrackEditor::pressEditModeButton()
{
    const std::string_view key = editModeKey(state_.editMode);
    ui_.setControl(key, ControlState::Checked, true);
    ui_.setPanelText("Mode", std::string(toolbarDescription(key)));
}

void TrackEditor::newTrack(bool fourLanes)
{
    NewTrack3Lane(model_);
    if (fourLanes)
        WidenToFourLanes(model_);
    state_.StartNewPoly = true;
    state_.CurrCorner = -1;
    state_.PrimarySpace = -1;
    ui_.setCaption(designerCaption(""));
    // The name must be cleared before InitEditor, which takes an empty FileName as the sign to
    // write an autosave at once.
    file_.FileName.clear();
    file_.FileTitle.clear();
    InitEditor();
}

// Keys are tried in order: new track, edit modes, grid presets, then single commands. A key that
// matches none of them goes to polyToolbarClick, so a new command needs its branch before that
// last else.
void TrackEditor::toolbarClick(std::string_view key)
{
    if (key == "New3Lane" || key == "New4Lane")
        return newTrack(key == "New4Lane");
    if (const auto mode = editModeFromKey(key))
        return selectEditMode(*mode);
    for (int preset = 0; preset < static_cast<int>(GridPresets.size()); ++preset)
        if (GridPresets[preset].key == key)
            return selectGrid(preset);
    if (key == "LoadTrack")
        MnuOpen();
    else if (key == "SaveTrack")
        MnuSave();
    else if (key == "TrackInfo")
        ShowTrackInfoForm();
    else if (key == "RefreshView")
        RefreshView();
    else if (key == "CenterView")
        CenterViewOnOrigin();
    else if (key == "CenterSpace")
        CenterViewOnSpace();
    else if (key == "AddSpace")
        AddSpace();
    else if (key == "DeleteSpace")
        DeleteSpace();
    else if (key == "ResetSpace")
        ResetSpace(state_.CurrLane, state_.CurrSpace);
    else if (key == "ChangeCOR")
        CycleSpaceCOR();
    else if (key == "ScaleSpaceUp" || key == "ScaleSpaceDown")
        scaleButton(key == "ScaleSpaceUp");
    else if (key == "SetPrimarySpace")
        setPrimarySpace();
    else if (key == "SetNextSpace")
        SetNextSpace();
    else if (key == "SetAdjacentSpace")
        SetAdjacentSpace();
    else
        polyToolbarClick(key);
}

void TrackEditor::setPrimarySpace()
{
    // Lane and space are packed into one code, the same form in which StartPositions refers to
    // spaces.
    state_.PrimarySpace = makeCode(state_.CurrLane, state_.CurrSpace);
    UpdateControls();
    RefreshView();
}

void TrackEditor::selectEditMode(EditMode mode)
{
    state_.editMode = mode;
    pressEditModeButton();
    // Without a track only the button and the Mode panel change; InitEditor brings the other
    // controls into line later.
    if (state_.trackExists)
        UpdateControls();
}

// All states are worked out in one go from the model, state_ and the buffered symbol, and then
// applied. Call it after changing any of these, or the controls keep showing the old situation.
void TrackEditor::UpdateControls()
{
    const ControlStates c = controlStatesFor(model_, state_, bufferSymbol_);
    if (c.pendingPositionText)
        ui_.setText("SpacePosTxt", *c.pendingPositionText);
    ui_.setPolygonButtons(c.polyMode, c.polyButtonsEnabled);
    // The tools stay at hand without a polygon: they are how the first one is made.
    for (const std::string_view tool : PolyTools)
        setEnabled(tool, c.polyMode);
    for (const std::string_view control : SpacePanelControls)
        ui_.setControl(control, ControlState::Visible, !c.polyMode);
    for (const std::string_view control : PolygonPanelControls)
        ui_.setControl(control, ControlState::Visible, c.polyMode);
    if (c.polyDetailItem)
    {
        ui_.setComboIndex("PolyDetailCombo", *c.polyDetailItem);
        // The handler gets the same item as the combo, so the chosen detail and the one on display
        // agree.
        choosePolygonDetail(*c.polyDetailItem);
    }
    if (c.polyMode)
        ui_.setText("PolyZOrderTxt", c.zOrderText);
    // The group is switched before the single buttons, so where both cover a button its own state
    // wins.
    ui_.setTaggedEnabled(SpaceTag, c.spaceGroupEnabled);
    for (const char* button : {"DeleteSpace", "ResetSpace"})
        setEnabled(button, c.deleteResetEnabled);
    setEnabled("ScaleSpaceDown", c.scaleDownEnabled);
    setEnabled("ScaleSpaceUp", c.scaleUpEnabled);
    for (const char* button : {"SetNextSpace", "SetAdjacentSpace"})
        setEnabled(button, c.nextAdjacentEnabled);
}

void TrackEditor::ShowLaneStatus() { ui_.setPanelText("CurrLane", laneStatusText(model_, state_.CurrLane)); }

void TrackEditor::ShowSpaceStatus()
{
    for (const auto& [panel, text] : spaceStatusTexts(model_, state_, decimalSeparator_))
        ui_.setPanelText(panel, text);
}

// The preset must be a valid index of GridPresets, as at() throws otherwise. Grid and angle steps
// change together.
void TrackEditor::selectGrid(int preset)
{
    const GridPreset& grid = GridPresets.at(preset);
    state_.GridStep = grid.gridStep;
    state_.AngleStep = grid.angleStep;
    ui_.setControl(grid.key, ControlState::Checked, true);
    ui_.setPanelText("Grid", std::string(toolbarDescription(grid.key)));
}

void TrackEditor::switchView()
{
    // The options switch first because the menu caption is read from their new state.
    options_.switchView();
    ui_.setMenuCaption("MnuDrawFullDetail", options_.fullDetailCaption());
    RefreshView();
}

// The four items act as a radio group: level 3 checks MnuDetail(3) and unchecks 1, 2 and 4.
void TrackEditor::chooseDetailLevel(int level)
{
    for (int item = 1; item <= 4; ++item)
        ui_.setControl(menuArrayName("MnuDetail", item), ControlState::Checked, item == level);
    options_.setDetailLevel(level);
    RefreshView();
}

void TrackEditor::toggleDraw(DrawToggle toggle)
{
    const bool on = !options_.isOn(toggle);
    // Stored before the switch below, where showsPrimary() has to see the new value.
    options_.set(toggle, on);
    for (const DrawToggleNames& names : DrawToggles)
        if (names.toggle == toggle)
            ui_.setControl(names.menuItem, ControlState::Checked, on);
    switch (toggle) {
    case DrawToggle::SpaceCOR:
        setEnabled("ChangeCOR", on);
        break;
    case DrawToggle::Next:
    case DrawToggle::Adjacent:
        setEnabled(toggle == DrawToggle::Next ? "SetNextSpace" : "SetAdjacentSpace", on);
        // The primary space serves both the Next and the Adjacent markings, so its button follows
        // the combined state, not just this toggle.
        setEnabled("SetPrimarySpace", options_.showsPrimary());
        break;
    case DrawToggle::Symbol:
        setEnabled("SpacePropCombo", on);
        break;
    case DrawToggle::Flags:
        setEnabled("EditCorner", on);
        // Switching the flags off puts the editor into RotateSpace, whichever mode was active.
        if (!on)
            selectEditMode(EditMode::RotateSpace);
        break;
    default:
        break;
    }
    RefreshView();
}

// When changeZoom reports no change, neither the drawing nor the Zoom panel is touched. Zooming
// and moving draw just the quick outline, while the centring commands do a full refresh.
void TrackEditor::ChangeZoom(float delta)
{
    if (!view_.changeZoom(delta))
        return;
    DrawQuickOutline();
    ui_.setPanelText("Zoom", zoomLevelText(state_.ViewZoom, decimalSeparator_));
}

void TrackEditor::MoveView(float dx, float dy)
{
    view_.moveView(dx, dy);
    DrawQuickOutline();
}

void TrackEditor::CenterViewOnOrigin()
{
    view_.centerOnOrigin();
    RefreshView();
}

void TrackEditor::CenterViewOnSpace()
{
    view_.centerOnSpace();
    RefreshView();
}

void TrackEditor::RefreshView() { painter_.RefreshView(); }

void TrackEditor::DrawQuickOutline() { painter_.DrawQuickOutline(); }

// Brings the editor to life for the track in model_. The space is loaded before UpdateControls
// because that reads bufferSymbol_, and a track without any space skips the loading but still gets
// its menus and draw area.
void TrackEditor::InitEditor()
{
    chooseFirstCurrentSpace();
    if (hasCurrentSpace())
        LoadCurrentSpace();
    ui_.showTrackButtons();
    state_.trackExists = true;
    UpdateControls();
    ui_.setPanelText("Grid", std::string(toolbarDescription("GridMedium")));
    ui_.setPanelText("Zoom", zoomLevelText(state_.ViewZoom, decimalSeparator_));
    ShowLaneStatus();
    ShowSpaceStatus();
    for (const std::string_view item : TrackMenuItems)
        setEnabled(item, true);
    setEnabled("MnuAutoTagSpaces", false);
    ui_.showDrawArea();
    CenterViewOnOrigin();
    if (file_.FileName.empty())
        writeAutosave();
    autoSaveTimer_->setEnabled(true);
}

// Prefers space 0 of the lane with index 2. If that lane is empty and lane 1 is the first with
// spaces, lane 1 is chosen. If no lane has a space, the choice stays at lane 2 and
// hasCurrentSpace() remains false.
void TrackEditor::chooseFirstCurrentSpace()
{
    state_.CurrLane = 2;
    state_.CurrSpace = 0;
    if (hasCurrentSpace())
        return;
    // A short or partly read track: the first space of the first lane that has one.
    for (std::size_t lane = 0; lane < model_.Lanes.size(); ++lane)
        if (!model_.Lanes[lane].Spaces.empty()) {
            state_.CurrLane = static_cast<int>(lane);
            return;
        }
}

void TrackEditor::writeAutosave()
{
    const auto path = tracksFolder_ / "autosave.tmp";
    // With the error code, a missing file or a failed rename does not throw, and the new autosave
    // is still attempted.
    std::error_code error;
    // Closing never asks to save, so the last run's unsaved track is kept once.
    if (std::filesystem::exists(path, error))
        std::filesystem::rename(path, tracksFolder_ / "autosave.bak", error);
    writeTrack(path);
}

void TrackEditor::LoadCurrentSpace()
{
    const Space* s = model_.spaceAt(state_.CurrLane, state_.CurrSpace);
    if (!s)
        return;
    state_.CurrSpacePts = s->Vtx;
    state_.CurrRot = s->Rotation;
    state_.CurrScale = s->Scale;
    // A COR of 0 does not reach the buffer; CurrCOR then keeps the value it had.
    if (s->COR != 0)
        state_.CurrCOR = s->COR;
    bufferSymbol_ = s->Symbol;
    // Runs after the buffer is filled, since the panel's handlers act on the current space.
    showSpacePanel(*s);
    const Lane& lane = *model_.laneAt(state_.CurrLane);
    // Needs at least 10 spaces after the current one in the lane named "Pit". With 15 spaces,
    // space 4 qualifies (15 - 1 - 4 = 10) and space 5 does not.
    setEnabled("MnuCreatePitPaint",
               lane.Name == "Pit" && static_cast<int>(lane.Spaces.size()) - 1 - state_.CurrSpace >= 10);
    painter_.overlays().DrawSpaceSelection();
}

void TrackEditor::showSpacePanel(const Space& space)
{
    panel_.symbolItem = symbolItemOf(space.Symbol);
    panel_.positionText = roundTripText(space.LanePosition);
    const int code = makeCode(state_.CurrLane, state_.CurrSpace);
    // 0 means no grid position. The search runs from 1 and stops at the first match, so a space
    // entered twice shows its lowest position.
    panel_.gridItem = 0;
    for (int position = 1; position < StartPositionCount && panel_.gridItem == 0; ++position)
        if (model_.StartPositions[static_cast<std::size_t>(position)] == code)
            panel_.gridItem = position;
    panel_.gapItem = space.GapPart;
    // Setting the controls runs their handlers, as a choice by the user does; they write back
    // what was just read, and the symbol handler redraws the space's markings.
    ui_.setComboIndex("SpacePropCombo", panel_.symbolItem);
    // A negative item means the symbol has no entry in the list; skipping the handler leaves the
    // buffered symbol as it was read.
    if (panel_.symbolItem >= 0)
        chooseSymbol(panel_.symbolItem);
    ui_.setText("SpacePosTxt", panel_.positionText);
    changePosition(panel_.positionText);
    ui_.setComboIndex("StartingGridCombo", panel_.gridItem);
    chooseGridPosition(panel_.gridItem);
    // Only 0 to 4 have an entry. A GapPart of 7 clears the combo and skips the handler, so showing
    // the space does not alter the value.
    const bool gapShown = panel_.gapItem >= 0 && panel_.gapItem <= 4;
    ui_.setComboIndex("GapPartCombo", gapShown ? panel_.gapItem : -1);
    if (gapShown)
        chooseGapPart(panel_.gapItem);
}

// Writes the buffer back to the current space, so it must run before CurrLane or CurrSpace moves
// on, or the edits land in the wrong space. LanePosition and GapPart are not part of the buffer.
// Without a current space nothing happens.
void TrackEditor::StoreCurrentSpace()
{
    Space* s = model_.spaceAt(state_.CurrLane, state_.CurrSpace);
    if (!s)
        return;
    s->Vtx = state_.CurrSpacePts;
    s->Rotation = state_.CurrRot;
    s->Scale = state_.CurrScale;
    s->Symbol = bufferSymbol_;
    s->COR = state_.CurrCOR;
}

} // namespace tvo
