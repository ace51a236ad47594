/*
 * Picks the game file out of the program's first argument, cutting the outer quotes before the
 * ending is tested.
 */
#include "game/shell/CommandLine.h"

namespace tvo {

std::optional<std::string> commandLineGameFile(std::string_view argument)
{
    if (!argument.empty() && argument.front() == '"')
        argument = argument.size() >= 2 ? argument.substr(1, argument.size() - 2) : std::string_view{};
    if (!argument.ends_with(".tvo"))
        return std::nullopt;
    return std::string(argument);
}

} // namespace tvo
