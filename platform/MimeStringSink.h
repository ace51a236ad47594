#pragma once

#include "platform/GObjectRef.h"

#include <gmime/gmime.h>

#include <string>

namespace tvo {

// A GMime stream that appends what is written to it to the string, which must outlive it; it
// cannot be read back or moved in.
GRef<GMimeStream> mimeStringSink(std::string& target);

} // namespace tvo
