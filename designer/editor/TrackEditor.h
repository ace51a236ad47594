#pragma once

#include "designer/editor/DesignView.h"
#include "designer/editor/DesignerSettings.h"
#include "designer/editor/EditorState.h"
#include "designer/editor/EditorUi.h"
#include "designer/editor/TrackPainter.h"
#include "designer/editor/ViewOptions.h"
#include "designer/tools/CornerTools.h"
#include "designer/tools/ManualTagging.h"
#include "designer/tools/PolygonVertices.h"
#include "designer/tools/SegmentTools.h"
#include "platform/FileDialogHistory.h"
#include "platform/FileDialogPort.h"
#include "platform/MessageBox.h"
#include "platform/SettingsStore.h"
#include "platform/Surface.h"
#include "platform/Timer.h"
#include "track/DesignerTrackFile.h"
#include "track/TrackModel.h"

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace tvo {

struct KeyAction;

// What the property panel shows of the current space: the symbol combo's item (-1 when no
// item carries the space's code), the position text, the grid position and the gap item.
struct SpacePanel {
    int symbolItem = 0;
    std::string positionText;
    int gridItem = 0;
    int gapItem = 0;
    int polyDetailItem = 0; // PolyDetailCombo: Detail - 2
};

// The track file the designer works on; an empty FileName means the track has no file yet.
struct CurrentFile {
    std::string FileName;
    std::string FileTitle; // the name without its folder, as chosen in the file dialog
    std::string InitDir; // where the file dialog starts; empty: wherever it was last
};

// What the editor reaches outside itself: the drawing area, message boxes, timers, the
// window and the folder its tracks are written to.
struct EditorPorts {
    Surface& surface;
    MessageBoxPort& messages;
    TimerFactory& timers;
    EditorUi& ui;
    FileDialogPort& dialogs;
    SettingsStore& settings; // keeps the history of the files chosen in the dialogs
    std::filesystem::path tracksFolder;
};

// The designer's editor: the track model, the editing state, the view options and the
// current file, and every command on them. The window only forwards its input here and shows
// what the editor tells it through EditorUi.
class TrackEditor : public DesignerTrackEffects {
public:
    explicit TrackEditor(EditorPorts ports);
    ~TrackEditor() override;

    TrackModel& model() { return model_; }
    EditorState& state() { return state_; }
    const ViewOptions& viewOptions() const { return options_; }
    DesignView& view() { return view_; }
    const CurrentFile& file() const { return file_; }
    TrackPainter& painter() { return painter_; }
    const SpacePanel& panel() const { return panel_; }
    // True while a space of the track is current (a track without spaces has none).
    bool hasCurrentSpace() const { return model_.spaceAt(state_.CurrLane, state_.CurrSpace) != nullptr; }
    // The decimal separator of the user's number format, for the texts the status bar shows.
    void setDecimalSeparator(char separator) { decimalSeparator_ = separator; }

    // Start-up: the edit mode, zoom and draw toggles from the settings, then the empty model.
    void startUp(const DesignerSettings& settings);
    // Opens the track the command line names, or sets the dialog's start folder.
    void runCommandLine(std::string_view text);
    // Mode, zoom and draw toggles into the settings written at shut-down.
    void storeInto(DesignerSettings& settings) const;

    // File > New: the 3-lane or the 4-lane template, without asking.
    void newTrack(bool fourLanes);

    // Toolbar buttons, by key.
    void toolbarClick(std::string_view key);
    void selectEditMode(EditMode mode);
    void selectGrid(int preset);

    // The Options menu.
    void switchView();
    void chooseDetailLevel(int level);
    void toggleDraw(DrawToggle toggle);

    void ChangeZoom(float delta);
    void MoveView(float dx, float dy);
    void CenterViewOnOrigin();
    void CenterViewOnSpace();
    void RefreshView();
    void DrawQuickOutline();

    // The property panel's controls, chosen by the user or set by the editor itself: the
    // symbol (a pit box or garage code another space carries is refused), the position text,
    // the grid position, the gap item and the polygon detail item.
    void chooseSymbol(int item);
    void changePosition(const std::string& text);
    void chooseGridPosition(int item);
    void chooseGapPart(int item);
    void choosePolygonDetail(int item);

    // The File menu. Open, Save and Save As report a file they cannot read or write and then
    // keep the track, the current file and the caption as they were.
    void MnuOpen();
    void MnuSave();
    void MnuSaveAs();
    void MnuRecentTrack(int index);
    // Shows the track's header and figures; OK stores the edited header, Cancel nothing.
    void ShowTrackInfoForm();
    // A tick of the autosave timer: the tenth and every later tick saves the track.
    void autoSaveTick();

    // Track loading and saving.
    void LoadRecentTracks() override;
    void setCurrCorner(int corner) override { state_.CurrCorner = corner; }
    void setCaption(const std::string& caption) override { ui_.setCaption(caption); }
    void InitEditor() override;

    // Brings the buttons and panel controls in line with the edit mode and the selection.
    void UpdateControls();
    void ShowLaneStatus();
    void ShowSpaceStatus();

    // The current space's record into the buffer and the panel, then its selection drawn.
    void LoadCurrentSpace();
    // The buffer into the current space's record.
    void StoreCurrentSpace();

    // Tools: segments and tags. Assign Segments enables Auto-Tag; the clears ask first.
    void MnuAssignSeg();
    void MnuClearTags(TagSpaces which);
    void MnuAutoTagSpaces();
    // Toggles the current space as a next or adjacent space of the primary space, with its marker.
    void SetNextSpace();
    void SetAdjacentSpace();

    // Tools: lanes and the starting grid (rowStep: NormalGridRowStep or TightGridRowStep).
    void MnuReorder();
    void MnuCreatePitPaint();
    void MnuCreateStartGrid(int rowStep);
    void MnuClearStartGrid();
    // Moves the whole track so that the box of the space centres last drawn is centred on
    // the origin; the background colour from the colour dialog.
    void MnuCenterTrack();
    void MnuSetBackColor();

    // Moves every space and corner flag (the pending space steps back to the lane's last), or
    // the current polygon, then draws the quick outline.
    void MoveTrackLayout(float dx, float dy);
    void MovePolygon(float dx, float dy);

    // Corners. AddCorner takes a press in drawing-area twips; TranslateCorner moves the
    // current corner's flag by world units, redrawing it in XOR. FillCornerArray writes the
    // dialog's texts into the current corner, or reports and returns the box it refused.
    // The corner commands do nothing while CurrCorner names no corner.
    void AddCorner(float x, float y);
    void TranslateCorner(float dx, float dy);
    void ShowCornerProp();
    std::optional<int> FillCornerArray(const CornerForm& form);
    // A new current corner (-1: none); an open Corner Properties window follows it.
    void selectCorner(int corner);
    void MnuDeleteCorner();

    // Background polygons. Commands act on the current polygon and do nothing when CurrPoly
    // (or, for the vertex commands, CurrVtx) names none.
    // A vertex at a drawing-area point (twips) for the last polygon, which a new one starts
    // first while StartNewPoly is set.
    void AddPolyVertex(float x, float y);
    void DuplicatePolygon();
    // Asks first; a polygon that still has the index stays current, else the new last one.
    void DeletePolygon();
    // The vertex pop-up: a vertex halfway along the edge after the current one; the current
    // vertex removed (refused for the only one).
    void MnuAddVtx();
    void MnuDeleteVtx();
    // Tools menu: a Concrete outline along the last lane and a Grass one inside lanes 2 and 0.
    void CreateTrackOutline();
    // The current polygon, taken as a centre line, becomes the outline of a road.
    void CreateRoadPoly();
    void MovePolyVertex(float dx, float dy);
    // The polygon toolbar's drop-down items: palette colour `index` as fill or outline.
    void polyColourItem(bool fill, int index);

    // The mouse in polygon mode, by the pressed polygon tool; points in drawing-area twips.
    void polyLeftPress(float x, float y);
    void polyRightPress(float x, float y);
    // A drag step whose world deltas and stepping axes the step rule has decided.
    void polyDragStep(bool xSteps, bool ySteps, float dx, float dy);
    void polyHover(float x, float y);

    // The drawing area's mouse: button and shift are the event's masks, positions in twips.
    void MouseDown(int button, int shift, float x, float y);
    void MouseMove(int button, int shift, float x, float y);
    void MouseUp(int button, int shift, float x, float y);
    void DblClick();

    // The current space and the rest of its lane moved, turned about the centre of rotation,
    // or lengthened; with bufferOnly, or on the pending space, only the buffer moves.
    void MoveCurrentSpace(float dx, float dy, bool bufferOnly);
    void RotateCurrentSpace(int angle, bool bufferOnly);
    void ScaleCurrentSpace(float delta);
    // The whole track turned about the world origin.
    void RotateTrackLayout(int angle);

    // Space commands. AddSpace commits the buffer and moves on, starting a pending space past
    // the lane's end; DeleteSpace closes the gap; ResetSpace re-places a space and the rest of
    // its lane; CycleSpaceCOR moves the centre of rotation to the next point of the space.
    void AddSpace();
    void DeleteSpace();
    void ResetSpace(int lane, int space);
    void CycleSpaceCOR();

    // The window's keys, seen before the focused control gets them: the key code and the
    // modifier mask (1 Shift, 2 Ctrl, 4 Alt). A key released with Shift alone repaints.
    void KeyDown(int key, int shift);
    void KeyUp(int key, int shift);
    // The enabled state the editor last gave a control; false for one it never set.
    bool isEnabled(std::string_view name) const;

private:
    void runKey(const KeyAction& action);
    bool polyToolbarClick(std::string_view key);
    BackgroundPolygon* currentPolygon();
    bool hasCurrentVertex();
    void chooseColour(int slot);
    void moveCurrentPolygonTo(int index);
    void finishPolygon();
    void pickVertex(const VertexRef& hit);
    void pressRectangleCorner(float x, float y);
    void drawCurrentEdges(int drawMode);
    void drawRubberBand(bool box, float x, float y);
    bool isPendingSpace() const;
    void drawSpaceXor(int lane, int space);
    // Changes the current lane's spaces from `from` on, each drawn in XOR before and after.
    void changeLaneRest(int from, const std::function<void(Space&)>& change);
    void makeCurrent(int lane, int space);
    void leftPress(float x, float y);
    void rightPress(float x, float y);
    void dragAction(const struct DragAction& action);
    void zoomStep(int sign);
    void hover(float x, float y);
    void scaleButton(bool up);
    void setPrimarySpace();
    void pressEditModeButton();
    void chooseFirstCurrentSpace();
    void showSpacePanel(const Space& space);
    void writeAutosave();
    int currentCode() const;
    Corner* currentCorner();
    // The panel shows the current space's record again after a tool changed it.
    void refreshSpacePanel();
    void drawTagMarkers(const std::vector<TagMarker>& markers);
    FileDialogRequest trackDialog(const std::string& title) const;
    // The open or save dialog; a chosen file becomes the current one and joins the history.
    bool chooseFile(bool save);
    bool openTrack(const std::string& path);
    bool saveTrack(const std::string& path);
    // Saves, and keeps the current lane and the primary space on the lanes they named.
    TrackSaveResult writeTrack(const std::filesystem::path& path);
    void followLaneMap(const std::vector<int>& newLaneIndex);
    void setEnabled(std::string_view name, bool on);

    EditorUi& ui_;
    MessageBoxPort& messages_;
    FileDialogPort& dialogs_;
    FileDialogHistory history_;
    std::filesystem::path tracksFolder_;
    TrackModel model_;
    EditorState state_;
    ViewOptions options_;
    DesignView view_;
    CurrentFile file_;
    TrackPainter painter_;
    SpacePanel panel_;
    int bufferSymbol_ = 0; // the Symbol of the buffer; the symbol combo shows it when an item carries it
    int pendingFromSymbol_ = -1; // the Symbol of the space a pending space was started from
    std::unique_ptr<Timer> autoSaveTimer_;
    char decimalSeparator_ = '.';
    std::array<std::string, 5> recentTracks_; // the recent-track items' captions
    bool autoSaveFailureShown_ = false;
    std::map<std::string, bool, std::less<>> enabled_; // every control's enabled state, as last set
};

} // namespace tvo
