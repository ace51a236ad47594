#pragma once

#include "game/setup/Team.h"
#include "platform/Paths.h"

#include <string>
#include <vector>

namespace tvo {

class SettingsStore;

// Whether a team file (name and extension, no folder) feeds the team lists: its
// Settings\TeamFileList value "True" or "False"; a file without a value is included.
bool isTeamFileIncluded(const SettingsStore& settings, const std::string& fileName);
void setTeamFileIncluded(SettingsStore& settings, const std::string& fileName, bool included);

// The team files of the Teams folders, sorted by name.
std::vector<std::string> teamFileNames(const Paths& paths);

// The teams of every included team file: file order, then record order. A file that cannot
// be read adds no team.
std::vector<Team> readIncludedTeams(const Paths& paths, const SettingsStore& settings);

} // namespace tvo
