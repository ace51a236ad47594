#pragma once

#include "game/files/RuleTable.h"

#include <span>
#include <string_view>

namespace tvo {

// The entries of a rule's range list: rolls "and lower", rolls "and higher", or gears.
enum class RuleList { None, RollAndLower, RollAndHigher, FromGear };

// The fixed texts of a rule's control in the Rules dialog.
struct RuleText {
    std::string_view key;
    std::string_view caption; // check boxes and finish options; "" for lists and number boxes
    std::string_view toolTip; // "" where the control has none
    RuleList list;
};

// Texts of the 34 rules and of the "Entire Car" finish option, by key; null for other keys.
const RuleText* ruleText(std::string_view key);
std::string_view ruleCaption(std::string_view key);
std::string_view ruleToolTip(std::string_view key);

// The entries of a range list in list order; empty for other controls.
std::span<const std::string_view> ruleListEntries(RuleList list);
std::span<const std::string_view> ruleListEntries(std::string_view key);

// The entry a range list shows for a rule value (selected index + 1); "" for no choice
// (0) or a value outside the list.
std::string_view ruleListText(std::string_view key, int value);

// The label above the finish options.
inline constexpr std::string_view FinishLabelCaption = "Race Finish";
inline constexpr std::string_view FinishLabelToolTip = "Determine what consitutes a Race Finish";

} // namespace tvo
