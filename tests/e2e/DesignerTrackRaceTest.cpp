#include "DesignerHand.h"
#include "GameKit.h"
#include "PlayerBot.h"

#include "designer/editor/Torvalo_Vek.h"
#include "platform/MemorySettingsStore.h"
#include "platform/QtFileDialog.h"
#include "platform/QtMessageBox.h"
#include "platform/QtTimerFactory.h"

#include <QGuiApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace tvo {
namespace {

const int RaceTimeoutMs = qEnvironmentVariableIntValue("TVO_E2E_TIMEOUT_MS") > 0 ? qEnvironmentVariableIntValue("TVO_E2E_TIMEOUT_MS") : 240000;

constexpr Qt::Key RegularSpaceKey = Qt::Key_Space;
constexpr Qt::Key CornerArrowKey = Qt::Key_S; // "Arrow, single, light"
constexpr int QuarterTurnSteps = 3; // 45 degrees in steps of the coarse grid

// The real designer window on real message boxes, file dialogs and timers, a profile in
// memory, writing into the Tracks folder it is given.
struct DesignerKit {
    explicit DesignerKit(const std::filesystem::path& tracks)
        : window({settings, messages, timers, dialogs, tracks})
    {
        window.Load("");
    }
    MemorySettingsStore settings;
    QtMessageBox messages;
    QtTimerFactory timers;
    QtFileDialog dialogs;
    Torvalo_Vek window;
};

bool shownOnScreen() { return QGuiApplication::platformName() != QLatin1String("offscreen"); }

// One space of a lane as it is laid: turned by quarter half-circles (45 degrees) against the
// space before, lengthened or shortened by steps of a tenth, a corner space or not.
struct Step {
    int turns = 0;
    int lengthSteps = 0;
    bool corner = false;
};

// The oval's three racing lanes of sixteen spaces each: the finish line and one space more, a
// half circle of three arrowed spaces, five spaces back, the second half circle and three
// spaces up to the line. The outer lanes' corner spaces are longer and a few straight spaces
// are lengthened or shortened, so that the lanes keep their distance and each closes on its
// first space. The lanes are laid from the outside in: a click picks the lowest lane there.
struct LanePlan {
    int lane;
    int start;       // the space laid from: the last of the template's
    int startLength; // length steps of the second space (the template's own in the middle lane)
    int cornerLength;
    int backLength;  // of the last space before the second half circle
    int finishLength; // of the second space after it
};
constexpr int LaneSpaces = 16;
constexpr int PitLane = 4;
constexpr LanePlan Lanes[] = {{2, 0, -2, 8, 4, 6}, {1, 1, 4, 3, 2, -2}, {0, 0, 0, -2, 0, 0}};

std::vector<Step> stepsOf(const LanePlan& plan)
{
    std::vector<Step> steps;
    if (plan.start == 0) steps.push_back({0, plan.startLength, false});
    const auto halfCircle = [&] {
        for (int k = 0; k < 3; ++k) steps.push_back({-1, plan.cornerLength, true});
        steps.push_back({-1, 0, false});
    };
    halfCircle();
    for (int k = 0; k < 3; ++k) steps.push_back({});
    steps.push_back({0, plan.backLength, false});
    halfCircle();
    steps.push_back({0, plan.finishLength, false});
    steps.push_back({});
    return steps;
}

class OvalBuilder {
public:
    OvalBuilder(Torvalo_Vek& window, test::DesignerHand& hand) : window_(window), hand_(hand) {}

    void layLane(const LanePlan& plan)
    {
        pick(plan.lane, plan.start);
        if (plan.start > 0) lengthen(plan.startLength);
        hand_.addSpace(); // the template's last space is kept; the next one waits ahead of it
        bool corner = false;
        for (const Step& step : stepsOf(plan)) {
            if (!hand_.failure().isEmpty()) return;
            if (step.turns != 0) hand_.turn(step.turns * QuarterTurnSteps);
            if (step.corner != corner) hand_.key(step.corner ? CornerArrowKey : RegularSpaceKey);
            corner = step.corner;
            const int laid = window_.editor().state().CurrSpace;
            hand_.addSpace();
            if (step.lengthSteps == 0) continue;
            pick(plan.lane, laid);
            lengthen(step.lengthSteps);
            hand_.addSpace();
        }
        hand_.press(QStringLiteral("CenterView"));
    }

