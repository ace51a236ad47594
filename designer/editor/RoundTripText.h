#pragma once

#include <charconv>
#include <string>

namespace tvo {

// The shortest text that reads back as the same single, with '.' whatever the locale.
inline std::string roundTripText(float value)
{
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

} // namespace tvo
