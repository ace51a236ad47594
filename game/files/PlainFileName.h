#pragma once

#include <string_view>

namespace tvo {

// True for a bare file name that stays inside the folder it is looked up in: not empty,
// no folder separator of either system, no drive, not "." or "..". File names carried
// inside game files and mail must pass this before they are joined to a folder.
constexpr bool isPlainFileName(std::string_view name)
{
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == ':' || c == '\0') return false;
    return true;
}

} // namespace tvo
