/*
 * Converts text between the one-byte Windows-1252 code page and UTF-8, going through Unicode code
 * points both ways. The table of 32 entries settles bytes 0x80 to 0x9F: it is indexed by byte on
 * the way to UTF-8 and searched by code point on the way back. Bytes outside that range already
 * equal their code points and pass through as they are.
 */
#include "platform/Cp1252.h"

#include <array>
#include <cstdint>

namespace tvo {
namespace {

// Code points of bytes 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char32_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t codePointOf(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F) return HighControls[byte - 0x80u];
    return byte;
}

void appendUtf8(std::string& out, char32_t cp)
{
    // Three bytes are the longest form needed, since no table entry exceeds 0xFFFF: 0x20AC becomes
    // E2 82 AC, and 0xE9 becomes C3 A9.
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

int byteOf(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (std::size_t i = 0; i < HighControls.size(); ++i)
        if (HighControls[i] == cp) return static_cast<int>(0x80 + i);
    return '?';
}

// Decodes one UTF-8 sequence at `pos`; advances pos. Returns U+FFFD for a malformed sequence.
char32_t decodeUtf8(std::string_view s, std::size_t& pos)
{
    const auto lead = static_cast<unsigned char>(s[pos++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t cp = 0;
    if ((lead & 0xE0) == 0xC0) { extra = 1; cp = lead & 0x1F; }
    else if ((lead & 0xF0) == 0xE0) { extra = 2; cp = lead & 0x0F; }
    else if ((lead & 0xF8) == 0xF0) { extra = 3; cp = lead & 0x07; }
    else return 0xFFFD;
    for (int i = 0; i < extra; ++i) {
        // The byte that breaks the sequence stays unread, so the next call starts with it: in C3
        // 41 the C3 is malformed and the 'A' survives.
        if (pos >= s.size() || (static_cast<unsigned char>(s[pos]) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(s[pos++]) & 0x3F);
    }
    constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    // The table is indexed by the number of continuation bytes and refuses overlong forms: C0 80
    // decodes to 0, below the 0x80 that a two-byte form must reach.
    if (cp < smallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0xFFFD;
    return cp;
}

} // namespace

std::string cp1252ToUtf8(std::string_view bytes)
{
    if (isAscii(bytes)) return std::string(bytes);
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) appendUtf8(out, codePointOf(static_cast<unsigned char>(c)));
    return out;
}

std::string utf8ToCp1252(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    // Each decode consumes at least one byte, so the loop ends; U+FFFD is not in the table and
    // comes out as '?'.
    std::size_t pos = 0;
    while (pos < utf8.size()) out += static_cast<char>(byteOf(decodeUtf8(utf8, pos)));
    return out;
}

} // namespace tvo
