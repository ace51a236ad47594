#include "track/ItemReader.h"

#include "platform/Cp1252.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace tvo {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
// A comma, blank or line end: what ends a number. All lie at or below ',', and the characters
// of numbers (but '+') above it, so one comparison settles most characters.
bool endsNumber(char c) { return static_cast<unsigned char>(c) <= ',' && (c == ',' || isBlank(c) || isLineEnd(c)); }

// The first position at or after `pos` that holds no blank. The files pad their values with
// runs of spaces to fixed columns, so spaces are skipped eight at a time.
std::size_t skipBlanks(const char* data, std::size_t pos, std::size_t size)
{
    constexpr std::uint64_t Spaces = 0x2020202020202020u;
    for (;;) {
        if (size - pos >= 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, data + pos, 8);
            const std::uint64_t other = word ^ Spaces;
            if (other == 0) {
                pos += 8;
                continue;
            }
            // Little endian: the lowest set bit lies in the first byte that is no space.
            if constexpr (std::endian::native == std::endian::little)
                pos += static_cast<std::size_t>(std::countr_zero(other)) / 8;
            else
                while (data[pos] == ' ') ++pos;
        } else {
            while (pos < size && data[pos] == ' ') ++pos;
        }
        if (pos >= size || data[pos] != '\t') return pos;
        ++pos;
    }
}

// Length of the number at the start of `s` (0 when none): [+-] digits [. digits] [E [+-] digits].
std::size_t numberLength(std::string_view s)
{
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < s.size() && isDigit(s[i])) { ++i; ++digits; }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) { ++i; ++digits; }
    }
    if (digits == 0) return 0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        const std::size_t expStart = j;
        while (j < s.size() && isDigit(s[j])) ++j;
        if (j > expStart) i = j;
    }
    return i;
}

// A plain decimal ("-153.25") of at most 15 digits: its digits as a whole number are exact in
// a double, and so is the power of ten, so one division gives the correctly rounded value,
// the same as from_chars. Nothing for any other form.
std::optional<double> plainDecimal(std::string_view number)
{
    static constexpr double Tens[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    std::size_t i = number.size() > 0 && number[0] == '-' ? 1 : 0;
    std::uint64_t digits = 0;
    int count = 0;
    int fraction = -1;
    for (; i < number.size(); ++i) {
        const char c = number[i];
        if (c == '.' && fraction < 0) {
            fraction = 0;
            continue;
        }
        if (!isDigit(c) || ++count > 15) return std::nullopt;
        digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
        if (fraction >= 0) ++fraction;
    }
    if (count == 0) return std::nullopt;
    const double value = static_cast<double>(digits) / Tens[fraction > 0 ? fraction : 0];
    return number[0] == '-' ? -value : value;
}

std::optional<double> valueOf(std::string_view number)
{
    if (const auto plain = plainDecimal(number)) return plain;
    // The files' own numbers go straight to from_chars; a '+' or a 'D' exponent needs a copy.
    if (number.find_first_of("+Dd") == std::string_view::npos) {
        double v = 0;
        const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), v);
        if (ec == std::errc() && ptr == number.data() + number.size()) return v;
    }
    std::string s(number);
    if (!s.empty() && s[0] == '+') s.erase(0, 1);
    std::replace(s.begin(), s.end(), 'D', 'E');
    std::replace(s.begin(), s.end(), 'd', 'E');
    double v = 0;
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec == std::errc::result_out_of_range) {
        // Tiny magnitudes underflow to zero; only large ones are an error.
        const auto e = s.find_first_of("eE");
        if (e != std::string::npos && s.find('-', e) != std::string::npos) return 0.0;
        return std::nullopt;
    }
    if (ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

} // namespace

bool formsNumber(std::string_view text) { return !text.empty() && numberLength(text) == text.size(); }

std::optional<double> parseWholeNumber(std::string_view text)
{
    const std::size_t n = numberLength(text);
    if (n == 0 || n != text.size()) return std::nullopt;
    return valueOf(text);
}

std::optional<double> parseLeadingNumber(std::string_view text)
{
    const std::size_t n = numberLength(text);
    if (n == 0) return 0.0;
    return valueOf(text.substr(0, n));
}

ItemReader::ItemReader(std::string cp1252Bytes) : bytes_(std::move(cp1252Bytes))
{
    const std::size_t last = bytes_.find_last_not_of(" \t\r\n");
    contentEnd_ = last == std::string::npos ? 0 : last + 1;
}

int ItemReader::line() const
{
    const std::string_view before = std::string_view(bytes_).substr(0, itemStart_);
    int line = 1;
    for (std::size_t at = before.find('\n'); at != std::string_view::npos; at = before.find('\n', at + 1)) ++line;
    return line;
}

std::size_t countLineFeeds(std::string_view bytes)
{
    // Counted in runs of at most 255 into one byte each, a loop the compiler turns into
    // vector code: quicker than a search from one line feed to the next for short lines.
    std::size_t count = 0;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t end = std::min(bytes.size(), at + 255);
        unsigned char run = 0;
        for (; at < end; ++at) run = static_cast<unsigned char>(run + (bytes[at] == '\n'));
        count += run;
    }
    return count;
}

template <class T> std::optional<T> ItemReader::fail(ItemError e)
{
    error_ = e;
    return std::nullopt;
}

bool ItemReader::startItem()
{
    error_ = ItemError::None;
    pos_ = skipBlanks(bytes_.data(), pos_, bytes_.size());
    itemStart_ = pos_;
    if (pos_ >= bytes_.size()) {
        error_ = ItemError::PastEnd;
        return false;
    }
    return true;
}

