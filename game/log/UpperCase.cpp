#include "game/log/UpperCase.h"

namespace tvo {

std::string upperCase(std::string_view text)
{
    std::string upper(text);
    for (std::size_t i = 0; i < upper.size(); ++i) {
        const auto byte = static_cast<unsigned char>(upper[i]);
        if (byte >= 'a' && byte <= 'z') {
            upper[i] = static_cast<char>(byte - 0x20);
        } else if (byte == 0xC3 && i + 1 < upper.size()) {
            // U+00E0..U+00FE, but not the division sign U+00F7, lie 0x20 above their capitals.
            const auto next = static_cast<unsigned char>(upper[i + 1]);
            if (next >= 0xA0 && next <= 0xBE && next != 0xB7)
                upper[i + 1] = static_cast<char>(next - 0x20);
            ++i;
        }
    }
    return upper;
}

} // namespace tvo
