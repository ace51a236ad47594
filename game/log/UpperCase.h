#pragma once

#include <string>
#include <string_view>

namespace tvo {

// A UTF-8 name in capitals as the standings show it: ASCII letters and the accented
// letters of Western European names (à to þ); other characters stay as they are.
std::string upperCase(std::string_view text);

} // namespace tvo
