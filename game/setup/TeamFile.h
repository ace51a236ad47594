#pragma once

#include "game/setup/Team.h"
#include "platform/AtomicFile.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tvo {

// The teams of a team file's bytes, record after record. Only whole records of nine items
// count: reading stops at the first item that does not read, so a cut or damaged end
// adds no team.
std::vector<Team> readTeamFile(std::string cp1252Bytes);

// One record as the Edit Team dialog writes it: six quoted lines and three colour lines,
// CP1252 with CR LF.
std::string writeTeamRecord(const Team& team);

// Writes a file holding the one team, replacing the file atomically.
SaveResult saveTeamFile(const std::filesystem::path& path, const Team& team);

} // namespace tvo
