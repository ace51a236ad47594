#pragma once

#include <string>
#include <string_view>

namespace tvo {

// Number texts of the system's files, the same whatever the C library locale says.

// A whole number as the files write it: " n " when zero or more, "-n " when negative.
std::string formatWhole(long long value);
// A real number in general format with at most seven significant digits, "." as the
// decimal point, exponent form outside 1E-04..9999999 written like 1.234568E+07; no blanks.
std::string formatReal(double value);
// A whole number the files write "as text": the general format of formatReal, no blanks.
std::string formatWholeAsText(long long value);

// The same texts appended to `out`, for writers of large files.
void appendWhole(std::string& out, long long value);
void appendReal(std::string& out, double value);

// Width of the print zones that separate several values on one line.
inline constexpr int PrintZoneWidth = 14;

// Builds one line of values in print zones: every value but the last is padded with blanks
// to the start of the next zone (columns 1, 15, 29, ...).
class ZoneLine {
public:
    ZoneLine& add(std::string_view value);
    ZoneLine& whole(long long value);
    ZoneLine& real(double value);
    ZoneLine& wholeAsText(long long value) { return real(static_cast<double>(value)); }
    // The line without its line end.
    const std::string& text() const { return text_; }

private:
    void nextZone();

    std::string text_;
    bool any_ = false;
};

} // namespace tvo
