#pragma once

#include "game/setup/Team.h"

#include <string>
#include <vector>

namespace tvo::teamgen {

// How a team's pictures are drawn.
struct TeamLook {
    int emblem = 0; // which emblem the logo carries
};

struct SampleTeam {
    Team team;
    TeamLook look;
};

// One sample team file: its name and its teams in file order.
struct SampleTeamFile {
    std::string fileName;
    std::vector<SampleTeam> teams;
};

// The sample team files: ten teams (one of a single driver) and two small files. Every name
// is invented.
std::vector<SampleTeamFile> sampleTeamFiles();

} // namespace tvo::teamgen
