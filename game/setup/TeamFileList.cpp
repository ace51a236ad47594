/*
 * Gathers the teams offered in the setup lists from the team files, leaving out those the settings
 * exclude. The settings are asked afresh on each call, so a changed choice shows at the next read.
 */
#include "game/setup/TeamFileList.h"

#include "game/setup/SetupSettings.h"
#include "game/setup/TeamFile.h"
#include "platform/SettingsStore.h"
#include "track/ItemReader.h"

namespace tvo {

bool isTeamFileIncluded(const SettingsStore& settings, const std::string& fileName)
{
    // Only the exact text "False" excludes a file; any other stored value includes it.
    return settings.GetSetting(GameApplication, TeamFileListSection, fileName, "True") != "False";
}

void setTeamFileIncluded(SettingsStore& settings, const std::string& fileName, bool included)
{
    settings.SaveSetting(GameApplication, TeamFileListSection, fileName, included ? "True" : "False");
}

std::vector<std::string> teamFileNames(const Paths& paths) { return paths.list(DataFolder::Teams, ".tem"); }

std::vector<Team> readIncludedTeams(const Paths& paths, const SettingsStore& settings)
{
    std::vector<Team> teams;
    for (const std::string& name : teamFileNames(paths)) {
        if (!isTeamFileIncluded(settings, name)) continue;
        const auto file = paths.find(DataFolder::Teams, name);
        auto bytes = file ? readFileBytes(*file) : std::nullopt;
        // One unreadable file is passed over and the rest still load.
        if (!bytes) continue;
        for (Team& team : readTeamFile(std::move(*bytes))) teams.push_back(std::move(team));
    }
    return teams;
}

} // namespace tvo
