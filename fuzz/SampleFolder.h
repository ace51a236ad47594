#pragma once

#include "platform/Paths.h"

#include <filesystem>

namespace tvo::fuzz {

// A program folder of the process's own holding the sample race class and tracks, and
// the test games' "Test.cls" (the sample class) and "Test.trk" (a small three-lane
// circuit, quick to load). Removed at the end of the process, or by the next one where the
// process ended on a fault.
class SampleFolder {
public:
    SampleFolder();
    ~SampleFolder();
    SampleFolder(const SampleFolder&) = delete;
    SampleFolder& operator=(const SampleFolder&) = delete;

    // The program folder is also the user folder and counts as not writable.
    Paths paths() const;

private:
    std::filesystem::path root_;
};

// The one folder of this process, made on first use.
const SampleFolder& sampleFolder();

} // namespace tvo::fuzz
