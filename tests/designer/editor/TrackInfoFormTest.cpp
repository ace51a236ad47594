/*
 * Checks the conversion between a track and the texts of the Track Info dialog. trackInfoForm
 * turns the model into labels and edit texts, the range functions build the weather labels, and
 * acceptedHeader turns an edited form back into a header. These are plain function calls on
 * values, so no editor or window is needed.
 */
#include "designer/editor/TrackInfoForm.h"

#include <gtest/gtest.h>

namespace tvo {
namespace {

TrackModel trackWithLanes(const std::vector<std::pair<std::string, int>>& lanes)
{
    TrackModel track;
    // The parentheses make the number a count of default spaces.
    for (const auto& [name, spaces] : lanes) track.Lanes.push_back({name, std::vector<Space>(spaces)});
    return track;
}

TEST(TrackInfoForm, LaneRowsFollowTheLaneNames)
{
    struct Case {
        std::vector<std::pair<std::string, int>> lanes;
        std::array<std::string, 6> rows;
        std::array<bool, 4> shown;
    };
    // The first row is the number of lanes less two, so five lanes give 3 and three lanes give 1;
    // as many row flags are true. The second row counts the spaces of the last lane named Pit, 3
    // rather than 6 in the last case. The remaining rows have fixed places by lane name and stay
    // blank for absent lanes.
    const Case cases[] = {
        {{{"Right", 30}, {"Middle", 31}, {"Left", 32}, {"Pit", 8}, {"Garages", 4}},
         {"3", "8", "30", "31", "32", ""}, {true, true, true, false}},
        {{{"Left", 40}, {"Mid-Left", 41}, {"Mid-Right", 42}, {"Right", 43}, {"Pit", 9}, {"Garages", 5}},
         {"4", "9", "43", "42", "41", "40"}, {true, true, true, true}},
        {{{"Right", 2}, {"Left", 3}, {"Pit", 1}}, {"1", "1", "2", "", "3", ""}, {true, false, false, false}},
        {{{"Pit", 6}, {"Right", 2}, {"Pit", 3}, {"Garages", 1}}, {"2", "3", "2", "", "", ""}, {true, true, false, false}},
    };
    for (const auto& c : cases) {
        const TrackInfoForm form = trackInfoForm(trackWithLanes(c.lanes));
        // The lane count identifies the failing case, as no two cases have the same number.
        EXPECT_EQ(form.LaneInfoLbl, c.rows) << c.lanes.size();
        EXPECT_EQ(form.laneRowShown, c.shown) << c.lanes.size();
    }
}

TEST(TrackInfoForm, CountsCornersAndStopsAndCopiesTheHeader)
{
    TrackModel track = trackWithLanes({{"Right", 1}, {"Pit", 1}, {"Garages", 1}});
    EXPECT_EQ(trackInfoForm(track).NumCornersLbl, "0");
    EXPECT_EQ(trackInfoForm(track).TotalStopsLbl, "0");
    // The second value is the number of stops, so the total is 2 + 3 = 5.
    track.Corners = {Corner{"A", 2}, Corner{"B", 3}};
    track.Header.TrackName = "Kestrel Bay";
    track.Header.Author = "J. Doe";
    const TrackInfoForm form = trackInfoForm(track);
    EXPECT_EQ(form.NumCornersLbl, "2");
    EXPECT_EQ(form.TotalStopsLbl, "5");
    EXPECT_EQ(form.TrackInfoTxt, (std::array<std::string, 5>{"Kestrel Bay", "1.0", "J. Doe", "", ""}));
    EXPECT_EQ(form.TrackInfo, (std::array<std::string, 3>{"N/A", "N/A", "N/A"}));
    EXPECT_EQ(form.WeatherTxt, (std::array<std::string, 2>{"7", "12"}));
}

TEST(TrackInfoForm, WeatherLabelsTakeTheLeadingNumberPlusOne)
{
    // Text without a leading number counts as 0 and gives 1, and anything after the number is
    // dropped: "7.5x" gives 8.5. Negative numbers are accepted.
    const std::pair<std::string, std::string> cases[] = {
        {"9", "10"}, {"", "1"}, {"abc", "1"}, {"7.5x", "8.5"}, {"15", "16"}, {"-3", "-2"},
    };
    for (const auto& [text, next] : cases) {
        EXPECT_EQ(changeableRangeLabel(text), next + " - ") << text;
        EXPECT_EQ(sunnyRangeLabel(text), next + " - 20") << text;
    }
}

TEST(TrackInfoForm, AcceptedHeaderKeepsOnlyWhatTheFileCarries)
{
    TrackHeader old;
    old.BuildDate = "2024-01-02";
    TrackInfoForm form = trackInfoForm(TrackModel{});
    // Double quotes become single ones and line breaks vanish. The version and the weather limits
    // lose their commas too, so "2,1" becomes "21". The UTF-8 bytes of the author pass unchanged.
    form.TrackInfoTxt = {"The \"Bay\"\r\n", "2,1", "Zo\xc3\xab", "line1\nline2", "\"Coast"};
    form.WeatherTxt = {"\"6", "1,3"};
    const TrackHeader h = acceptedHeader(form, old);
    EXPECT_EQ(h.TrackName, "The 'Bay'");
    EXPECT_EQ(h.Version, "21");
    EXPECT_EQ(h.Author, "Zo\xc3\xab");
    EXPECT_EQ(h.Description, "line1line2");
    EXPECT_EQ(h.TrackLocation, "'Coast");
    EXPECT_EQ(h.RainyMax, "'6");
    EXPECT_EQ(h.ChangeableMax, "13");
    // The build date is carried over from the old header.
    EXPECT_EQ(h.BuildDate, "2024-01-02");
}

} // namespace
} // namespace tvo
