#pragma once

#include <string_view>

namespace tvo {

// The number at the start of a text, read with a decimal point: blanks are skipped, reading
// stops at the first character that cannot continue the number, and a text without a
// leading number gives 0 ("12.5abc" is 12.5, "abc" is 0).
double leadingNumber(std::string_view text);

} // namespace tvo
