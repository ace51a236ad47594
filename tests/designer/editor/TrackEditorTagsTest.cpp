/*
 * Checks the commands that create, clear and set the links between spaces. The fixture gives every
 * lane eight unlinked spaces, so tests can address them by lane and index. Results are read from
 * the model's Nxt and Adj arrays, while the message boxes and the recording surface show what was
 * asked and whether anything was repainted.
 */
#include "EditorFixture.h"

#include "track/LocationCode.h"

namespace tvo::test {
namespace {

struct TrackEditorTags : EditorFixture {
    TrackEditorTags()
    {
        editor.newTrack(false);
        // Lanes of eight spaces in the template's order, without links.
        for (Lane& lane : editor.model().Lanes) {
            // The added spaces are copies of the first one and share its LanePosition, so the loop
            // below numbers them 0 to 7.
            lane.Spaces.resize(8, lane.Spaces.front());
            for (std::size_t i = 0; i < lane.Spaces.size(); ++i)
                lane.Spaces[i].LanePosition = static_cast<float>(i);
        }
        // Drops the calls made so far, so tests see only their own drawing.
        surface.forget();
    }
    std::optional<bool> autoTagEnabled() const { return ui.control("MnuAutoTagSpaces", ControlState::Enabled); }
    Space& space(int lane, int index) { return *editor.model().spaceAt(lane, index); }
};

TEST_F(TrackEditorTags, AssignSegmentsReportsEnablesAutoTagAndRepaints)
{
    EXPECT_EQ(autoTagEnabled(), false);
    // Two neighbouring spaces with this symbol count as one corner, which gives the "2 segments"
    // and "(1 corners)" below.
    for (int i : {3, 4})
        space(1, i).Symbol = 26;
    editor.setDecimalSeparator(',');
    messages.expect("Segments Created", vbOK);
    editor.MnuAssignSeg();
    ASSERT_EQ(messages.calls().size(), 1u);
    EXPECT_EQ(messages.calls()[0].prompt, "2 segments created.\r\n(1 corners)");
    EXPECT_EQ(messages.calls()[0].style, vbOKOnly);
    EXPECT_EQ(space(1, 3).Segment, 1);
    EXPECT_EQ(autoTagEnabled(), true);
    EXPECT_FALSE(surface.calls().empty());

    messages.expect("Space Tags Created", vbOK);
    surface.forget();
    editor.MnuAutoTagSpaces();
    EXPECT_EQ(messages.calls().back().prompt, "Next & Adjacent tags created.\r\nPit boxes paired with garages: 0 of 10.");
    EXPECT_NE(space(0, 0).Nxt[0], NoSpace);
    // Automatic tagging changes the links without repainting, unlike assigning segments.
    EXPECT_TRUE(surface.calls().empty());

    // A new track disables the item again, so it does not carry over from the previous track's
    // segments.
    editor.newTrack(true);
    EXPECT_EQ(autoTagEnabled(), false);
}

TEST_F(TrackEditorTags, ClearTagsAsksAndClearsOnlyOnYes)
{
    space(0, 2).Nxt = {1002, 7};
    space(0, 3).Symbol = 27;
    space(0, 3).Nxt = {1003, 7};
    // The answers are used in order: the first call is refused and must change nothing, the second
    // clears.
    messages.expect("Clear All Tags", vbNo).expect("Clear All Tags", vbYes);
    editor.MnuClearTags(TagSpaces::Straight);
    EXPECT_EQ(space(0, 2).Nxt[0], 1002);
    editor.MnuClearTags(TagSpaces::Straight);
    EXPECT_EQ(messages.calls()[1].style, vbYesNo + vbExclamation);
    EXPECT_EQ(space(0, 2).Nxt, (std::array<int, 2>{NoSpace, NoSpace}));
    // The space with symbol 27 is not covered by the Straight choice and keeps its links.
    EXPECT_EQ(space(0, 3).Nxt[0], 1003);
    EXPECT_TRUE(surface.calls().empty());
}

TEST_F(TrackEditorTags, ManualTagsLinkThePrimaryAndDrawOnTheCurrentSpace)
{
    editor.state().PrimarySpace = makeCode(2, 0);
    editor.state().CurrLane = 1;
    editor.state().CurrSpace = 1;
    editor.toolbarClick("SetNextSpace");
    EXPECT_EQ(space(2, 0).Nxt[1], makeCode(1, 1));
    const auto drawn = surface.calls().size();
    EXPECT_GT(drawn, 0u);
    editor.toolbarClick("SetAdjacentSpace");
    // Tagging the same space as adjacent moves the link: it leaves Nxt and enters Adj, so it is
    // not held in both.
    EXPECT_EQ(space(2, 0).Nxt[1], NoSpace);
    EXPECT_EQ(space(2, 0).Adj[0], makeCode(1, 1));
    EXPECT_GT(surface.calls().size(), drawn);

    surface.forget();
    // An index equal to the lane's size is one past the last stored space; neither command may
    // draw for it.
    editor.state().CurrSpace = static_cast<int>(editor.model().Lanes[1].Spaces.size()); // the pending space
    editor.SetNextSpace();
    editor.SetAdjacentSpace();
    EXPECT_TRUE(surface.calls().empty());
}

} // namespace
} // namespace tvo::test
