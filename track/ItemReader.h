#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tvo {

// Why the last read gave nothing.
enum class ItemError {
    None,
    PastEnd,      // no item left: reading past the end of the file
    Overflow,     // a number too large for the type asked for
    NotANumber,   // an untyped item that is text where a number is needed
};

// One item as an untyped read sees it: a number when its text forms one, else text.
struct Item {
    bool isNumber = false;
    double number = 0.0;
    std::string text;   // UTF-8; for a number its text as written
};

// Reads the system's text files (tracks, race classes, games, teams) item by item:
// leading blanks are skipped; a double-quoted text runs to its closing quote; any other text
// to the next comma or line end; a number to the next blank, comma or line end. The comma or
// line end after an item belongs to it. CR LF and LF both end a line. Texts come back as UTF-8.
// A failed read returns nothing, consumes the item, and tells why in lastError().
class ItemReader {
public:
    explicit ItemReader(std::string cp1252Bytes);

    // True when only blanks and line ends are left; constant time, so a loop over a file
    // of empty lines stays linear.
    bool atEnd() const { return pos_ >= contentEnd_; }
    std::optional<std::string> readText();
    // Whole numbers: the value rounded half to even; text that is no number gives 0.
    std::optional<int> readInt16();
    std::optional<int> readInt32();
    std::optional<float> readSingle();
    std::optional<double> readDouble();
    std::optional<Item> readUntyped();

    ItemError lastError() const { return error_; }
    // 1-based line on which the last item began.
    int line() const;
    // Bytes not yet read; lets a reader bound a count before it allocates.
    std::size_t remainingBytes() const { return bytes_.size() - pos_; }

private:
    bool startItem();
    std::string_view quotedText();
    std::string_view unquotedText();
    std::string_view numberToken();
    // Position of the first comma or line end at or after `from`, or the end.
    std::size_t fieldEnd(std::size_t from) const;
    void endItem();
    bool numberItem(std::string_view& token);
    std::optional<double> readNumber();
    std::optional<int> readWhole(double lo, double hi);
    template <class T> std::optional<T> fail(ItemError e);

    std::string bytes_;
    std::size_t contentEnd_ = 0; // just past the last byte that is no blank or line end
    std::size_t pos_ = 0;
    std::size_t itemStart_ = 0;
    ItemError error_ = ItemError::None;
};

// Whether `text` as a whole has the form of a number, as an untyped read takes it.
bool formsNumber(std::string_view text);
// Whether `text` as a whole forms a number (sign, digits, point, exponent), and its value.
std::optional<double> parseWholeNumber(std::string_view text);
// The value of the longest number at the start of `text`, 0 when there is none;
// nothing when the number is too large for a double.
std::optional<double> parseLeadingNumber(std::string_view text);

// How many line feeds `bytes` holds; quick over a whole file of short lines.
std::size_t countLineFeeds(std::string_view bytes);

// The bytes of a file, or nothing (with the reason in `error`) when it cannot be read
// or is larger than `limit` bytes.
std::optional<std::string> readFileBytes(const std::filesystem::path& path, std::string* error = nullptr,
                                         std::size_t limit = 64u << 20);

} // namespace tvo
