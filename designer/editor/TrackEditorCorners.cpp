/*
 * Adds, moves, edits and deletes corners through one shared index, state_.CurrCorner, which the
 * commands on an existing corner resolve with currentCorner().
 */
#include "designer/editor/TrackEditor.h"

#include "designer/tools/CornerTools.h"

namespace tvo {

namespace {
constexpr BgrColor FlagXorColour = 0xFFFFFF;
constexpr int XorPen = 7;
} // namespace

// An index of -1 or one past the end gives null: with 3 corners, 3 is refused. The pointer leads
// into model_.Corners, so it must not be used after a corner is added or removed.
Corner* TrackEditor::currentCorner()
{
    const int k = state_.CurrCorner;
    return k >= 0 && k < static_cast<int>(model_.Corners.size()) ? &model_.Corners[static_cast<std::size_t>(k)] : nullptr;
}

void TrackEditor::AddCorner(float x, float y)
{
    // Undoes the view transform: with ViewX 500 and ViewZoom 2, a press at x 1500 gives world x
    // 500.
    const PointF foot{(x - state_.ViewX) / state_.ViewZoom, (y - state_.ViewY) / state_.ViewZoom};
    state_.CurrCorner = AddCornerAt(model_, foot);
    RefreshView();
    ShowCornerProp();
}

void TrackEditor::TranslateCorner(float dx, float dy)
{
    Corner* corner = currentCorner();
    if (!corner)
        return;
    // XOR with white inverts the pixels, so drawing the same flag twice restores them; this first
    // call has to run while the corner still holds its old position.
    painter_.overlays().DrawCornerFlag(state_.CurrCorner, FlagXorColour, XorPen, 0);
    TranslateCornerBy(*corner, dx, dy);
    painter_.overlays().DrawCornerFlag(state_.CurrCorner, FlagXorColour, XorPen, 0);
}

void TrackEditor::ShowCornerProp()
{
    if (const Corner* corner = currentCorner())
        ui_.showCornerProp(cornerFormOf(*corner));
}

std::optional<int> TrackEditor::FillCornerArray(const CornerForm& form)
{
    Corner* corner = currentCorner();
    if (!corner)
        return std::nullopt;
    const std::optional<int> refused = fillCornerFrom(*corner, form);
    if (refused)
        messages_.MsgBox(cornerNumberRefusal(*refused), vbInformation, "Corner Properties");
    return refused;
}

void TrackEditor::selectCorner(int corner)
{
    state_.CurrCorner = corner;
    const Corner* current = currentCorner();
    ui_.refillCornerProp(current ? std::optional<CornerForm>(cornerFormOf(*current)) : std::nullopt);
}

void TrackEditor::MnuDeleteCorner()
{
    const Corner* corner = currentCorner();
    if (!corner)
        return;
    if (messages_.MsgBox("Are you sure you want to delete the corner: " + corner->Name + "?", vbYesNo + vbQuestion,
                         "Delete Corner") != vbYes)
        return;
    // DeleteCornerAt returns the index that becomes current, and the corner pointer is not valid
    // past this call.
    selectCorner(DeleteCornerAt(model_, state_.CurrCorner));
    RefreshView();
}

} // namespace tvo
