#pragma once

#include "designer/editor/EditorUi.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tvo::test {

// An EditorUi that keeps the last state of every control, panel and caption it was told.
class RecordingEditorUi : public EditorUi {
public:
    void setPanelText(std::string_view panel, const std::string& text) override { panels[std::string(panel)] = text; }
    void setCaption(const std::string& text) override { caption = text; }
    void setControl(std::string_view name, ControlState state, bool on) override
    {
        controls[{std::string(name), state}] = on;
    }
    void setMenuCaption(std::string_view name, const std::string& text) override
    {
        menuCaptions[std::string(name)] = text;
    }
    void setComboIndex(std::string_view name, int index) override { combos[std::string(name)] = index; }
    void setText(std::string_view name, const std::string& text) override { texts[std::string(name)] = text; }
    void setTaggedEnabled(std::string_view tag, bool enabled) override { tagged[std::string(tag)] = enabled; }
    void setPolygonButtons(bool visible, bool enabled) override { polygonButtons = {visible, enabled}; }
    void showTrackButtons() override { trackButtonsShown = true; }
    void showDrawArea() override { drawAreaShown = true; }
    std::optional<TrackInfoForm> showTrackInfo(const TrackInfoForm& form) override
    {
        trackInfoShown.push_back(form);
        return trackInfoAnswer;
    }
    void popUpMenu(std::string_view name) override { popUps.emplace_back(name); }
    void setMousePointer(int code) override { pointer = std::to_string(code); }
    void setMouseIcon(std::string_view key) override { pointer = key; }

    // The last state set, or nothing when the control was never told.
    std::optional<bool> control(const std::string& name, ControlState state) const
    {
        const auto found = controls.find({name, state});
        return found == controls.end() ? std::nullopt : std::optional<bool>(found->second);
    }
    std::string panel(const std::string& key) const
    {
        const auto found = panels.find(key);
        return found == panels.end() ? std::string() : found->second;
    }

    std::map<std::string, std::string> panels;
    std::map<std::pair<std::string, ControlState>, bool> controls;
    std::map<std::string, std::string> menuCaptions;
    std::map<std::string, int> combos;
    std::map<std::string, std::string> texts;
    std::map<std::string, bool> tagged;
    std::pair<bool, bool> polygonButtons{false, false}; // visible, enabled
    std::string caption;
    bool trackButtonsShown = false;
    bool drawAreaShown = false;
    std::vector<std::string> popUps; // every pop-up menu opened, in order
    std::string pointer;             // the last pointer code or picture key
    std::vector<TrackInfoForm> trackInfoShown;    // every Track Information form shown
    std::optional<TrackInfoForm> trackInfoAnswer; // what its OK hands back; nothing: Cancel
};

} // namespace tvo::test
