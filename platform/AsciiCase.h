#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace tvo {

// Letter case of the ASCII letters only, the way file names, extensions, addresses and
// setting values are compared here; other bytes are kept as they are.
inline char asciiLower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

inline std::string asciiLowered(std::string text)
{
    std::ranges::transform(text, text.begin(), asciiLower);
    return text;
}

inline bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, {}, asciiLower, asciiLower);
}

inline bool endsWithIgnoringCase(std::string_view text, std::string_view tail)
{
    return text.size() >= tail.size() && equalsIgnoringCase(text.substr(text.size() - tail.size()), tail);
}

} // namespace tvo
