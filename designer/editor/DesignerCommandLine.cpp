/*
 * Sorts the designer's command line into a track to open, a default start or nothing, removing
 * quotes before testing the ending.
 */
#include "designer/editor/DesignerCommandLine.h"

namespace tvo {

DesignerCommandLine parseDesignerCommandLine(std::string_view text)
{
    if (text.empty())
        return {std::nullopt, true};
    // A lone quote becomes empty text and is then ignored, without setting setInitDir.
    if (text.front() == '"')
        text = text.size() >= 2 ? text.substr(1, text.size() - 2) : std::string_view();
    if (!text.ends_with(".trk"))
        return {};
    return {std::string(text), false};
}

} // namespace tvo
