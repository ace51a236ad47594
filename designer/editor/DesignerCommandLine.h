#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tvo {

// What the designer does with its command line.
struct DesignerCommandLine {
    std::optional<std::string> trackPath; // a track file to open
    bool setInitDir = false;              // no command line: the file dialog starts in Tracks
};

// The whole text is one path; a leading double quote strips the first and the last
// character. Only a path ending in ".trk" (letter case counts) is opened; any other is ignored.
DesignerCommandLine parseDesignerCommandLine(std::string_view text);

} // namespace tvo
