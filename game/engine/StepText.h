#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tvo {

// Reading and writing step texts such as "ROLL GEAR WAIT", "DRVR 12" or "MOVE 41   42".
// Texts come from files and mail too, so every reader copes with short or odd texts.
namespace step {

// Characters 1 to 4, or the whole text when shorter.
std::string_view verb(std::string_view text);
// Characters 6 to 9 ("GEAR" of "ROLL GEAR WAIT"), or what there is of them.
std::string_view operand(std::string_view text);
// The last four characters.
std::string_view tail4(std::string_view text);
bool endsWithWait(std::string_view text);
bool endsWithAuto(std::string_view text);

// The number in the last two characters ("DRVR 4", "ROLL GEAR 12"), none when they hold no
// digits.
std::optional<int> lastNumber(std::string_view text);
// The blank-separated whole numbers after the verb ("STAT 3 21", "POSN 3 0 1 2"); reading
// stops at the first item that is not a number.
std::vector<int> numbersAfterVerb(std::string_view text);

// "POSN 3 0 1 2".
std::string positionsText(const std::vector<int>& positions);
// "MOVE 41   42": each code with its sign place, three blanks between codes; "MOVE" alone
// for no space. moves[0] is the start space and is not listed.
std::string moveText(const std::vector<int>& moves);

} // namespace step
} // namespace tvo
