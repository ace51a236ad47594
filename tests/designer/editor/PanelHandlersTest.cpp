/*
 * Drives the handlers behind the panel's combos and text box and checks what they write to the
 * current space, the start positions and the polygons. The fixture selects lane 2, space 3 of a
 * built track, and a handler acts on whatever space the state names at the time of the call. A
 * test that changes the selection therefore loads the new space first, except where the selected
 * space has no record.
 */
#include "EditorFixture.h"

#include "designer/editor/LeadingNumber.h"
#include "designer/editor/PanelItems.h"
#include "support/TrackBuilder.h"

#include <gtest/gtest.h>

namespace tvo {
namespace {

using test::EditorFixture;

TEST(LeadingNumber, ReadsTheNumberAtTheStartWithADecimalPoint)
{
    struct Case {
        const char* text;
        double value;
    };
    // Blanks are skipped even between digits, so "1 2" reads as 12. Reading stops at the first
    // character that can't continue the number: the comma in "3,5", the second point in "2.5.1",
    // or an "e" with no digits after it, which leaves 1.
    const Case cases[] = {
        {"12.5abc", 12.5}, {"abc", 0}, {" - 0.5", -0.5}, {"1 2", 12}, {"3,5", 3}, {"1e2x", 100},
        {"1e", 1}, {"-", 0}, {".25", 0.25}, {"7.", 7}, {"+4", 4}, {"2.5.1", 2.5},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.value) << c.text;
}

struct PanelHandlers : EditorFixture {
    void SetUp() override
    {
        editor.startUp(DesignerSettings());
        test::TrackBuilder builder = test::TrackBuilder::threeLane(12);
        editor.model() = builder.build();
        // The model is assigned directly, so the flag and the selection are set by hand, and the
        // load comes last because it reads them.
        editor.state().trackExists = true;
        editor.state().CurrLane = 2;
        editor.state().CurrSpace = 3;
        editor.LoadCurrentSpace();
    }
    // Always lane 2, space 3, even after a test selects another space.
    const Space& current() { return *editor.model().spaceAt(2, 3); }
    int pitLane() { return editor.model().lastLaneNamed("Pit"); }
};

TEST_F(PanelHandlers, APitBoxOrGarageCodeTakenElsewhereIsRefusedAndTheSpaceBecomesRegular)
{
    const int taken = editor.model().spaceAt(pitLane(), 1)->Symbol;
    // The test only means something if a pit space already holds code 30.
    ASSERT_EQ(taken, 30);
    // The answer is scripted first, because the box opens during chooseSymbol.
    messages.expect("Space Type Already In Use", vbOK);
    editor.chooseSymbol(symbolItemOf(30));
    ASSERT_EQ(messages.calls().size(), 1u);
    EXPECT_EQ(messages.calls()[0].style, vbExclamation);
    EXPECT_NE(messages.calls()[0].prompt.find("can only be selected once and\r\nis already in use"), std::string::npos);
    EXPECT_EQ(current().Symbol, 0);
    EXPECT_EQ(ui.combos["SpacePropCombo"], 0);

    editor.state().CurrLane = pitLane();
    editor.state().CurrSpace = 1;
    // The pit space that holds code 30 is now current, so the search for other users of the code
    // must leave it out.
    editor.LoadCurrentSpace();
    editor.chooseSymbol(symbolItemOf(30)); // its own code: no question
    EXPECT_EQ(editor.model().spaceAt(pitLane(), 1)->Symbol, 30);
}

TEST_F(PanelHandlers, FinishCodesMayRepeat)
{
    editor.chooseSymbol(symbolItemOf(50));
    editor.state().CurrSpace = 4;
    editor.LoadCurrentSpace();
    editor.chooseSymbol(symbolItemOf(50));
    EXPECT_EQ(editor.model().spaceAt(2, 3)->Symbol, 50);
    EXPECT_EQ(editor.model().spaceAt(2, 4)->Symbol, 50);
    EXPECT_TRUE(messages.calls().empty());
}

TEST_F(PanelHandlers, PositionTextSetsTheLanePositionUnlessEmpty)
{
    editor.changePosition("12.5abc");
    EXPECT_EQ(current().LanePosition, 12.5f);
    editor.changePosition("");
    EXPECT_EQ(current().LanePosition, 12.5f);
    // Text without a number reads as 0 and overwrites the position, unlike empty text, which
    // leaves it at 12.5.
    editor.changePosition("abc");
    EXPECT_EQ(current().LanePosition, 0.0f);
}

TEST_F(PanelHandlers, GridGapAndDetailChoicesWriteTheirFields)
{
    editor.chooseGridPosition(3);
    // The second choice adds to the first: positions 3 and 5 both end up with 2003, which is lane
    // 2, space 3.
    editor.chooseGridPosition(5);
    EXPECT_EQ(editor.model().StartPositions[3], 2003);
    EXPECT_EQ(editor.model().StartPositions[5], 2003);
    editor.chooseGapPart(1);
    EXPECT_EQ(current().GapPart, 1);
    editor.choosePolygonDetail(2); // no polygon: nothing happens
    // The polygon starts with Detail 2, so the 4 expected below shows that item 2 is translated
    // and not stored as it is.
    editor.model().BackgroundPolygons.push_back({2, {0, 0}, {{0, 0}, {1, 0}, {0, 1}}});
    editor.choosePolygonDetail(2);
    EXPECT_EQ(editor.model().BackgroundPolygons[0].Detail, 4);
}

TEST_F(PanelHandlers, ThePendingSpaceKeepsTheChosenSymbolForLater)
{
    // The lane's 12 spaces are numbered 0 to 11, so 12 is one past the end and has no record. The
    // choices must leave the whole model equal to the copy, while the panel remembers the symbol.
    editor.state().CurrSpace = 12;
    const TrackModel before = editor.model();
    editor.chooseSymbol(symbolItemOf(25));
    editor.chooseGapPart(2);
    editor.changePosition("4");
    EXPECT_EQ(editor.model(), before);
    EXPECT_EQ(editor.panel().symbolItem, symbolItemOf(25));
}

} // namespace
} // namespace tvo
