#include "track/TextFileWriter.h"

#include "platform/Cp1252.h"

namespace tvo {

void TextFileWriter::writeLine(std::string_view bytes)
{
    bytes_ += bytes;
    bytes_ += "\r\n";
}

std::string TextFileWriter::quotedItem(std::string_view utf8)
{
    std::string text;
    for (char c : utf8) {
        if (c == '\r' || c == '\n') continue;
        text += c == '"' ? '\'' : c;
    }
    return "\"" + utf8ToCp1252(text) + "\"";
}

std::string TextFileWriter::unquotedItem(std::string_view utf8)
{
    std::string text;
    for (char c : utf8) {
        if (c == '\r' || c == '\n' || c == ',') continue;
        // The reader skips the blanks before an item: they could not be read back.
        if (text.empty() && (c == ' ' || c == '\t')) continue;
        text += c;
    }
    if (!text.empty() && text[0] == '"') text[0] = '\'';
    return utf8ToCp1252(text);
}

} // namespace tvo
