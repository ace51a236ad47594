/*
 * Splits a dialog's filter string at its bars and pairs the parts up as description and pattern.
 */
#include "platform/FileDialogPort.h"

namespace tvo {

std::vector<std::pair<std::string, std::string>> parseFilterList(const std::string& list)
{
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    // The end position itself is allowed, so that "Text|" yields an empty second part and still
    // makes a pair.
    while (start <= list.size()) {
        const auto bar = list.find('|', start);
        const auto end = bar == std::string::npos ? list.size() : bar;
        parts.push_back(list.substr(start, end - start));
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
    std::vector<std::pair<std::string, std::string>> filters;
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2)
        filters.emplace_back(parts[i], parts[i + 1]);
    return filters;
}

} // namespace tvo
