#include "designer/editor/TrackEditor.h"

#include "designer/editor/DesignerCommandLine.h"
#include "designer/editor/GridPresets.h"
#include "designer/editor/ToolbarTable.h"

#include <array>

namespace tvo {

namespace {

constexpr int AutoSaveInterval = 60000;

// The menu items InitEditor enables; Auto-Tag waits for Assign Segments.
constexpr std::array<std::string_view, 10> TrackMenuItems = {
    "MnuSave", "MnuSaveAs", "MnuTrackInfo", "MnuReorder", "MnuAssignSeg",
    "MnuClearTags", "MnuStartingGrid", "MnuSetBackColor", "MnuCreateOutline", "MnuCenterTrack",
};

std::string menuArrayName(std::string_view name, int index)
{
    return std::string(name) + '(' + std::to_string(index) + ')';
}

} // namespace

TrackEditor::TrackEditor(EditorPorts ports)
    : ui_(ports.ui)
    , messages_(ports.messages)
    , tracksFolder_(std::move(ports.tracksFolder))
    , view_(ports.surface, state_)
    , autoSaveTimer_(ports.timers.createTimer("AutoSaveTmr", AutoSaveInterval, TimerMode::Periodic))
{
}

TrackEditor::~TrackEditor() = default;

void TrackEditor::startUp(const DesignerSettings& settings)
{
    state_.editMode = settings.mode;
    pressEditModeButton();
    state_.ViewZoom = settings.zoom;
    for (const DrawToggleNames& names : DrawToggles) {
        options_.set(names.toggle, settings.drawOn(names.toggle));
        ui_.setControl(names.menuItem, ControlState::Checked, options_.isOn(names.toggle));
    }
    model_.ClearTrackData();
    state_.StartNewPoly = true;
    state_.CurrCorner = -1;
    state_.PrimarySpace = -1;
}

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

void TrackEditor::toolbarClick(std::string_view key)
{
    if (const auto mode = editModeFromKey(key))
        return selectEditMode(*mode);
    for (int preset = 0; preset < static_cast<int>(GridPresets.size()); ++preset)
        if (GridPresets[preset].key == key)
            return selectGrid(preset);
    if (key == "RefreshView")
        RefreshView();
    else if (key == "CenterView")
        CenterViewOnOrigin();
    else if (key == "CenterSpace")
        CenterViewOnSpace();
}

void TrackEditor::selectEditMode(EditMode mode)
{
    state_.editMode = mode;
    pressEditModeButton();
}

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
    options_.switchView();
    ui_.setMenuCaption("MnuDrawFullDetail", options_.fullDetailCaption());
    RefreshView();
}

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
        setEnabled("SetPrimarySpace", options_.showsPrimary());
        break;
    case DrawToggle::Symbol:
        setEnabled("SpacePropCombo", on);
        break;
    case DrawToggle::Flags:
        setEnabled("EditCorner", on);
        if (!on)
            selectEditMode(EditMode::RotateSpace);
        break;
    default:
        break;
    }
    RefreshView();
}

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

void TrackEditor::RefreshView() {}

void TrackEditor::DrawQuickOutline() {}

void TrackEditor::InitEditor()
{
    ui_.showTrackButtons();
    ui_.setPanelText("Grid", std::string(toolbarDescription("GridMedium")));
    ui_.setPanelText("Zoom", zoomLevelText(state_.ViewZoom, decimalSeparator_));
    for (const std::string_view item : TrackMenuItems)
        setEnabled(item, true);
    setEnabled("MnuAutoTagSpaces", false);
    ui_.showDrawArea();
    state_.trackExists = true;
    CenterViewOnOrigin();
    autoSaveTimer_->setEnabled(true);
}

} // namespace tvo
