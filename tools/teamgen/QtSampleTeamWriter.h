#pragma once

#include <filesystem>
#include <vector>

namespace tvo::teamgen {

// Writes the sample team files and their pictures into `folder` (a Teams folder) and returns
// the files written. Throws std::runtime_error when a file cannot be written.
std::vector<std::filesystem::path> writeSampleTeams(const std::filesystem::path& folder);

} // namespace tvo::teamgen
