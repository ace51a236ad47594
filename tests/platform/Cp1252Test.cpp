/*
 * Checks the conversion between Windows-1252 bytes and UTF-8 in both directions, and the test for
 * printable ASCII. Round trips show that no byte value is lost, a table ties single bytes to their
 * characters, and the last cases fix what becomes of UTF-8 that is malformed or has no
 * Windows-1252 byte.
 */
#include "platform/Cp1252.h"

#include <gtest/gtest.h>

namespace tvo {
namespace {

TEST(Cp1252, EveryByteRoundTrips)
{
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(all)), all);
    for (int b = 0; b < 256; ++b) {
        const std::string one(1, static_cast<char>(b));
        EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(one)), one) << b;
    }
}

// Every byte at every place of texts longer and shorter than the eight bytes checked at once.
TEST(Cp1252, PrintableAsciiIsBlankToTildeAtEveryPlace)
{
    EXPECT_TRUE(isPrintableAscii(""));
    EXPECT_TRUE(isPrintableAscii(std::string_view()));
    for (std::size_t length = 1; length <= 17; ++length) {
        for (std::size_t at = 0; at < length; ++at) {
            for (int b = 0; b < 256; ++b) {
                // The filler is printable and differs from the byte under test, so that one byte
                // alone decides the result.
                std::string text(length, b == 'x' ? '~' : 'x');
                text[at] = static_cast<char>(b);
                const bool printable = b >= ' ' && b <= '~';
                ASSERT_EQ(isPrintableAscii(text), printable) << "byte " << b << " at " << at << " of " << length;
            }
        }
    }
}

TEST(Cp1252, KnownCharacters)
{
    struct Case { unsigned char byte; const char* utf8; };
    // Windows-1252 assigns no character to 0x81, 0x8D, 0x8F, 0x90 and 0x9D. They map to the
    // control character of the same number, which keeps the round trip free of loss.
    const Case cases[] = {
        {0x41, "A"}, {0x80, "\u20AC"}, {0x81, "\u0081"}, {0x8D, "\u008D"}, {0x8F, "\u008F"},
        {0x90, "\u0090"}, {0x9D, "\u009D"}, {0x92, "\u2019"}, {0x9F, "\u0178"}, {0xE9, "\u00E9"},
        {0xFF, "\u00FF"}, {0xA0, "\u00A0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cp1252ToUtf8(std::string(1, static_cast<char>(c.byte))), c.utf8) << int(c.byte);
        EXPECT_EQ(utf8ToCp1252(c.utf8), std::string(1, static_cast<char>(c.byte))) << int(c.byte);
    }
}

TEST(Cp1252, WhatItCannotHoldBecomesQuestionMarks)
{
    EXPECT_EQ(utf8ToCp1252("a\u4E2Db"), "a?b");          // CJK
    EXPECT_EQ(utf8ToCp1252("\U0001F600"), "?");          // outside the BMP
    EXPECT_EQ(utf8ToCp1252("x\xC3"), "x?");               // cut-off sequence
    EXPECT_EQ(utf8ToCp1252("\xC0\xAF"), "?");             // overlong form
    EXPECT_EQ(utf8ToCp1252("\xED\xA0\x80"), "?");          // surrogate
    // The literal is split before the 5 because a hex escape takes in each hex digit that follows
    // it.
    EXPECT_EQ(utf8ToCp1252("Caf\u00E9 \u20AC5"), "Caf\xE9 \x80" "5");
}

} // namespace
} // namespace tvo
