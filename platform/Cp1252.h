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

// Whether every byte is ASCII (below 0x80), the same in UTF-8 and Windows-1252.
inline bool isAscii(std::string_view text)
{
    unsigned char high = 0;
    for (const char c : text) high |= static_cast<unsigned char>(c);
    return high < 0x80;
}

// Whether every byte is printable ASCII (blank to '~'): such text is the same in UTF-8 and
// Windows-1252 and holds no line end. Written to check long texts quickly.
inline bool isPrintableAscii(std::string_view text)
{
    // One loop without early exit over unsigned bytes, which the compiler turns into vector code.
    unsigned char outside = 0;
    for (const char c : text) outside |= static_cast<unsigned char>(static_cast<unsigned char>(c) - 0x20u) >= 0x5Fu;
    return outside == 0;
}

} // namespace tvo
