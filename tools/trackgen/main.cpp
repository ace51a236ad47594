// Writes the sample tracks: trackgen [folder], by default data/Tracks below the current folder.
#include "tools/trackgen/SampleCircuits.h"
#include "tools/trackgen/SampleTrackWriter.h"

#include <ctime>
#include <exception>
#include <iostream>

int main(int argc, char** argv)
{
    const std::filesystem::path folder = argc > 1 ? argv[1] : "data/Tracks";
    try {
        const tvo::SaveStamp stamp = tvo::SaveStamp::at(std::time(nullptr));
        for (const auto& plan : tvo::trackgen::sampleCircuits())
            std::cout << tvo::trackgen::writeSampleTrack(plan, folder, stamp).string() << '\n';
    } catch (const std::exception& e) {
        std::cerr << "trackgen: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
