#pragma once

#include "game/files/RuleTable.h"

#include <array>
#include <string>
#include <string_view>

namespace tvo {

class SettingsStore;

// The state of the Rules dialog's controls: per switch its check mark, per range list its
// selected index (-1 for no choice), per number box its text, and the finish option; each
// with its enabled flag. Every change of a switch brings its dependants into line, as the
// dialog's click handler does. The race's rule table is built from this state.
class RulesModel {
public:
    static constexpr int SwitchCount = 23;
    static constexpr int RangeCount = 8;
    static constexpr int DistanceCount = 2;
    static constexpr int NoChoice = -1;

    // Every control at its default, then the dependencies applied.
    RulesModel();

    // Reads Settings\Rules; a missing or unusable value gives the control's default.
    void load(const SettingsStore& settings);
    // Stores every control under its key, enabled or not (the dialog's OK). An empty
    // distance becomes its default first.
    void store(SettingsStore& settings);

    bool checked(int sw) const;
    void setSwitch(int sw, bool on);
    int rangeIndex(int range) const;
    void setRangeIndex(int range, int index);
    const std::string& distance(int box) const;
    void setDistance(int box, std::string text);
    bool noseOfCar() const { return noseOfCar_; }
    void setNoseOfCar(bool nose) { noseOfCar_ = nose; }

    // Whether the control of a rule position (1..33) is enabled; the finish option always is.
    bool enabled(int position) const;
    bool enabled(std::string_view key) const;

    // The race length presets of the New Game dialog (1 to 3 laps; others change nothing).
    void applyRaceLength(int laps);
    // The race's table: disabled controls count 0, a range its index + 1, the finish -1 / 0.
    RuleTable buildTable() const;
    // Shows a race's table: a range that was off shows no choice.
    void showTable(const RuleTable& rules);

private:
    void updateRuleControls(int sw);
    void enable(std::string_view key, bool on);

    std::array<bool, SwitchCount> checked_{};
    std::array<int, RangeCount> range_{};
    std::array<std::string, DistanceCount> distance_{};
    bool noseOfCar_ = true;
    std::array<bool, RuleTable::Count> enabled_{};
};

} // namespace tvo
