/*
 * Routes presses, drags, releases and double clicks in the drawing area to the command for the
 * current edit mode, and does nothing until a track exists. A left press stores its point twice in
 * state_: as the drag anchor, which MouseMove updates after every step, and as the click point,
 * which stays put for zooming and for centring on a double click. During a drag, dragStep works
 * out the actions and dragAction dispatches them.
 */
#include "designer/editor/TrackEditor.h"

#include "designer/editor/DragStep.h"
#include "designer/editor/SpacePick.h"

namespace tvo {

namespace {

constexpr int LeftButton = 1;
constexpr int RightButton = 2;

// The pointer a left press beside the track sets for the drag that follows.
int dragPointer(EditMode mode)
{
    switch (mode) {
    case EditMode::ZoomView: return MousePointers::SizeNS;
    case EditMode::RotateSpace:
    case EditMode::RotateTrack: return MousePointers::SizeWE;
    default: return MousePointers::SizeAll;
    }
}

} // namespace

void TrackEditor::MouseDown(int button, int /*shift*/, float x, float y)
{
    if (!state_.trackExists)
        return;
    if (button == LeftButton)
        leftPress(x, y);
    else if (button == RightButton)
        rightPress(x, y);
}

void TrackEditor::leftPress(float x, float y)
{
    state_.DragAnchorX = state_.ClickX = x;
    state_.DragAnchorY = state_.ClickY = y;
    const EditMode mode = state_.editMode;
    if (mode == EditMode::PolyMode)
        return polyLeftPress(x, y);
    // With a corner current, a flag under the pointer wins over a space at the same point; a miss
    // falls through to the space test.
    if (mode == EditMode::EditCorner && state_.CurrCorner >= 0)
        if (const auto flag = pickCornerFlag(model_, view_.transform(), x, y)) {
            selectCorner(*flag);
            return RefreshView();
        }
    if (const auto hit = pickSpace(model_, view_.transform(), x, y))
        return makeCurrent(hit->lane, hit->space);
    // Reached only when no space was hit, so a press on a space makes it current and does not
    // place a corner.
    if (mode == EditMode::EditCorner)
        AddCorner(x, y);
    else
        ui_.setMousePointer(dragPointer(mode));
}

void TrackEditor::rightPress(float x, float y)
{
    if (state_.editMode == EditMode::PolyMode)
        return polyRightPress(x, y);
    if (state_.editMode != EditMode::EditCorner)
        return AddSpace();
    const auto flag = pickCornerFlag(model_, view_.transform(), x, y);
    if (!flag)
        return;
    // Selected before the menu opens, so that a command such as MnuDeleteCorner finds this corner
    // current.
    selectCorner(*flag);
    RefreshView();
    ui_.popUpMenu("MnuCorner");
}

void TrackEditor::makeCurrent(int lane, int space)
{
    // Has to come while CurrLane and CurrSpace still name the old space; LoadCurrentSpace draws
    // the selection of the new one.
    painter_.overlays().DrawSpaceSelection();
    state_.CurrLane = lane;
    state_.CurrSpace = space;
    LoadCurrentSpace();
    UpdateControls();
    ShowLaneStatus();
    ShowSpaceStatus();
}

void TrackEditor::MouseMove(int button, int shift, float x, float y)
{
    if (!state_.trackExists)
        return;
    if (button == 0)
        return hover(x, y);
    const DragResult r = dragStep({state_.editMode, button, shift, x, y, state_.DragAnchorX, state_.DragAnchorY,
                                   state_.GridStep, state_.AngleStep, state_.ViewZoom});
    for (const DragAction& action : r.actions)
        dragAction(action);
    // The button value is a mask, so left and right held together give 3 and do not drag a
    // polygon.
    if (state_.editMode == EditMode::PolyMode && button == LeftButton)
        polyDragStep(r.xSteps, r.ySteps, r.dx, r.dy);
    // The anchor comes from dragStep rather than from x and y, so the step rule decides how much
    // of the movement counts as used.
    state_.DragAnchorX = r.anchorX;
    state_.DragAnchorY = r.anchorY;
}

void TrackEditor::dragAction(const DragAction& a)
{
    using K = DragAction::Kind;
    switch (a.kind) {
    case K::Zoom: return zoomStep(a.zoomSign);
    case K::MoveView: return MoveView(a.dx, a.dy);
    case K::MoveSpace: return MoveCurrentSpace(a.dx, a.dy, a.bufferOnly);
    case K::RotateSpace: return RotateCurrentSpace(a.angle, a.bufferOnly);
    case K::MoveTrack: return MoveTrackLayout(a.dx, a.dy);
    case K::RotateTrack: return RotateTrackLayout(a.angle);
    case K::MoveCorner: return TranslateCorner(a.dx, a.dy);
    }
}

void TrackEditor::zoomStep(int sign)
{
    if (zoomOutRefused(sign, state_.ViewZoom))
        return;
    // The new origin is worked out from the old ViewZoom, so this has to come before ChangeZoom. A
    // refused zoom-out has already returned with the origin unchanged.
    const ViewOrigin o = zoomAbout(state_.ViewX, state_.ViewY, state_.ViewZoom, state_.ClickX, state_.ClickY, sign);
    state_.ViewX = o.ViewX;
    state_.ViewY = o.ViewY;
    ChangeZoom(0.25f * static_cast<float>(sign));
}

void TrackEditor::hover(float x, float y)
{
    if (state_.editMode == EditMode::PolyMode)
        return polyHover(x, y);
    ui_.setMouseIcon(editModeKey(state_.editMode));
}

void TrackEditor::MouseUp(int button, int /*shift*/, float /*x*/, float /*y*/)
{
    // Drag commands such as MoveTrackLayout end with the quick outline, so the release paints the
    // full view again.
    if (state_.trackExists && state_.editMode != EditMode::EditCorner && button != RightButton)
        RefreshView();
}

void TrackEditor::DblClick()
{
    if (!state_.trackExists)
        return;
    if (state_.editMode == EditMode::EditCorner)
        return ShowCornerProp();
    if (state_.editMode != EditMode::ZoomView && state_.editMode != EditMode::TranslateView)
        return;
    Surface& area = view_.surface();
    // Shifts the origin so that the last clicked point lands in the middle: with width 10000,
    // ClickX 7000 and ViewX 500, ViewX becomes -1500 and the point moves from 7000 to 5000.
    // Nothing is painted here.
    state_.ViewX = static_cast<float>(area.widthTwips()) / 2 - state_.ClickX + state_.ViewX;
    state_.ViewY = static_cast<float>(area.heightTwips()) / 2 - state_.ClickY + state_.ViewY;
}

} // namespace tvo
