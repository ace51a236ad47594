/*
 * Builds the status bar's texts from the model and the editing state and writes nothing to the bar
 * itself. Numbers are first formatted with a '.' whatever the locale, then withSeparator puts in
 * the user's character. Space texts come as pairs of panel key and text, so the caller can update
 * just the panels listed.
 */
#include "designer/editor/StatusTexts.h"

#include "track/NumberFormat.h"

#include <charconv>

namespace tvo {

namespace {

std::string withSeparator(std::string text, char decimalSeparator)
{
    for (char& c : text)
        if (c == '.')
            c = decimalSeparator;
    return text;
}

// "####0.00": at least one whole digit and exactly two decimals.
std::string twoDecimals(float value, char decimalSeparator)
{
    char buffer[64];
    // The largest single has 39 whole digits, so with sign, point and two decimals it fits the 64
    // characters, and the conversion's error code need not be read.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value), std::chars_format::fixed, 2).ptr;
    return withSeparator(std::string(buffer, end), decimalSeparator);
}

} // namespace

std::string shownNumber(double value, char decimalSeparator) { return withSeparator(formatReal(value), decimalSeparator); }

std::string laneStatusText(const TrackModel& model, int lane)
{
    const Lane* record = model.laneAt(lane);
    // A lane that does not exist still gives a text, such as "Lane 7, " with nothing after the
    // comma.
    return "Lane " + std::to_string(lane) + ", " + (record ? record->Name : std::string());
}

std::vector<std::pair<std::string, std::string>> spaceStatusTexts(const TrackModel& model, const EditorState& state,
                                                                  char decimalSeparator)
{
    const PointF centre = state.CurrSpacePts[0];
    std::vector<std::pair<std::string, std::string>> texts = {
        {"CurrSpace", "Space " + std::to_string(state.CurrSpace + 1)},
        {"SpaceX", "X:" + twoDecimals(centre.X, decimalSeparator)},
        {"SpaceY", "Y:" + twoDecimals(centre.Y, decimalSeparator)},
        {"CurrRot", "Ang:" + std::to_string(state.CurrRot) + "\u00b0"},
        {"CurrScl", "Length:" + shownNumber(state.CurrScale, decimalSeparator)},
    };
    if (const Space* space = model.spaceAt(state.CurrLane, state.CurrSpace)) {
        texts.emplace_back("Segment", "Segment:" + std::to_string(space->Segment));
        // Odd segments are corners and even ones are not: segment 1 is corner 1, segment 3 is 3 /
        // 2 + 1 = 2, and segment 4 shows N/A.
        texts.emplace_back("Corner", space->Segment % 2 == 0 ? std::string("Corner: N/A")
                                                             : "Corner:" + std::to_string(space->Segment / 2 + 1));
    }
    return texts;
}

} // namespace tvo
