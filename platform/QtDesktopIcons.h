#pragma once

#include "platform/FileAssociations.h"

#include <vector>

namespace tvo {

// The hicolor scalable icons of both programs and both file types, by their paths below a
// data folder, drawn from the pictures library's program icons.
std::vector<DesktopFile> desktopIcons();

} // namespace tvo