// After an item: blanks, then one comma or one line end, belong to it.
void ItemReader::endItem()
{
    const std::size_t size = bytes_.size();
    const char* data = bytes_.data();
    pos_ = skipBlanks(data, pos_, size);
    if (pos_ >= size) return;
    if (data[pos_] == ',' || data[pos_] == '\n') {
        ++pos_;
    } else if (data[pos_] == '\r') {
        ++pos_;
        if (pos_ < size && data[pos_] == '\n') ++pos_;
    }
}

std::size_t ItemReader::fieldEnd(std::size_t from) const
{
    const char* data = bytes_.data();
    const std::size_t size = bytes_.size();
    while (from < size && data[from] != ',' && !isLineEnd(data[from])) ++from;
    return from;
}

// At an opening quote: the text up to the closing quote; whatever follows it up to the
// next comma or line end is dropped. Without a closing quote the text runs to the end.
std::string_view ItemReader::quotedText()
{
    const std::size_t open = pos_ + 1;
    const std::size_t close = bytes_.find('"', open);
    const std::string_view all(bytes_);
    if (close == std::string::npos) {
        pos_ = bytes_.size();
        error_ = ItemError::PastEnd;
        return all.substr(open);
    }
    pos_ = fieldEnd(close + 1);
    endItem();
    return all.substr(open, close - open);
}

std::string_view ItemReader::unquotedText()
{
    const std::size_t start = pos_;
    pos_ = fieldEnd(pos_);
    const std::string_view text = std::string_view(bytes_).substr(start, pos_ - start);
    endItem();
    return text;
}

std::string_view ItemReader::numberToken()
{
    const char* data = bytes_.data();
    const std::size_t size = bytes_.size();
    const std::size_t start = pos_;
    while (pos_ < size && !endsNumber(data[pos_])) ++pos_;
    const std::string_view token(data + start, pos_ - start);
    endItem();
    return token;
}

std::optional<std::string> ItemReader::readText()
{
    if (!startItem()) return std::nullopt;
    const std::string_view raw = bytes_[pos_] == '"' ? quotedText() : unquotedText();
    if (error_ != ItemError::None) return std::nullopt;
    return cp1252ToUtf8(raw);
}

bool ItemReader::numberItem(std::string_view& token)
{
    if (!startItem()) return false;
    token = bytes_[pos_] == '"' ? quotedText() : numberToken();
    return error_ == ItemError::None;
}

std::optional<double> ItemReader::readNumber()
{
    std::string_view token;
    if (!numberItem(token)) return std::nullopt;
    if (token.empty()) return 0.0; // an empty item reads as 0
    if (const auto plain = plainDecimal(token)) return plain;
    const std::optional<double> v = parseLeadingNumber(token);
    if (!v) return fail<double>(ItemError::Overflow);
    return v;
}

std::optional<int> ItemReader::readWhole(double lo, double hi)
{
    std::string_view token;
    if (!numberItem(token)) return std::nullopt;
    if (token.empty()) return 0; // an empty item reads as 0
    // Most whole numbers in the files are plain digits; they need no floating-point parse.
    long long plain = 0;
    const auto [ptr, ec] = std::from_chars(token.data(), token.data() + token.size(), plain);
    if (ec == std::errc() && ptr == token.data() + token.size()) {
        if (static_cast<double>(plain) < lo || static_cast<double>(plain) > hi) return fail<int>(ItemError::Overflow);
        return static_cast<int>(plain);
    }
    const std::optional<double> v = parseLeadingNumber(token);
    if (!v) return fail<int>(ItemError::Overflow);
    const double rounded = std::nearbyint(*v);
    if (!(rounded >= lo && rounded <= hi)) return fail<int>(ItemError::Overflow);
    return static_cast<int>(rounded);
}

std::optional<int> ItemReader::readInt16() { return readWhole(-32768.0, 32767.0); }
std::optional<int> ItemReader::readInt32() { return readWhole(-2147483648.0, 2147483647.0); }
std::optional<double> ItemReader::readDouble() { return readNumber(); }

std::optional<float> ItemReader::readSingle()
{
    const std::optional<double> v = readNumber();
    if (!v) return std::nullopt;
    if (std::fabs(*v) > FLT_MAX) return fail<float>(ItemError::Overflow);
    return static_cast<float>(*v);
}

std::optional<Item> ItemReader::readUntyped()
{
    if (!startItem()) return std::nullopt;
    Item item;
    if (bytes_[pos_] == '"') {
        const std::string_view text = quotedText();
        if (error_ != ItemError::None) return std::nullopt;
        item.text = cp1252ToUtf8(text);
        return item;
    }
    std::size_t end = pos_;
    while (end < bytes_.size() && !endsNumber(bytes_[end])) ++end;
    const std::string_view token(bytes_.data() + pos_, end - pos_);
    if (formsNumber(token)) {
        const std::optional<double> v = valueOf(token);
        item.text = std::string(token);
        pos_ = end;
        endItem();
        if (!v) return fail<Item>(ItemError::Overflow);
        item.isNumber = true;
        item.number = *v;
        return item;
    }
    item.text = cp1252ToUtf8(unquotedText());
    return item;
}

std::optional<std::string> readFileBytes(const std::filesystem::path& path, std::string* error, std::size_t limit)
{
    auto failWith = [&](const std::string& why) -> std::optional<std::string> {
        if (error) *error = why;
        return std::nullopt;
    };
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return failWith("not a file: " + path.string());
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) return failWith("cannot read " + path.string());
    if (size > limit) return failWith("file too large: " + path.string());
    std::ifstream in(path, std::ios::binary);
    if (!in) return failWith("cannot open " + path.string());
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    if (in.gcount() != static_cast<std::streamsize>(size)) return failWith("cannot read " + path.string());
    return bytes;
}

} // namespace tvo
