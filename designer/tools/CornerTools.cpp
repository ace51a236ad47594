/*
 * Adds, moves, deletes and edits a track's corners. A corner's first vertex is the foot of its
 * flag; the other flag points are derived from it, so each change of the foot is followed by
 * recalculating them. The properties dialog works on texts: the form is filled from a corner, and
 * its number boxes are all parsed before any field is written back.
 */
#include "designer/tools/CornerTools.h"

#include "track/SpaceVertices.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace tvo {

namespace {

constexpr std::array<const char*, 4> CornerFieldNames = {"Corner Name", "Required Stops", "Longest Path", "Shortest Path"};

std::string trimmed(const std::string& text)
{
    // Only blanks are removed; a tab stays and makes the number invalid.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Digits with at most one decimal point among or after them, and at least one digit.
bool isPlainNumber(std::string_view text)
{
    int digits = 0;
    int points = 0;
    for (const char c : text) {
        if (c >= '0' && c <= '9')
            ++digits;
        else if (c == '.')
            ++points;
        else
            return false;
    }
    return digits > 0 && points <= 1;
}

} // namespace

int AddCornerAt(TrackModel& model, PointF foot)
{
    Corner corner;
    corner.Vtx[0] = foot;
    calcCornerFlagPoints(corner);
    model.Corners.push_back(corner);
    return static_cast<int>(model.Corners.size()) - 1;
}

void TranslateCornerBy(Corner& corner, float dx, float dy)
{
    corner.Vtx[0].X += dx;
    corner.Vtx[0].Y += dy;
    calcCornerFlagPoints(corner);
}

int DeleteCornerAt(TrackModel& model, int corner)
{
    auto& corners = model.Corners;
    if (corner < 0 || corner >= static_cast<int>(corners.size()))
        return -1;
    corners.erase(corners.begin() + corner);
    // With three corners, deleting index 2 gives 1 and deleting index 0 gives 0; deleting the only
    // corner gives -1.
    return std::min(corner, static_cast<int>(corners.size()) - 1);
}

CornerForm cornerFormOf(const Corner& corner)
{
    return {corner.Name, std::to_string(corner.Stops), std::to_string(corner.Long), std::to_string(corner.Short)};
}

std::optional<int> cornerFormNumber(const std::string& text)
{
    std::string number = trimmed(text);
    bool negative = false;
    if (!number.empty() && (number[0] == '-' || number[0] == '+')) {
        negative = number[0] == '-';
        // One sign is taken off here, so "--5" and "- 5" are refused by the digit check below.
        number.erase(0, 1);
    }
    if (!isPlainNumber(number))
        return std::nullopt;
    double value = 0.0;
    std::from_chars(number.data(), number.data() + number.size(), value);
    // Rounding comes before the range check: 2.5 becomes 2, 3.5 becomes 4, -32768.5 is accepted as
    // -32768 and 32767.5 is refused.
    const double rounded = std::nearbyint(negative ? -value : value);
    if (rounded < std::numeric_limits<std::int16_t>::min() || rounded > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<int>(rounded);
}

std::optional<int> fillCornerFrom(Corner& corner, const CornerForm& form)
{
    // Numbers are collected here first, so a refused box leaves the corner untouched. Box 0 is the
    // name, hence the shift by one.
    std::array<int, 3> numbers{};
    for (std::size_t box = 1; box < form.size(); ++box) {
        const auto number = cornerFormNumber(form[box]);
        if (!number)
            return static_cast<int>(box);
        numbers[box - 1] = *number;
    }
    corner.Name = form[0];
    corner.Stops = numbers[0];
    corner.Long = numbers[1];
    corner.Short = numbers[2];
    return std::nullopt;
}

std::string cornerNumberRefusal(int box)
{
    return std::string(CornerFieldNames.at(static_cast<std::size_t>(box))) + " must be a whole number from -32768 to 32767.";
}

} // namespace tvo
