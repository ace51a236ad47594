#pragma once

#include "platform/Paths.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tvo {

// The picture file a team file names, found in the Teams folders; nothing when the name
// is absolute, leaves the folder or names no file (the stock picture is shown then).
std::optional<std::filesystem::path> findTeamPicture(const Paths& paths, std::string_view name);

// The name a team file stores for a picture the user chose: its path below a Teams folder
// with "\" between the parts. A picture from anywhere else is copied into the writable
// Teams folder first (a numbered name when that name is taken). Nothing when the copy fails.
std::optional<std::string> adoptTeamPicture(const Paths& paths, const std::filesystem::path& chosen);

} // namespace tvo
