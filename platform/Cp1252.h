#pragma once

#include <string>
#include <string_view>

namespace tvo {

// Windows-1252 text (the files' encoding) to UTF-8 (the program's strings). Every byte has a
// character: the five bytes Windows leaves unassigned map to the C1 controls of the same value,
// so any file's bytes survive a read and a write unchanged.
std::string cp1252ToUtf8(std::string_view bytes);

// UTF-8 to Windows-1252. Characters that Windows-1252 cannot hold, and bytes that are not
// valid UTF-8, become '?'.
std::string utf8ToCp1252(std::string_view utf8);

} // namespace tvo
