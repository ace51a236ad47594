/*
 * Appends numbers to text through std::to_chars, which ignores the locale; the format functions
 * and ZoneLine's numbers share appendWhole and appendReal, so a value looks the same through
 * either.
 */
#include "track/NumberFormat.h"

#include <charconv>
#include <cmath>

namespace tvo {

void appendWhole(std::string& out, long long value)
{
    char buf[24];
    const auto result = std::to_chars(buf, buf + sizeof buf, value);
    if (value >= 0) out += ' ';
    out.append(buf, result.ptr);
    out += ' ';
}

void appendReal(std::string& out, double value)
{
    // NaN and infinities cannot be read back; a negative zero is written as zero.
    if (!std::isfinite(value) || value == 0.0) {
        out += '0';
        return;
    }
    char buf[32];
    const auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 7);
    for (char* p = buf; p != result.ptr; ++p) out += *p == 'e' ? 'E' : *p;
}

std::string formatWhole(long long value)
{
    std::string s;
    appendWhole(s, value);
    return s;
}

std::string formatReal(double value)
{
    std::string s;
    appendReal(s, value);
    return s;
}

// Whole numbers beyond seven digits lose their exact value here: 12345678 becomes 1.234568E+07.
std::string formatWholeAsText(long long value) { return formatReal(static_cast<double>(value)); }

void ZoneLine::nextZone()
{
    if (any_) {
        // A text of 5 characters is padded to 14, but one of exactly 14 goes on to 28, so at least
        // one blank parts two values.
        const std::size_t next = (text_.size() / PrintZoneWidth + 1) * PrintZoneWidth;
        text_.append(next - text_.size(), ' ');
    }
    // Set even when the value is empty, so an empty first value still takes up its zone.
    any_ = true;
}

ZoneLine& ZoneLine::add(std::string_view value)
{
    nextZone();
    text_ += value;
    return *this;
}

ZoneLine& ZoneLine::whole(long long value)
{
    nextZone();
    appendWhole(text_, value);
    return *this;
}

ZoneLine& ZoneLine::real(double value)
{
    nextZone();
    appendReal(text_, value);
    return *this;
}

} // namespace tvo
