#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace tvo {

// Collects the bytes of a text file: CP1252, CR LF after every line. Texts are given in
// UTF-8 and repaired so that the item reader gets them back as one item each.
class TextFileWriter {
public:
    // Writes `bytes` as they stand (labels, comments and number lines) and a line end.
    void writeLine(std::string_view bytes);
    void writeQuotedLine(std::string_view utf8) { writeLine(quotedItem(utf8)); }
    void writeTextLine(std::string_view utf8) { writeLine(unquotedItem(utf8)); }

    const std::string& bytes() const { return bytes_; }
    std::string takeBytes() { return std::move(bytes_); }
    void reserve(std::size_t size) { bytes_.reserve(size); }

    // A text between double quotes: a '"' inside becomes '\'' and CR and LF are dropped.
    static std::string quotedItem(std::string_view utf8);
    // A text without quotes: commas, CR, LF and leading blanks are dropped and a leading '"'
    // becomes '\''.
    static std::string unquotedItem(std::string_view utf8);

private:
    std::string bytes_;
};

} // namespace tvo
