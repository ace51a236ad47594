#pragma once

#include <string>
#include <string_view>

namespace tvo::gamelog {

// The row's text with its indent of leading blanks removed.
inline std::string_view trimmedLeft(std::string_view text)
{
    const std::size_t start = text.find_first_not_of(' ');
    return start == std::string_view::npos ? std::string_view{} : text.substr(start);
}

// A round header: "Round 0 (Pre-Race)" or "Round " and the round number.
inline bool isRoundHeader(std::string_view text) { return text.starts_with("Round"); }

inline std::string roundHeaderText(int round) { return "Round " + std::to_string(round); }

inline constexpr std::string_view PreRaceHeader = "Round 0 (Pre-Race)";

} // namespace tvo::gamelog
