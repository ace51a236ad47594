/*
 * Runs the lane reordering, pit painting and starting grid commands on the model. Painting and
 * grid creation may be refused, which gives a message and skips the refresh; after success the
 * space panel is brought up to date before the view is repainted.
 */
#include "designer/editor/TrackEditor.h"

#include "designer/tools/CornerTools.h"
#include "designer/tools/LaneTools.h"
#include "designer/tools/StartGridTools.h"

namespace tvo {

void TrackEditor::MnuReorder() { ReorderLane(model_, state_.CurrLane, state_.CurrSpace); }

void TrackEditor::MnuCreatePitPaint()
{
    if (!CreatePitPaint(model_, state_.CurrSpace)) {
        messages_.MsgBox("The pit lane needs ten spaces from the current space on for the ten pit boxes.", vbInformation,
                         "Can't Paint Pit Spaces");
        return;
    }
    // The buffer takes the painted symbol, so that committing the space keeps it.
    if (const Space* s = model_.spaceAt(state_.CurrLane, state_.CurrSpace))
        bufferSymbol_ = s->Symbol;
    refreshSpacePanel();
    RefreshView();
}

// These commands can change the current space behind the panel's back. A pending space is not in
// the model, so the panel then keeps what it shows.
void TrackEditor::refreshSpacePanel()
{
    if (const Space* s = model_.spaceAt(state_.CurrLane, state_.CurrSpace))
        showSpacePanel(*s);
}

void TrackEditor::MnuCreateStartGrid(int rowStep)
{
    const GridResult result = CreateStartGrid(model_, rowStep);
    // The refusal text depends on the row step as well as on the result.
    if (result != GridResult::Created) {
        messages_.MsgBox(gridRefusalText(result, rowStep), vbInformation, "Can't Auto-Create Grid");
        return;
    }
    refreshSpacePanel();
    RefreshView();
}

void TrackEditor::MnuClearStartGrid()
{
    if (messages_.MsgBox("This will clear all starting grid spaces on the track!\r\nAre you sure you want to do this?",
                         vbYesNo + vbExclamation, "Clear All Starting Grids") != vbYes)
        return;
    ClearStartGrid(model_);
    refreshSpacePanel();
    RefreshView();
}

} // namespace tvo
