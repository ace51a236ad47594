/*
 * Turns key presses into editor commands and keeps the enabled state that some of them depend on.
 * KeyDown looks up an action, drops it if it needs a current space and no track exists, and
 * otherwise hands it to runKey. setEnabled records each state in enabled_ as well as passing it to
 * the window, because a key reaches its command without going through the control.
 */
#include "designer/editor/TrackEditor.h"

#include "designer/editor/DesignerKeyMap.h"

namespace tvo {

void TrackEditor::setEnabled(std::string_view name, bool on)
{
    enabled_.insert_or_assign(std::string(name), on);
    ui_.setControl(name, ControlState::Enabled, on);
}

bool TrackEditor::isEnabled(std::string_view name) const
{
    const auto found = enabled_.find(name);
    return found != enabled_.end() && found->second;
}

void TrackEditor::KeyDown(int key, int shift)
{
    const auto action = designerKeyAction(key, shift);
    // Before the first track there is no current space for the space keys to act on.
    if (action && (state_.trackExists || !actsOnCurrentSpace(action->command)))
        runKey(*action);
}

void TrackEditor::KeyUp(int /*key*/, int shift)
{
    // An exact match, so Shift held together with Ctrl or Alt does not repaint.
    if (shift == KeyShift::Shift)
        RefreshView();
}

void TrackEditor::runKey(const KeyAction& a)
{
    const bool polyMode = state_.editMode == EditMode::PolyMode;
    switch (a.command) {
    case KeyCommand::RefreshView: return RefreshView();
    case KeyCommand::SwitchView: return switchView();
    case KeyCommand::CenterViewOnOrigin: return CenterViewOnOrigin();
    case KeyCommand::MoveView:
        // Dividing by ViewZoom makes a step smaller as the view is enlarged: one step with
        // GridStep 100 at zoom 2 is 50.
        MoveView(static_cast<float>(a.stepsX) * state_.GridStep / state_.ViewZoom,
                 static_cast<float>(a.stepsY) * state_.GridStep / state_.ViewZoom);
        return RefreshView();
    case KeyCommand::ChangeZoom:
        ChangeZoom(a.zoom);
        return RefreshView();
    case KeyCommand::ChooseSymbol:
        // The combo is set first because chooseSymbol may refuse the item and put the combo back
        // to 0; the other order would leave the refused item showing.
        ui_.setComboIndex("SpacePropCombo", a.item);
        return chooseSymbol(a.item);
    case KeyCommand::CycleSpaceCOR: return CycleSpaceCOR();
    case KeyCommand::SetPrimarySpace: return setPrimarySpace();
    case KeyCommand::AddSpace:
        if (!polyMode)
            AddSpace();
        return;
    case KeyCommand::SetNextSpace:
        if (isEnabled("SetNextSpace"))
            SetNextSpace();
        return;
    case KeyCommand::SetAdjacentSpace:
        if (isEnabled("SetAdjacentSpace"))
            SetAdjacentSpace();
        return;
    case KeyCommand::DuplicatePolygon:
        if (polyMode)
            DuplicatePolygon();
        return;
    }
}

} // namespace tvo
