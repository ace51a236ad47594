/*
 * Runs the commands that assign segments and tag spaces with their next and adjacent ones. Free
 * functions change the model, while the methods here ask before clearing, report the counts and
 * draw markers for the tags that were set.
 */
#include "designer/editor/TrackEditor.h"

#include "designer/tools/AutoTagger.h"
#include "designer/tools/ManualTagging.h"
#include "track/LocationCode.h"

namespace tvo {

void TrackEditor::MnuAssignSeg()
{
    const int count = AssignSegments(model_);
    messages_.MsgBox(segmentsCreatedText(count, decimalSeparator_), vbOKOnly, "Segments Created");
    setEnabled("MnuAutoTagSpaces", true);
    RefreshView();
}

void TrackEditor::MnuClearTags(TagSpaces which)
{
    if (messages_.MsgBox(clearTagsQuestion(which), vbYesNo + vbExclamation, "Clear All Tags") == vbYes)
        ClearTags(model_, which);
}

void TrackEditor::MnuAutoTagSpaces()
{
    const int pairs = AutoTagSpaces(model_);
    messages_.MsgBox(tagsCreatedText(pairs), vbOKOnly, "Space Tags Created");
}

// The tvo:: prefix is needed: without it the name would find this method instead of the free
// function.
void TrackEditor::SetNextSpace() { drawTagMarkers(tvo::SetNextSpace(model_, state_.PrimarySpace, currentCode())); }

void TrackEditor::SetAdjacentSpace() { drawTagMarkers(tvo::SetAdjacentSpace(model_, state_.PrimarySpace, currentCode())); }

int TrackEditor::currentCode() const { return makeCode(state_.CurrLane, state_.CurrSpace); }

// Draws at the current space, which is the one being tagged from PrimarySpace. An empty list draws
// nothing.
void TrackEditor::drawTagMarkers(const std::vector<TagMarker>& markers)
{
    for (const TagMarker marker : markers) {
        if (marker == TagMarker::Next)
            painter_.overlays().DrawNextMarker(state_.CurrLane, state_.CurrSpace);
        else
            painter_.overlays().DrawAdjacentMarker(state_.CurrLane, state_.CurrSpace);
    }
}

} // namespace tvo
