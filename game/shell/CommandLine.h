#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tvo {

// The game file named by the program's first argument: outer double quotes removed, taken
// only when it ends in ".tvo" (exactly that case). A lone quote names nothing.
std::optional<std::string> commandLineGameFile(std::string_view argument);

} // namespace tvo
