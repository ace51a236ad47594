/*
 * Splits a command line in one pass, carrying the open quote and whether a word has begun from
 * character to character.
 */
#include "platform/ProcessRunner.h"

namespace tvo {

std::vector<std::string> splitCommandLine(const std::string& command)
{
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    char quote = 0;
    for (std::size_t i = 0; i < command.size(); ++i) {
        const char c = command[i];
        // Inside quotes a backslash is an ordinary character; an unclosed quote runs to the end of
        // the command.
        if (quote) {
            if (c == quote)
                quote = 0;
            else
                word += c;
        } else if (c == '\'' || c == '"') {
            quote = c;
            // Set even without characters, so a pair of empty quotes yields an empty word.
            inWord = true;
        } else if (c == '\\' && i + 1 < command.size()) {
            word += command[++i];
            inWord = true;
        } else if (c == ' ' || c == '\t') {
            if (inWord)
                words.push_back(std::move(word));
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words.push_back(std::move(word));
    return words;
}

} // namespace tvo
