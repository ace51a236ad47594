// Writes the sample teams: teamgen [folder], by default data/Teams below the current folder.
#include "tools/teamgen/QtSampleTeamWriter.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv)
{
    const std::filesystem::path folder = argc > 1 ? argv[1] : "data/Teams";
    try {
        for (const auto& file : tvo::teamgen::writeSampleTeams(folder)) std::cout << file.string() << '\n';
    } catch (const std::exception& e) {
        std::cerr << "teamgen: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
