/*
 * Applies the values chosen in the property panel to the track. An accepted value is first noted
 * in panel_ and then written to the model. Symbol, position and gap go to the space named by
 * CurrLane and CurrSpace, detail goes to the polygon named by CurrPoly, and the write is skipped
 * when there is no such space or polygon.
 */
#include "designer/editor/TrackEditor.h"

#include "designer/editor/LeadingNumber.h"
#include "designer/editor/PanelItems.h"
#include "track/LocationCode.h"
#include "track/SpaceSymbol.h"

namespace tvo {

namespace {

constexpr const char* SymbolInUse = "The space type you have chosen can only be selected once and\r\n"
                                    "is already in use elsewhere on the track.\r\n"
                                    "Please clear the previous usage of the space type, or choose another.";

// True when a space other than (lane, space) carries the code.
bool usedElsewhere(const TrackModel& model, int code, int lane, int space)
{
    for (std::size_t l = 0; l < model.Lanes.size(); ++l)
        for (std::size_t s = 0; s < model.Lanes[l].Spaces.size(); ++s)
            if (model.Lanes[l].Spaces[s].Symbol == code && (static_cast<int>(l) != lane || static_cast<int>(s) != space))
                return true;
    return false;
}

} // namespace

void TrackEditor::chooseSymbol(int item)
{
    if (item < 0 || item >= static_cast<int>(SymbolItems.size()))
        return;
    panel_.symbolItem = item;
    const int code = SymbolItems[static_cast<std::size_t>(item)].code;
    // Set before the space is looked up, so a symbol chosen while no space is current is still
    // kept for the buffer.
    bufferSymbol_ = code;
    Space* space = model_.spaceAt(state_.CurrLane, state_.CurrSpace);
    if (!space)
        return;
    if (code >= SpaceSymbol::FirstPitBox && code <= SpaceSymbol::LastGarage &&
        usedElsewhere(model_, code, state_.CurrLane, state_.CurrSpace)) {
        messages_.MsgBox(SymbolInUse, vbExclamation, "Space Type Already In Use");
        ui_.setComboIndex("SpacePropCombo", 0);
        // panel_.symbolItem and bufferSymbol_ already hold the refused item, so item 0 is chosen
        // in its place to overwrite both. The space itself has not been given the refused code.
        chooseSymbol(0);
        return;
    }
    space->Symbol = code;
    // A CurrCOR outside 0 to 4 falls back to point 0.
    const auto cor = static_cast<std::size_t>(state_.CurrCOR >= 0 && state_.CurrCOR <= 4 ? state_.CurrCOR : 0);
    const PointF at = state_.CurrSpacePts[cor];
    // The marker is drawn on both sides of DrawSpaceMarkings, at the one point saved beforehand,
    // so the two calls match.
    painter_.overlays().DrawSpaceCORMarker(at.X, at.Y);
    painter_.markings().DrawSpaceMarkings(state_.CurrLane, state_.CurrSpace);
    painter_.overlays().DrawSpaceCORMarker(at.X, at.Y);
}

void TrackEditor::changePosition(const std::string& text)
{
    panel_.positionText = text;
    Space* space = model_.spaceAt(state_.CurrLane, state_.CurrSpace);
    // An emptied box leaves LanePosition at its last value, while panel_ keeps the empty text.
    if (space && !text.empty())
        space->LanePosition = static_cast<float>(leadingNumber(text));
}

void TrackEditor::chooseGridPosition(int item)
{
    if (item < 0 || item >= StartPositionCount)
        return;
    panel_.gridItem = item;
    // The index is the grid place and the value is the code of lane and space, so choosing a place
    // already taken replaces the space it held.
    model_.StartPositions[static_cast<std::size_t>(item)] = makeCode(state_.CurrLane, state_.CurrSpace);
}

void TrackEditor::chooseGapPart(int item)
{
    panel_.gapItem = item;
    if (Space* space = model_.spaceAt(state_.CurrLane, state_.CurrSpace))
        space->GapPart = item;
}

void TrackEditor::choosePolygonDetail(int item)
{
    panel_.polyDetailItem = item;
    // The combo's items start at Detail 2: item 0 stores 2 and item 3 stores 5.
    if (state_.CurrPoly >= 0 && state_.CurrPoly < static_cast<int>(model_.BackgroundPolygons.size()))
        model_.BackgroundPolygons[static_cast<std::size_t>(state_.CurrPoly)].Detail = item + 2;
}

} // namespace tvo
