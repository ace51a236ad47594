/*
 * Takes step texts apart and builds them. A step is a four-letter verb, a blank and then an
 * operand or numbers, and the parsers rely on these fixed columns. They return views into the text
 * passed in, so it must outlive the result; malformed input yields an empty or shortened result,
 * not an exception.
 */
#include "game/engine/StepText.h"

#include <algorithm>
#include <charconv>

namespace tvo::step {

std::string_view verb(std::string_view text) { return text.substr(0, 4); }

std::string_view operand(std::string_view text) { return text.size() > 5 ? text.substr(5, 4) : std::string_view{}; }

std::string_view tail4(std::string_view text) { return text.size() >= 4 ? text.substr(text.size() - 4) : text; }

bool endsWithWait(std::string_view text) { return text.ends_with("WAIT"); }

bool endsWithAuto(std::string_view text) { return text.ends_with("AUTO"); }

std::optional<int> lastNumber(std::string_view text)
{
    // Just the last two characters count: "DRVR 4" leaves " 4" and gives 4, "ROLL STRT 12" gives
    // 12, and the "IT" of a wait gives no number.
    std::string_view digits = text.size() >= 2 ? text.substr(text.size() - 2) : text;
    while (!digits.empty() && digits.front() == ' ')
        digits.remove_prefix(1);
    int value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec != std::errc{} || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

std::vector<int> numbersAfterVerb(std::string_view text)
{
    std::vector<int> numbers;
    std::string_view rest = text.size() > 4 ? text.substr(4) : std::string_view{};
    while (true) {
        while (!rest.empty() && rest.front() == ' ')
            rest.remove_prefix(1);
        if (rest.empty())
            break;
        int value = 0;
        const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        // Reading stops at the first token that is not wholly a number, keeping those before it:
        // "POSN 2 0 x 1" gives 2 and 0.
        if (ec != std::errc{} || (end != rest.data() + rest.size() && *end != ' '))
            break;
        numbers.push_back(value);
        rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
    }
    return numbers;
}

std::string positionsText(const std::vector<int>& positions)
{
    std::string text = "POSN";
    for (int car : positions)
        text += ' ' + std::to_string(car);
    return text;
}

std::string moveText(const std::vector<int>& moves)
{
    std::string text = "MOVE";
    // Element 0 is not written: {0, 12, -3} becomes "MOVE 12  -3".
    for (std::size_t k = 1; k < moves.size(); ++k) {
        // Each code is written with its sign place; two more blanks part the codes.
        if (k > 1)
            text += "  ";
        text += moves[k] >= 0 ? " " + std::to_string(moves[k]) : std::to_string(moves[k]);
    }
    return text;
}

} // namespace tvo::step
