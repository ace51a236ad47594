/*
 * Pins the exact text used for numbers and strings in a track file, blanks included, and checks
 * that the reader accepts it. Numbers are formatted singly, then laid out in zones; text is
 * repaired, written through a TextFileWriter and read from the same bytes by an ItemReader. The
 * last test repeats some checks under a process-wide comma locale held by a guard object.
 */
#include "track/ItemReader.h"
#include "track/NumberFormat.h"
#include "track/TextFileWriter.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace tvo {
namespace {

// Reals carry at most seven significant digits: 12345678 rounds to 1.234568E+07, while 9999999
// fits and stays plain. Small values stay plain down to 0.0001, but 0.00001 becomes 1E-05.
// Negative zero loses its sign.
TEST(NumberFormat, Reals)
{
    struct Case { double value; const char* text; };
    const Case cases[] = {
        {100, "100"}, {1.0f, "1"}, {0.5, "0.5"}, {-153.25, "-153.25"}, {1.0f / 3.0f, "0.3333333"},
        {12345678, "1.234568E+07"}, {0.00001, "1E-05"}, {1.1f, "1.1"}, {1e7, "1E+07"},
        {9999999, "9999999"}, {0.0001, "0.0001"}, {-0.0, "0"}, {0.0, "0"}, {512.5f, "512.5"},
        {-1.5e-7, "-1.5E-07"}, {1e30, "1E+30"}, {0.1f, "0.1"},
    };
    for (const Case& c : cases) EXPECT_EQ(formatReal(c.value), c.text) << c.value;
}

// The padded form keeps a leading slot for the sign and a trailing blank, so 5 gives " 5 " and -1
// gives "-1 ".
TEST(NumberFormat, WholeNumbers)
{
    struct Case { long long value; const char* whole; const char* asText; };
    const Case cases[] = {
        {5, " 5 ", "5"}, {0, " 0 ", "0"}, {-1, "-1 ", "-1"}, {2003, " 2003 ", "2003"},
        {-120, "-120 ", "-120"}, {1800979, " 1800979 ", "1800979"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formatWhole(c.value), c.whole) << c.value;
        EXPECT_EQ(formatWholeAsText(c.value), c.asText) << c.value;
    }
}

TEST(NumberFormat, PrintZones)
{
    ZoneLine line;
    // Zones are 14 characters wide: " 2 " takes 3 and gets 11 blanks, "310.5" takes 5 and gets 9.
    // The last item gets no padding.
    line.add(" 2 ").add(" 9 ").add(" 6 ").add("310.5").add("-412");
    EXPECT_EQ(line.text(), std::string(" 2 ") + std::string(11, ' ') + " 9 " + std::string(11, ' ') + " 6 "
                               + std::string(11, ' ') + "310.5" + std::string(9, ' ') + "-412");
    EXPECT_EQ(ZoneLine().add("-120").add("85").text(), "-120" + std::string(10, ' ') + "85");
    EXPECT_EQ(ZoneLine().add(" 0 ").text(), " 0 ");
    EXPECT_EQ(ZoneLine().text(), "");
}

TEST(NumberFormat, TextRepairKeepsItemsReadable)
{
    EXPECT_EQ(TextFileWriter::quotedItem("The \"Ring\"\r\n"), "\"The 'Ring'\"");
    EXPECT_EQ(TextFileWriter::unquotedItem("1,0\n"), "10");
    EXPECT_EQ(TextFileWriter::unquotedItem("\"x"), "'x");
    // The reader skips blanks before an item, so the text starts at its first other byte.
    EXPECT_EQ(TextFileWriter::unquotedItem("\t 1.2 "), "1.2 ");
    EXPECT_EQ(TextFileWriter::unquotedItem(" \r\n \"x"), "'x");
    // The accented letter becomes the single byte E9; a character with no such byte becomes a
    // question mark.
    EXPECT_EQ(TextFileWriter::quotedItem("Caf\u00E9 \u4E2D"), "\"Caf\xE9 ?\"");

    TextFileWriter w;
    w.writeQuotedLine("a \"b\", c");
    w.writeTextLine("Mid,Left");
    w.writeTextLine("\t7");
    w.writeTextLine("\t");
    ItemReader r(w.bytes());
    EXPECT_EQ(r.readText(), "a 'b', c");
    EXPECT_EQ(r.readText(), "MidLeft");
    EXPECT_EQ(r.readText(), "7");
    EXPECT_EQ(r.readText(), "");
    EXPECT_TRUE(r.atEnd());
}

// Switches the C library to a locale whose decimal separator is a comma, building one
// with localedef when none is installed; restores "C" on destruction.
class CommaLocale {
public:
    CommaLocale()
    {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8"})
            if (std::setlocale(LC_ALL, name)) return;
        dir_ = std::filesystem::temp_directory_path() / ("tvo-locale-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        const std::string cmd = "localedef -i de_DE -f UTF-8 " + (dir_ / "de_DE.UTF-8").string() + " >/dev/null 2>&1";
        if (std::system(cmd.c_str()) == 0) {
            ::setenv("LOCPATH", dir_.c_str(), 1);
            // LOCPATH has to be set before this call for the new directory to be searched. Failure
            // shows up in active(), which asks the library for its current separator.
            std::setlocale(LC_ALL, "de_DE.UTF-8");
        }
    }
    ~CommaLocale()
    {
        std::setlocale(LC_ALL, "C");
        ::unsetenv("LOCPATH");
        // The path stays empty when an installed locale was found, so nothing is deleted then.
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
    }
    bool active() const { return std::localeconv()->decimal_point[0] == ','; }

private:
    std::filesystem::path dir_;
};

TEST(NumberFormat, CommaDecimalLocaleChangesNothing)
{
    CommaLocale locale;
    if (!locale.active()) GTEST_SKIP() << "no comma-decimal locale can be made here";
    EXPECT_EQ(formatReal(0.5), "0.5");
    EXPECT_EQ(formatReal(-153.25), "-153.25");
    EXPECT_EQ(formatReal(12345678), "1.234568E+07");
    ItemReader r("0.5 1,5\r\n");
    EXPECT_EQ(r.readSingle(), 0.5f);
    EXPECT_EQ(r.readSingle(), 1.0f);   // a comma ends a number item
    EXPECT_EQ(r.readSingle(), 5.0f);
}

} // namespace
} // namespace tvo
