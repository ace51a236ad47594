#pragma once

#include "tools/trackgen/CircuitPlan.h"
#include "track/TrackFileWriter.h"

#include <filesystem>
#include <string>

namespace tvo::trackgen {

// Builds the circuit and saves it into `folder` as the designer saves a track (lanes put in
// their saved order first). Throws std::runtime_error when the save fails or when the saved
// order differs from the built one, since the sample must re-save unchanged.
std::filesystem::path writeSampleTrack(const CircuitPlan& plan, const std::filesystem::path& folder,
                                       const SaveStamp& stamp);

} // namespace tvo::trackgen
