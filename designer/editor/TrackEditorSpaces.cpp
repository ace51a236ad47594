/*
 * Moves, turns, scales, adds, deletes and re-places the spaces of the current lane. The space
 * being edited has a buffer in CurrSpacePts, CurrRot, CurrScale and bufferSymbol_, which
 * StoreCurrentSpace writes to the model and LoadCurrentSpace fills from it. CurrSpace may also
 * equal the number of spaces: that is a pending space, which lives in the buffer alone until
 * AddSpace commits it. Methods that change the buffer call DrawSpaceSelection first, at the old
 * place, and CalcCurrentSpacePts draws it again at the new one.
 */
#include "designer/editor/TrackEditor.h"

#include "designer/tools/SpaceGeometry.h"
#include "designer/tools/TrackMoves.h"
#include "track/Geometry.h"
#include "track/LocationCode.h"
#include "track/SpaceSymbol.h"
#include "track/SpaceVertices.h"

namespace tvo {

namespace {

constexpr BgrColor XorColour = 0xFFFFFF;
constexpr int XorPen = 7;
constexpr int CopyPen = 13;
constexpr int SpacesPerLane = 1000; // a LocationCode names spaces 0 to 999
constexpr int UnlimitedLengthSymbol = 60;

} // namespace

// In a lane of five spaces, index 5 is pending and 0 to 4 are stored. Without a current lane
// nothing is pending.
bool TrackEditor::isPendingSpace() const
{
    const Lane* lane = model_.laneAt(state_.CurrLane);
    return lane && state_.CurrSpace == static_cast<int>(lane->Spaces.size());
}

// In the outline view a second call with the same vertices undoes the first. The filled view
// ignores the mode and paints the body.
void TrackEditor::drawSpaceXor(int lane, int space) { painter_.DrawSpaceBody(lane, space, XorColour, XorPen, 0); }

// Runs from the given index to the end of the lane, and does nothing when that index is past the
// end. The old body has to be drawn before the change, and CalcSpaceVertices has to run before the
// new one is drawn, since the callers here change only the centre and the rotation.
void TrackEditor::changeLaneRest(int from, const std::function<void(Space&)>& change)
{
    const int lane = state_.CurrLane;
    for (int i = from; Space* s = model_.spaceAt(lane, i); ++i) {
        drawSpaceXor(lane, i);
        change(*s);
        CalcSpaceVertices(model_, lane, i);
        drawSpaceXor(lane, i);
    }
}

// Unless bufferOnly is set, the spaces behind the current one move by the same amount, so the lane
// keeps its shape. A pending space has nothing stored to move, so only the buffer changes.
void TrackEditor::MoveCurrentSpace(float dx, float dy, bool bufferOnly)
{
    painter_.overlays().DrawSpaceSelection();
    if (!bufferOnly && !isPendingSpace())
        changeLaneRest(state_.CurrSpace, [&](Space& s) {
            s.Vtx[0].X += dx;
            s.Vtx[0].Y += dy;
        });
    state_.CurrSpacePts[0].X += dx;
    state_.CurrSpacePts[0].Y += dy;
    painter_.CalcCurrentSpacePts();
    ShowSpaceStatus();
}

void TrackEditor::RotateCurrentSpace(int angle, bool bufferOnly)
{
    painter_.overlays().DrawSpaceSelection();
    // Taken by value, because the buffer points change below while the pivot must stay fixed.
    // Index 0 is the centre and 1 to 4 are the corners.
    const PointF pivot = state_.CurrSpacePts.at(static_cast<std::size_t>(state_.CurrCOR));
    if (!bufferOnly && !isPendingSpace())
        changeLaneRest(state_.CurrSpace, [&](Space& s) {
            RotatePoint(s.Vtx[0].X, s.Vtx[0].Y, angle, pivot.X, pivot.Y);
            s.Rotation = turnedRotation(s.Rotation, angle);
        });
    // A centre turned about itself stays where it is, so only the rotation changes in that case.
    if (state_.CurrCOR != 0)
        RotatePoint(state_.CurrSpacePts[0].X, state_.CurrSpacePts[0].Y, angle, pivot.X, pivot.Y);
    state_.CurrRot = turnedRotation(state_.CurrRot, angle);
    painter_.CalcCurrentSpacePts();
    ShowSpaceStatus();
}

void TrackEditor::ScaleCurrentSpace(float delta)
{
    if (isPendingSpace() || !hasCurrentSpace())
        return;
    const int lane = state_.CurrLane;
    // Read before the new length is stored, because the rest of the lane shifts by the difference
    // of the two fronts. If the front goes from X 100 to 104, each later centre moves by 4.
    const PointF oldFront = model_.spaceAt(lane, state_.CurrSpace)->Vtx[2];
    painter_.overlays().DrawSpaceSelection();
    const PointF pivot = state_.CurrSpacePts.at(static_cast<std::size_t>(state_.CurrCOR));
    state_.CurrScale += delta;
    // A first space keeps its centre whatever its centre of rotation: it has no heading to follow.
    if (const Space* p = model_.spaceAt(lane, state_.CurrSpace - 1)) {
        state_.CurrSpacePts[0] = centreBehind(*p, state_.CurrScale);
        if (state_.CurrCOR != 0)
            RotatePoint(state_.CurrSpacePts[0].X, state_.CurrSpacePts[0].Y, state_.CurrRot - p->Rotation, pivot.X,
                        pivot.Y);
    }
    painter_.CalcCurrentSpacePts();
    // The front of the rescaled space can be read from the model only after the buffer is stored.
    StoreCurrentSpace();
    const PointF front = model_.spaceAt(lane, state_.CurrSpace)->Vtx[2];
    changeLaneRest(state_.CurrSpace + 1, [&](Space& s) {
        s.Vtx[0].X += front.X - oldFront.X;
        s.Vtx[0].Y += front.Y - oldFront.Y;
    });
    ShowSpaceStatus();
    UpdateControls();
}

void TrackEditor::RotateTrackLayout(int angle)
{
    const Lane* lane = model_.laneAt(state_.CurrLane);
    // A pending space is not in the model and would not turn with it, so the selection falls back
    // to the last stored space.
    if (lane && !lane->Spaces.empty() && state_.CurrSpace >= static_cast<int>(lane->Spaces.size()))
        state_.CurrSpace = static_cast<int>(lane->Spaces.size()) - 1;
    // UpdateTrackExtents only widens the extents, so the bounds from before the turn would
    // otherwise remain.
    state_.TrackExtents = {};
    RotateTrack(model_, angle);
    if (const Space* s = model_.spaceAt(state_.CurrLane, state_.CurrSpace)) {
        state_.CurrSpacePts[0] = s->Vtx[0];
        state_.CurrRot = s->Rotation;
    }
    DrawQuickOutline();
}

// Stores the buffer in the current space, first appending an empty one if it is pending, and then
// steps to the next. At the end of the lane that next space is pending again; elsewhere the
// existing one is loaded.
void TrackEditor::AddSpace()
{
    Lane* lane = model_.laneAt(state_.CurrLane);
    if (!lane)
        return;
    // A pending index equals the number of spaces, so 1000 means the lane is full. Storing into an
    // existing space is not limited.
    if (isPendingSpace() && state_.CurrSpace >= SpacesPerLane) {
        messages_.MsgBox("A lane can hold at most 1000 spaces.", vbInformation, "Add Space");
        return;
    }
    painter_.overlays().DrawSpaceSelection();
    if (isPendingSpace()) {
        Space fresh;
        fresh.Nxt.fill(-1);
        fresh.Adj.fill(-1);
        lane->Spaces.push_back(fresh);
        // A space started from a finish-line space does not become one more finish-line space.
        if (bufferSymbol_ == pendingFromSymbol_ && SpaceSymbol::isFinishLine(bufferSymbol_)) {
            bufferSymbol_ = 0;
            ui_.setComboIndex("SpacePropCombo", 0);
        }
    }
    StoreCurrentSpace();
    painter_.markings().DrawSpaceMarkings(state_.CurrLane, state_.CurrSpace);
    painter_.DrawSpaceBody(state_.CurrLane, state_.CurrSpace, 0, CopyPen, 0);
    ++state_.CurrSpace;
    if (isPendingSpace()) {
        // Needs the length of the space just stored, so it comes before the scale goes back to 1.
        state_.CurrSpacePts[0] = pendingCentre(state_.CurrSpacePts[0], state_.CurrScale, state_.CurrRot);
        state_.CurrScale = 1.0f;
        // Remembered so that the next AddSpace can tell whether the symbol has been changed since
        // this pending space began.
        pendingFromSymbol_ = bufferSymbol_;
        painter_.CalcCurrentSpacePts();
    } else {
        LoadCurrentSpace();
    }
    UpdateControls();
    ShowSpaceStatus();
}

void TrackEditor::DeleteSpace()
{
    Lane* lane = model_.laneAt(state_.CurrLane);
    if (!lane || !hasCurrentSpace())
        return;
    if (lane->Spaces.size() < 2) {
        messages_.MsgBox("A lane must keep at least one space.", vbInformation, "Delete Space");
        return;
    }
    painter_.overlays().DrawSpaceSelection();
    lane->Spaces.erase(lane->Spaces.begin() + state_.CurrSpace);
    if (state_.CurrSpace >= static_cast<int>(lane->Spaces.size())) {
        --state_.CurrSpace;
        UpdateControls();
    }
    // ResetSpace works out the place from CurrScale, so the buffer must already hold the space
    // that is now current.
    LoadCurrentSpace();
    ResetSpace(state_.CurrLane, state_.CurrSpace);
}

// The old centre and rotation are handed over with the new place, so that the spaces after this
// one can follow it. When resetPlace gives no place nothing moves, but the buffer is still
// reloaded.
void TrackEditor::ResetSpace(int lane, int space)
{
    const Space* s = model_.spaceAt(lane, space);
    if (!s)
        return;
    if (const auto place = resetPlace(model_, lane, space, state_.CurrScale))
        moveLaneRest(model_, lane, space, {s->Vtx[0], s->Rotation}, *place);
    // The status follows the buffer, so it is shown once the re-placed space is loaded.
    LoadCurrentSpace();
    ShowSpaceStatus();
    RefreshView();
}

// Steps from the centre, 0, through the corners 1 to 4 and back, as (4 + 1) % 5 is 0. The marker
// is drawn at the old point before the step and at the new one after it.
void TrackEditor::CycleSpaceCOR()
{
    OverlayPainter& overlays = painter_.overlays();
    const auto marker = [&] {
        const PointF p = state_.CurrSpacePts.at(static_cast<std::size_t>(state_.CurrCOR));
        overlays.DrawSpaceCORMarker(p.X, p.Y);
    };
    marker();
    state_.CurrCOR = (state_.CurrCOR + 1) % 5;
    marker();
}

void TrackEditor::scaleButton(bool up)
{
    const Space* s = model_.spaceAt(state_.CurrLane, state_.CurrSpace);
    // A pending space has no stored symbol yet, so the buffer supplies it. The symbol matters
    // because one kind of space may grow beyond a scale of 2.
    const int symbol = s ? s->Symbol : bufferSymbol_;
    if (up && (state_.CurrScale < 2.0f || symbol == UnlimitedLengthSymbol)) {
        ScaleCurrentSpace(0.1f);
        setEnabled("ScaleSpaceDown", true);
    } else if (!up && state_.CurrScale > 0.8f) {
        ScaleCurrentSpace(-0.1f);
        setEnabled("ScaleSpaceUp", true);
    }
}

} // namespace tvo
