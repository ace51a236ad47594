/*
 * Reads a number from the start of free text in two passes: numberPart gathers the characters that
 * can form one, then leadingNumber trims them to what from_chars accepts and converts. Text that
 * yields no number ends as 0.
 */
#include "designer/editor/LeadingNumber.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

namespace tvo {

namespace {

bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Collects the characters of the leading number, blanks left out.
std::string numberPart(std::string_view text)
{
    std::string number;
    bool point = false, exponent = false;
    for (const char c : text) {
        // Blanks inside the number are dropped too, so "1 234.5" reads as 1234.5.
        if (c == ' ' || c == '\t')
            continue;
        const char last = number.empty() ? '\0' : number.back();
        // A sign counts only in front or right after the exponent mark, so "3-4" stops at 3.
        const bool sign = (c == '+' || c == '-') && (number.empty() || last == 'E');
        if (isDigit(c) || sign)
            number += c;
        else if (c == '.' && !point && !exponent) {
            point = true;
            number += c;
        } else if ((c == 'e' || c == 'E') && !exponent && !number.empty() && isDigit(number.back())) {
            exponent = true;
            number += 'E';
        } else {
            break;
        }
    }
    return number;
}

} // namespace

double leadingNumber(std::string_view text)
{
    std::string number = numberPart(text);
    // from_chars does not accept a leading plus.
    if (!number.empty() && number.front() == '+')
        number.erase(0, 1);
    // A trailing exponent mark or sign without digits adds nothing.
    while (!number.empty() && !isDigit(number.back()) && number.back() != '.')
        number.pop_back();
    double value = 0;
    // On failure value keeps its 0, so "." and an out-of-range "1e999" both give 0.
    std::from_chars(number.data(), number.data() + number.size(), value);
    return std::isfinite(value) ? value : 0;
}

} // namespace tvo