    // The pit lane: its entry, ten boxes, one for each garage, and its exit.
    void layPitLane()
    {
        pick(PitLane, 0);
        for (int k = 0; k <= 11; ++k) hand_.addSpace();
        pick(PitLane, 1);
        hand_.choose(QStringLiteral("MnuTools"), {QStringLiteral("MnuCreatePitPaint")});
    }

    // Lane positions counted from each lane's first space, segments numbered, next and
    // adjacent spaces tagged.
    void tagLanes()
    {
        for (int lane = 0; lane < 3; ++lane) {
            pick(lane, 0);
            hand_.choose(QStringLiteral("MnuTools"), {QStringLiteral("MnuReorder")});
        }
        hand_.choose(QStringLiteral("MnuTools"), {QStringLiteral("MnuAssignSeg")});
        hand_.choose(QStringLiteral("MnuTools"), {QStringLiteral("MnuAutoTagSpaces")});
    }

    // A flag inside each half circle, one stop each; then the front row of the grid.
    void flagCornersAndGrid()
    {
        hand_.press(QStringLiteral("EditCorner"));
        hand_.addCorner({150.0f, -300.0f}, {QStringLiteral("Harbour Bend"), QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("3")});
        hand_.addCorner({-500.0f, -300.0f}, {QStringLiteral("Chapel Bend"), QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("3")});
        hand_.press(QStringLiteral("TranslateView"));
        pick(2, LaneSpaces - 1);
        hand_.select(QStringLiteral("StartingGridCombo"), QStringLiteral("Pole Position"));
        pick(1, LaneSpaces - 1);
        hand_.select(QStringLiteral("StartingGridCombo"), QStringLiteral("Space 2"));
        hand_.press(QStringLiteral("CenterView"));
    }

    void pick(int lane, int space)
    {
        const Space* s = window_.editor().model().spaceAt(lane, space);
        if (!s) return;
        hand_.clickAt(s->Vtx[0]);
        const EditorState& state = window_.editor().state();
        EXPECT_EQ(state.CurrLane * 1000 + state.CurrSpace, lane * 1000 + space) << "a click on a space picks it";
    }

private:
    void lengthen(int steps)
    {
        for (int k = 0; k < std::abs(steps); ++k) hand_.press(QLatin1String(steps > 0 ? "ScaleSpaceUp" : "ScaleSpaceDown"));
    }

