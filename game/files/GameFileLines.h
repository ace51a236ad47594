#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tvo {

// Reads a game file line by line, each line one value (CR LF or LF ends a line). Text
// values are whole lines, so commas and quotes inside names survive; numbers are read as
// the item reader reads them: blanks skipped, the number up to the next blank or comma,
// text that is no number gives 0, and a value too large for its kind gives nothing.
// Every read consumes one line; past the end it gives nothing.
class GameFileLines {
public:
    explicit GameFileLines(std::string_view bytes) : bytes_(bytes) {}

    bool atEnd() const { return pos_ >= bytes_.size(); }
    // How many lines the reads have left (a last line without its line end counts).
    std::size_t linesLeft() const;
    // The next line's bytes (CP1252), without its line end.
    std::optional<std::string_view> next();
    // The next line as UTF-8 text.
    std::optional<std::string> text();
    std::optional<int> int16();
    std::optional<int> int32();
    std::optional<float> single();
    std::optional<double> real();
    void skip() { next(); }

    // A number line's value, as the reads above take it.
    static std::optional<double> number(std::string_view line);

private:
    std::optional<int> whole(double lo, double hi);

    std::string_view bytes_;
    std::size_t pos_ = 0;
};

} // namespace tvo
