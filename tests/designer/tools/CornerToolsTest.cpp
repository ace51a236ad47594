/*
 * Checks how corner flags are placed, moved and deleted, and how a corner travels to and from the
 * text fields of its form. The form is four strings, the name and three numbers, and each number
 * passes through cornerFormNumber. A field that cannot be converted is reported by its index, and
 * the corner then stays as it was.
 */
#include "designer/tools/CornerTools.h"

#include <gtest/gtest.h>

namespace tvo {
namespace {

TEST(CornerTools, TheFlagStandsOnItsFootAndMovesWholeAndDeletionKeepsACurrentCorner)
{
    TrackModel model;
    EXPECT_EQ(AddCornerAt(model, {40, 80}), 0);
    const Corner& c = model.Corners[0];
    // The flag's other points are fixed offsets from its foot at (40, 80): (+20, -250) and (+180,
    // -90).
    EXPECT_EQ(c.Vtx[1], (PointF{60, -170}));
    EXPECT_EQ(c.Vtx[2], (PointF{220, -10}));
    TranslateCornerBy(model.Corners[0], 3, 2);
    EXPECT_EQ(c.Vtx[0], (PointF{43, 82}));
    EXPECT_EQ(c.Vtx[1], (PointF{63, -168}));
    EXPECT_EQ(c.Vtx[2], (PointF{223, -8}));

    struct Case {
        int corners, deleted, current;
        std::vector<std::string> left;
    };
    // The result is the corner to select next: the one that moved into the gap, the new last one
    // if the last was deleted, or -1 if none is left. An index outside the list, such as 2 of 2,
    // deletes nothing and gives -1.
    const Case cases[] = {
        {4, 1, 1, {"c0", "c2", "c3"}}, {1, 0, -1, {}}, {4, 3, 2, {"c0", "c1", "c2"}},
        {2, -1, -1, {"c0", "c1"}}, {2, 2, -1, {"c0", "c1"}},
    };
    for (const Case& k : cases) {
        TrackModel track;
        for (int i = 0; i < k.corners; ++i)
            track.Corners.push_back({"c" + std::to_string(i)});
        EXPECT_EQ(DeleteCornerAt(track, k.deleted), k.current) << k.deleted << " of " << k.corners;
        std::vector<std::string> names;
        for (const Corner& corner : track.Corners)
            names.push_back(corner.Name);
        EXPECT_EQ(names, k.left);
    }
}

TEST(CornerTools, FormNumbersConvertAsTheSystemDoesOrAreRefused)
{
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // Halves round to the even number, and the range is tested after rounding: 32767.4 becomes
    // 32767, while 32767.5 would become 32768 and is refused. Outer blanks are accepted, inner
    // ones and exponents are not.
    const Case cases[] = {
        {"3", 3}, {"2.5", 2}, {"3.5", 4}, {"-2.5", -2}, {" 7 ", 7}, {"-4", -4}, {"+6", 6}, {"0.4", 0}, {".6", 1},
        {"32767", 32767}, {"-32768", -32768}, {"32767.4", 32767},
        {"", std::nullopt}, {"  ", std::nullopt}, {"abc", std::nullopt}, {"40000", std::nullopt}, {"32767.5", std::nullopt},
        {"1e3", std::nullopt}, {"1.2.3", std::nullopt}, {"-", std::nullopt}, {".", std::nullopt}, {"- 4", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cornerFormNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(CornerTools, TheFormCarriesTheCornerBothWaysAndARefusalChangesNothing)
{
    Corner corner;
    EXPECT_EQ(cornerFormOf(corner), (CornerForm{"", "0", "0", "0"}));
    EXPECT_EQ(fillCornerFrom(corner, {"Gull Kink", "3", "12", "9"}), std::nullopt);
    EXPECT_EQ(corner.Name, "Gull Kink");
    EXPECT_EQ(cornerFormOf(corner), (CornerForm{"Gull Kink", "3", "12", "9"}));
    corner.Stops = -2;
    EXPECT_EQ(cornerFormOf(corner)[1], "-2");

    const Corner before = corner;
    // Field 2 is the first that fails, so its index comes back although field 3 is empty too. The
    // valid name and field 1 must not have been stored by then.
    EXPECT_EQ(fillCornerFrom(corner, {"Other", "1", "x", ""}), 2);
    EXPECT_EQ(corner, before);
    EXPECT_EQ(cornerNumberRefusal(1), "Required Stops must be a whole number from -32768 to 32767.");
}

} // namespace
} // namespace tvo
