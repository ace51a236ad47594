#pragma once

#include <cstdint>

namespace tvo {

// Screen measures are given in twips; a logical pixel is always 15 of them.
inline constexpr int TwipsPerPixel = 15;

// Colours are stored as the files and settings write them: &HBBGGRR, blue in the high byte.
using BgrColor = std::uint32_t;

constexpr int redOf(BgrColor c) { return static_cast<int>(c & 0xFF); }
constexpr int greenOf(BgrColor c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int blueOf(BgrColor c) { return static_cast<int>((c >> 16) & 0xFF); }
constexpr BgrColor bgr(int red, int green, int blue)
{
    return static_cast<BgrColor>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}

} // namespace tvo
