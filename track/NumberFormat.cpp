#include "track/NumberFormat.h"

#include <charconv>
#include <cmath>

namespace tvo {

std::string formatWhole(long long value)
{
    const std::string digits = std::to_string(value);
    return value < 0 ? digits + " " : " " + digits + " ";
}

std::string formatReal(double value)
{
    // NaN and infinities cannot be read back; a negative zero is written as zero.
    if (!std::isfinite(value) || value == 0.0) return "0";
    char buf[32];
    const auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 7);
    std::string text(buf, result.ptr);
    for (char& c : text)
        if (c == 'e') c = 'E';
    return text;
}

std::string formatWholeAsText(long long value) { return formatReal(static_cast<double>(value)); }

ZoneLine& ZoneLine::add(const std::string& value)
{
    if (any_) {
        text_ += last_;
        const std::size_t next = (text_.size() / PrintZoneWidth + 1) * PrintZoneWidth;
        text_.append(next - text_.size(), ' ');
    }
    last_ = value;
    any_ = true;
    return *this;
}

} // namespace tvo
