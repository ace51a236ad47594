/*
 * Checks the track information dialog, both by filling its boxes directly and by running it to an
 * OK or Cancel. The form comes from a small five-lane track, and child widgets are found by object
 * name.
 */
#include "designer/editor/Torvalo_VekTrackInfo.h"

#include "platform/QtTestApp.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace tvo {
namespace {

struct TrackInfoWindow : ::testing::Test {
    const bool appReady = (test::qtTestApp(), true);
    Torvalo_VekTrackInfo dialog{nullptr};

    template <typename T> T* child(const char* name) { return dialog.findChild<T*>(name); }
    // Pit and Garages are left out of the lane count, so these five lanes show as 3.
    TrackInfoForm threeLanes()
    {
        TrackModel track;
        for (const char* name : {"Right", "Middle", "Left", "Pit", "Garages"})
            track.Lanes.push_back({name, std::vector<Space>(3)});
        return trackInfoForm(track);
    }
    // Runs the dialog, types a name and presses the button with that name.
    std::optional<TrackInfoForm> typeAndPress(const char* button)
    {
        // Queued first, because `edit` blocks until a button closes the dialog.
        QTimer::singleShot(0, &dialog, [this, button] {
            child<QLineEdit>("TrackInfoTxt0")->setText("Heron Loop");
            child<QPushButton>(button)->click();
        });
        return dialog.edit(threeLanes());
    }
};

TEST_F(TrackInfoWindow, WeatherBoxesRewriteTheFollowingRanges)
{
    dialog.fill(threeLanes());
    EXPECT_EQ(dialog.windowTitle(), "Track Information");
    EXPECT_EQ(child<QLabel>("WeatherLbl1")->text(), "8 - ");
    EXPECT_EQ(child<QLabel>("WeatherLbl2")->text(), "13 - 20");
    // Each range starts one above the box before it: 9 gives "10 - ". The emptied box counts as 0,
    // so the last range starts at 1.
    child<QLineEdit>("WeatherTxt0")->setText("9");
    child<QLineEdit>("WeatherTxt1")->setText("");
    EXPECT_EQ(child<QLabel>("WeatherLbl1")->text(), "10 - ");
    EXPECT_EQ(child<QLabel>("WeatherLbl2")->text(), "1 - 20");
    EXPECT_EQ(child<QLabel>("LaneInfoLbl0")->text(), "3");
    // The dialog is never shown here, so visibility is asked relative to it; `isVisible` would be
    // false for both labels.
    EXPECT_TRUE(child<QLabel>("TrackInfoLbl9")->isVisibleTo(&dialog));
    EXPECT_FALSE(child<QLabel>("TrackInfoLbl10")->isVisibleTo(&dialog));
}

TEST_F(TrackInfoWindow, OkHandsBackTheBoxesAndCancelNothing)
{
    const auto accepted = typeAndPress("OKBtn");
    ASSERT_TRUE(accepted);
    EXPECT_EQ(accepted->TrackInfoTxt[0], "Heron Loop");
    EXPECT_EQ(accepted->WeatherTxt[1], "12");
    EXPECT_FALSE(typeAndPress("CancelBtn"));
}

} // namespace
} // namespace tvo