    Torvalo_Vek& window_;
    test::DesignerHand& hand_;
};

void expectSameSpaces(const TrackModel& reopened, const TrackModel& saved)
{
    ASSERT_EQ(reopened.Lanes.size(), saved.Lanes.size());
    for (std::size_t l = 0; l < saved.Lanes.size(); ++l) {
        const Lane& a = reopened.Lanes[l];
        const Lane& b = saved.Lanes[l];
        EXPECT_EQ(a.Name, b.Name);
        ASSERT_EQ(a.Spaces.size(), b.Spaces.size()) << b.Name;
        for (std::size_t k = 0; k < b.Spaces.size(); ++k) {
            const Space& p = a.Spaces[k];
            const Space& q = b.Spaces[k];
            const std::string where = b.Name + " " + std::to_string(k);
            EXPECT_NEAR(p.Vtx[0].X, q.Vtx[0].X, 0.01) << where;
            EXPECT_NEAR(p.Vtx[0].Y, q.Vtx[0].Y, 0.01) << where;
            EXPECT_EQ(p.Rotation, q.Rotation) << where;
            EXPECT_NEAR(p.Scale, q.Scale, 1e-5) << where;
            EXPECT_EQ(p.Symbol, q.Symbol) << where;
            EXPECT_EQ(p.LanePosition, q.LanePosition) << where;
            EXPECT_EQ(p.Nxt, q.Nxt) << where;
            EXPECT_EQ(p.Adj, q.Adj) << where;
            EXPECT_EQ(p.Segment, q.Segment) << where;
        }
    }
    // Entry 0 is no grid position and is not stored.
    EXPECT_TRUE(std::equal(saved.StartPositions.begin() + 1, saved.StartPositions.end(), reopened.StartPositions.begin() + 1));
    ASSERT_EQ(reopened.Corners.size(), saved.Corners.size());
    for (std::size_t c = 0; c < saved.Corners.size(); ++c) {
        EXPECT_EQ(reopened.Corners[c].Name, saved.Corners[c].Name);
        EXPECT_EQ(reopened.Corners[c].Stops, saved.Corners[c].Stops);
    }
}

// The whole track laid in a new 3-lane template, named, saved as "Designer Oval.trk" and opened
// again after another new track; returns the track as saved.
TrackModel designOval(test::DesignerHand& hand, Torvalo_Vek& window, const std::filesystem::path& tracks)
{
    hand.choose(QStringLiteral("MnuFile"), {QStringLiteral("MnuNew3")});
    hand.press(QStringLiteral("GridCoarse"));
    hand.press(QStringLiteral("RotateSpace"));
    OvalBuilder oval(window, hand);
    for (const LanePlan& plan : Lanes) {
        oval.layLane(plan);
        EXPECT_EQ(window.editor().model().Lanes[static_cast<std::size_t>(plan.lane)].Spaces.size(), static_cast<std::size_t>(LaneSpaces));
    }
    oval.layPitLane();
    oval.tagLanes();
    oval.flagCornersAndGrid();
    hand.press(QStringLiteral("TrackInfo"));
    hand.choose(QStringLiteral("MnuFile"), {QStringLiteral("MnuSaveAs")});
    EXPECT_TRUE(std::filesystem::exists(tracks / hand.fileName.toStdString()));
    TrackModel saved = window.editor().model();
    hand.press(QStringLiteral("New3Lane"));
    hand.choose(QStringLiteral("MnuFile"), {QStringLiteral("MnuOpen")});
    return saved;
}

TEST(DesignerTrackRace, AnOvalLaidInTheDesignerIsSavedReopenedAndRacedToThePodium)
{
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    test::GameKit game(5);
    {
        DesignerKit designer(game.programFolder() / "Tracks");
        test::DesignerHand hand(designer.window);
        hand.fileName = QStringLiteral("Designer Oval.trk");
        hand.trackName = QStringLiteral("Designer Oval");
        hand.closeSplash();
        const TrackModel saved = designOval(hand, designer.window, game.programFolder() / "Tracks");
        ASSERT_EQ(hand.failure().toStdString(), "");
        EXPECT_EQ(hand.messageTexts().join('|').toStdString(),
                  "Segments Created: 4 segments created.\n(2 corners)|"
                  "Space Tags Created: Next & Adjacent tags created.");
        expectSameSpaces(designer.window.editor().model(), saved);
        EXPECT_EQ(designer.window.editor().model().Header.TrackName, "Designer Oval");
        if (shownOnScreen()) designer.window.grab().save(QStringLiteral("e2e-designer-oval.png"));
    }

    Torvalo& race = game.window();
    test::PlayerBot bot(race, {.raceClass = {}, .track = QStringLiteral("Designer Oval"), .drivers = 2, .pictures = QStringLiteral("e2e-designer")});
    bot.stopAtRound(4, [&] { // both cars out on the oval
        bot.keepPicture(race, QStringLiteral("race"));
        bot.playOn();
    });
    bot.startNewGame();
    EXPECT_TRUE(QTest::qWaitFor([&] { return bot.finished() || !bot.failure().isEmpty(); }, RaceTimeoutMs));
    ASSERT_EQ(bot.failure().toStdString(), "") << bot.messageTexts().join('\n').toStdString();
    ASSERT_TRUE(bot.finished());
    EXPECT_EQ(race.race().Game.Track, "Designer Oval.trk");
    EXPECT_EQ(race.race().Track.Lanes.at(0).Spaces.size(), static_cast<std::size_t>(LaneSpaces));
    EXPECT_EQ(race.race().carCount(), 2);
    // Two drivers on the podium, the third place empty.
    ASSERT_EQ(bot.podium().size(), 3);
    EXPECT_FALSE(bot.podium().at(0).isEmpty());
    EXPECT_FALSE(bot.podium().at(1).isEmpty());
    EXPECT_TRUE(bot.podium().at(2).isEmpty());
}

} // namespace
} // namespace tvo
