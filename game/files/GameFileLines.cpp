/*
 * Walks over a game file's bytes with a single position and hands out one line per read. The typed
 * reads all go through next(), so a line that fails to convert is still used up and later reads
 * stay in step. The bytes are only viewed, not owned, and must outlive the reader.
 */
#include "game/files/GameFileLines.h"

#include "platform/Cp1252.h"
#include "track/ItemReader.h"

#include <cfloat>
#include <cmath>

namespace tvo {

std::optional<std::string_view> GameFileLines::next()
{
    if (atEnd()) return std::nullopt;
    std::size_t end = bytes_.find('\n', pos_);
    if (end == std::string_view::npos) end = bytes_.size();
    std::string_view line = bytes_.substr(pos_, end - pos_);
    // When the last line has no line feed this lands one past the size, which atEnd() also takes
    // for the end.
    pos_ = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

std::size_t GameFileLines::linesLeft() const
{
    if (atEnd()) return 0;
    const std::string_view rest = bytes_.substr(pos_);
    // The rest is not empty here, so back() is valid. An unfinished last line adds one to the
    // count.
    return countLineFeeds(rest) + (rest.back() != '\n' ? 1 : 0);
}

std::optional<std::string> GameFileLines::text()
{
    const std::optional<std::string_view> line = next();
    if (!line) return std::nullopt;
    return cp1252ToUtf8(*line);
}

std::optional<double> GameFileLines::number(std::string_view line)
{
    std::size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    std::size_t end = i;
    while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != ',') ++end;
    return parseLeadingNumber(line.substr(i, end - i));
}

std::optional<int> GameFileLines::whole(double lo, double hi)
{
    const std::optional<std::string_view> line = next();
    if (!line) return std::nullopt;
    const std::optional<double> v = number(*line);
    if (!v) return std::nullopt;
    const double rounded = std::nearbyint(*v);
    if (!(rounded >= lo && rounded <= hi)) return std::nullopt;
    return static_cast<int>(rounded);
}

std::optional<int> GameFileLines::int16() { return whole(-32768.0, 32767.0); }
std::optional<int> GameFileLines::int32() { return whole(-2147483648.0, 2147483647.0); }

std::optional<double> GameFileLines::real()
{
    const std::optional<std::string_view> line = next();
    if (!line) return std::nullopt;
    return number(*line);
}

std::optional<float> GameFileLines::single()
{
    const std::optional<double> v = real();
    // Tested before the cast, because converting a double outside the range of float is undefined.
    if (!v || std::fabs(*v) > FLT_MAX) return std::nullopt;
    return static_cast<float>(*v);
}

} // namespace tvo
