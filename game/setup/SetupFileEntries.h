#pragma once

#include "platform/Paths.h"

#include <string>
#include <vector>

namespace tvo {

// One entry of the New Game dialog's class or track list: the file it stands for and the
// name shown, the file's first item after its comments (the file name when there is none).
struct FileEntry {
    std::string fileName;
    std::string caption;
};

// The race classes (".cls") or the tracks (".trk") of their folders, sorted by file name.
std::vector<FileEntry> fileEntries(const Paths& paths, DataFolder folder);

// The start positions of a track that hold a space: the numbers other than -1 that follow
// the item "Start Positions", up to the first item that is not a number or the end.
// 0 without that section; at most 20.
int startPositionCount(std::string trackBytes);

// The same for a track file; 0 when it cannot be read.
int startPositionCount(const Paths& paths, const std::string& trackFile);

} // namespace tvo
