#pragma once

namespace tvo {

// Where the setup dialogs keep their choices in the settings store.
inline constexpr const char* GameApplication = "Torvalo";
inline constexpr const char* RulesSection = "Settings\\Rules";
inline constexpr const char* TeamFileListSection = "Settings\\TeamFileList";

} // namespace tvo
