#include "track/ItemReader.h"

#include <gtest/gtest.h>

#include <charconv>
#include <random>

namespace tvo {
namespace {

TEST(ItemReader, TextItems)
{
    ItemReader r("\"a, b\" ignored,next\r\n  Left\r\n\r\nMid,Right\n;comment\n\"open\xE9\"\r\n");
    EXPECT_EQ(r.readText(), "a, b");            // a quoted text holds commas; the rest of its field is dropped
    EXPECT_EQ(r.readText(), "next");
    EXPECT_EQ(r.readText(), "Left");            // leading blanks skipped
    EXPECT_EQ(r.readText(), "");                // an empty line is an empty text
    EXPECT_EQ(r.readText(), "Mid");             // an unquoted text ends at a comma
    EXPECT_EQ(r.readText(), "Right");           // LF line end
    EXPECT_EQ(r.readText(), ";comment");
    EXPECT_EQ(r.line(), 5);
    EXPECT_EQ(r.readText(), "open\u00E9");      // CP1252 comes back as UTF-8
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(r.readText(), std::nullopt);
    EXPECT_EQ(r.lastError(), ItemError::PastEnd);
}

TEST(ItemReader, NumberItems)
{
    struct Case { const char* text; std::optional<int> int16; std::optional<int> int32; ItemError error; };
    const Case cases[] = {
        {"5", 5, 5, ItemError::None},
        {"-1", -1, -1, ItemError::None},
        {"abc", 0, 0, ItemError::None},          // text that forms no number gives 0
        {"12abc", 12, 12, ItemError::None},
        {"40000", std::nullopt, 40000, ItemError::Overflow},
        {"-32768", -32768, -32768, ItemError::None},
        {"2.5", 2, 2, ItemError::None},          // whole numbers round half to even
        {"3.5", 4, 4, ItemError::None},
        {"3000000000", std::nullopt, std::nullopt, ItemError::Overflow},
        {"\"17\"", 17, 17, ItemError::None},
        {"1.234568E+07", std::nullopt, 12345680, ItemError::Overflow},
    };
    for (const Case& c : cases) {
        ItemReader a(c.text);
        EXPECT_EQ(a.readInt16(), c.int16) << c.text;
        if (!c.int16) {
            EXPECT_EQ(a.lastError(), c.error) << c.text;
        }
        ItemReader b(c.text);
        EXPECT_EQ(b.readInt32(), c.int32) << c.text;
    }
}

TEST(ItemReader, NumbersEndAtBlanksAndLineEnds)
{
    ItemReader r("512.5         -200          90            1             26 \r\n 0 \r\nLeft\r\n");
    EXPECT_EQ(r.readSingle(), 512.5f);
    EXPECT_EQ(r.readSingle(), -200.0f);
    EXPECT_EQ(r.readInt16(), 90);
    EXPECT_EQ(r.readSingle(), 1.0f);
    EXPECT_EQ(r.readInt16(), 26);
    EXPECT_EQ(r.readInt16(), 0);
    EXPECT_EQ(r.readText(), "Left");           // the number's line end was its own
}

// Values padded to their columns: runs of blanks of every length, with a tab anywhere in them.
TEST(ItemReader, BlankRunsOfAnyLengthWithTabsAreSkipped)
{
    for (int length = 0; length < 20; ++length) {
        for (int tab = -1; tab < length; ++tab) {
            std::string blanks(static_cast<std::size_t>(length), ' ');
            if (tab >= 0) blanks[static_cast<std::size_t>(tab)] = '\t';
            ItemReader r(blanks + "7" + blanks + "\r\n" + blanks + "Left" + blanks + ",9" + blanks);
            const std::string where = "length " + std::to_string(length) + ", tab at " + std::to_string(tab);
            EXPECT_EQ(r.readInt16(), 7) << where;
            EXPECT_EQ(r.readText(), "Left" + blanks) << where; // a text runs to its comma
            EXPECT_EQ(r.readInt16(), 9) << where;
            EXPECT_TRUE(r.atEnd()) << where;
            EXPECT_EQ(r.readInt16(), std::nullopt) << where;
        }
    }
}

// Line feeds are counted in runs of bytes: files of nothing but line ends, of every length
// about the runs' size, and the line an item begins on far into a file.
TEST(ItemReader, LineFeedsAreCountedThroughLongFilesOfLineEnds)
{
    for (std::size_t n : {0u, 1u, 254u, 255u, 256u, 510u, 511u, 1000u}) {
        EXPECT_EQ(countLineFeeds(std::string(n, '\n')), n) << n;
        EXPECT_EQ(countLineFeeds("x" + std::string(n, '\n') + "\r"), n) << n;
    }
    std::string lines;
    for (int i = 0; i < 700; ++i) lines += "\r\n";
    ItemReader r(lines + "  Left\r\n");
    EXPECT_EQ(r.readText(), "");
    for (int i = 1; i < 700; ++i) r.readText();
    EXPECT_EQ(r.readText(), "Left");
    EXPECT_EQ(r.line(), 701);
}

TEST(ItemReader, SingleRangeAndTinyValues)
{
    ItemReader big("1E+39");
    EXPECT_EQ(big.readSingle(), std::nullopt);
    EXPECT_EQ(big.lastError(), ItemError::Overflow);
    ItemReader huge("1E+999");
    EXPECT_EQ(huge.readDouble(), std::nullopt);
    ItemReader tiny("1E-999");
    EXPECT_EQ(tiny.readDouble(), 0.0);
    ItemReader third("0.3333333");
    EXPECT_EQ(third.readSingle(), 0.3333333f);
}

TEST(ItemReader, UntypedItems)
{
    ItemReader r("Corners\r\n1.234568E+07 -1 \r\nMid-Left\r\n3rd\r\n\"42\"\r\n\r\n-\r\n");
    struct Expect { bool isNumber; double number; const char* text; };
    const Expect expected[] = {
        {false, 0, "Corners"}, {true, 12345680, "1.234568E+07"}, {true, -1, "-1"},
        {false, 0, "Mid-Left"}, {false, 0, "3rd"}, {false, 0, "42"}, {false, 0, ""}, {false, 0, "-"},
    };
    for (const Expect& e : expected) {
        const std::optional<Item> item = r.readUntyped();
        ASSERT_TRUE(item) << e.text;
        EXPECT_EQ(item->isNumber, e.isNumber) << e.text;
        EXPECT_EQ(item->text, e.text);
        if (e.isNumber) {
            EXPECT_EQ(item->number, e.number);
        }
    }
    EXPECT_TRUE(r.atEnd());
}

TEST(ItemReader, UnclosedQuoteIsReadingPastTheEnd)
{
    ItemReader r("\"no end\r\n5\r\n");
    EXPECT_EQ(r.readText(), std::nullopt);
    EXPECT_EQ(r.lastError(), ItemError::PastEnd);
}

TEST(ItemReader, WholeNumberParsing)
{
    EXPECT_EQ(parseWholeNumber("+5"), 5.0);
    EXPECT_EQ(parseWholeNumber(".5"), 0.5);
    EXPECT_EQ(parseWholeNumber("1D2"), 100.0);
    EXPECT_EQ(parseWholeNumber("inf"), std::nullopt);
    EXPECT_EQ(parseWholeNumber("nan"), std::nullopt);
    EXPECT_EQ(parseWholeNumber("1E"), std::nullopt);
    EXPECT_EQ(parseWholeNumber(""), std::nullopt);
    EXPECT_EQ(parseLeadingNumber("x1"), 0.0);
}

// Decimals are read exactly as from_chars reads them (correctly rounded), whatever the
// digits, the place of the point and the sign, up to and beyond 15 digits.
TEST(ItemReader, DecimalsReadAsCorrectlyRoundedValues)
{
    std::mt19937_64 random(20261226);
    for (int i = 0; i < 20000; ++i) {
        const int digits = 1 + static_cast<int>(random() % 18);
        std::string text = random() % 2 ? "-" : "";
        const int point = static_cast<int>(random() % static_cast<unsigned>(digits + 1));
        for (int d = 0; d < digits; ++d) {
            if (d == point && d > 0) text += '.';
            text += static_cast<char>('0' + random() % 10);
        }
        double expected = 0;
        std::from_chars(text.data(), text.data() + text.size(), expected);
        ItemReader reader(text + " " + text);
        EXPECT_EQ(reader.readDouble(), expected) << text;
        EXPECT_EQ(reader.readSingle(), static_cast<float>(expected)) << text;
    }
}

TEST(ItemReader, FileBytes)
{
    std::string why;
    EXPECT_EQ(readFileBytes("/nonexistent/x.trk", &why), std::nullopt);
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(readFileBytes("/tmp", &why), std::nullopt);   // a folder
}

} // namespace
} // namespace tvo
