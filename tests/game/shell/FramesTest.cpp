/*
 * Checks the smaller windows around the main one: start, splash, about, track information and
 * corner properties, with the plain functions and records that feed them. Layouts, texts and
 * choices are mostly tested as values first, then through the widgets that show them. Timers are
 * advanced or fired by hand and file dialogs get prepared answers, so no test waits for real time
 * or a person. A widget needs the application object, so the tests that build one directly call
 * shellTestApp first.
 */
#include "ShellTestKit.h"

#include "game/shell/AboutCredits.h"
#include "game/shell/StartChoice.h"
#include "game/shell/Torvalo_About.h"
#include "game/shell/Torvalo_Splash.h"
#include "platform/QtCellGrid.h"
#include "game/shell/Torvalo_Start.h"
#include "game/shell/Torvalo_CornerProp.h"
#include "game/shell/Torvalo_TrackInfo.h"
#include "game/shell/TrackInfo.h"
#include "platform/FileDialogHistory.h"
#include "support/TrackBuilder.h"

#include <gtest/gtest.h>

#include <QLabel>

namespace tvo::test {
namespace {

TEST(StartWindow, LaysOutFourOrFivePicturesAndRunsTheChoiceMade)
{
    // Without the load-last picture everything below it moves up by 1020: the mail picture from
    // 4380 to 3360 and the height from 5400 to 4380.
    const StartWindowLayout without = startWindowLayout(false), with = startWindowLayout(true);
    EXPECT_EQ(std::tie(without.loadLastShown, without.checkEmailTop, without.height), std::make_tuple(false, 3360, 4380));
    EXPECT_EQ(std::tie(with.loadLastShown, with.checkEmailTop, with.height), std::make_tuple(true, 4380, 5400));

    // Each call adds its word to one string, so the comparison below checks the order, the number
    // of calls and that the empty choice at the end calls nothing.
    struct Recorder final : StartChoiceHost {
        void NewGame() override { calls += "new "; }
        void LoadGame() override { calls += "load "; }
        void LoadLastGame() override { calls += "last "; }
        void GameFileRetrieve() override { calls += "mail "; }
        std::string calls;
    } host;
    for (auto choice : {std::optional(StartChoice::New), std::optional(StartChoice::Load),
                        std::optional(StartChoice::LoadLast), std::optional(StartChoice::CheckEMail),
                        std::optional<StartChoice>()})
        runStartChoice(choice, host);
    EXPECT_EQ(host.calls, "new load last mail ");
    EXPECT_EQ(startChoiceText(StartChoice::CheckEMail), "Check E-Mail");
}

TEST(StartWindow, HidesLoadLastWithoutARecentGameAndStoresTheClickedChoice)
{
    shellTestApp();
    Torvalo_Start first(nullptr, false, {});
    // The layout's units divided by 15 give pixels: 4380 becomes 292 and 3360 becomes 224. The 360
    // further down is 5400 / 15.
    EXPECT_EQ(first.height(), 4380 / 15);
    EXPECT_TRUE(first.findChild<QLabel*>("LoadLastGameImage")->isHidden());
    EXPECT_EQ(first.findChild<QLabel*>("CheckEmailImage")->y(), 3360 / 15);
    int aboutShown = 0;
    Torvalo_Start later(nullptr, true, [&] { ++aboutShown; });
    EXPECT_EQ(later.height(), 360);
    EXPECT_EQ(later.findChild<QLabel*>("LoadGameImage")->toolTip(), "Load an existing Game");
    // The logo opens the about window through the callback and must leave the choice empty; only
    // the picture clicked next sets one.
    QTest::mouseClick(later.findChild<QLabel*>("LogoImage"), Qt::LeftButton);
    EXPECT_EQ(aboutShown, 1);
    EXPECT_FALSE(later.choice());
    QTest::mouseClick(later.findChild<QLabel*>("LoadLastGameImage"), Qt::LeftButton);
    EXPECT_EQ(later.choice(), StartChoice::LoadLast);
}

TEST(Splash, ClosesOnceAtAClickOrItsTimerAndShowsTheVersion)
{
    shellTestApp();
    ManualTimerFactory timers;
    int closed = 0;
    Torvalo_Splash splash(timers, [&] { ++closed; });
    EXPECT_EQ(splash.findChild<QLabel*>("VersionLbl")->text(), QString::fromStdString(gameVersion.text()));
    splash.showCentred();
    EXPECT_TRUE(timers.isRunning("SplashTimer"));
    // The press alone is enough to close the splash, with no release needed, and it must stop the
    // timer so that the timer cannot close it a second time.
    QTest::mousePress(splash.findChild<QLabel*>("TorvaloLogo"), Qt::LeftButton);
    EXPECT_FALSE(timers.isRunning("SplashTimer"));
    // Events are processed before the count is read, so that a callback waiting in the queue is
    // counted too.
    QApplication::processEvents();
    EXPECT_EQ(closed, 1);
    // A second close after the first must not run the callback again, since the program would
    // otherwise go on from the splash twice.
    splash.closeSplash();
    QApplication::processEvents();
    EXPECT_EQ(closed, 1);
}

TEST(Splash, AGameOnTheCommandLineShowsNoStartWindow)
{
    ShellKit kit;
    kit.splashAndStart = true;
    Torvalo& w = kit.window();
    w.startUp(kit.fixtureGame("round3-move-wait.tvo"));
    EXPECT_FALSE(w.isVisible()) << "the main window waits for the splash";
    // Stands for the splash time running out, after which the main window may appear.
    kit.timers.fire("SplashTimer");
    QApplication::processEvents();
    EXPECT_TRUE(w.isVisible());
    // A start window would be the active modal widget here; with a game named at startup there is
    // nothing left to choose.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(w.race().CurrRound, 3);
    // The game was laid out before the window had a size; shown, the grid has its columns.
    const CellGrid& start = w.findChild<QtCellGrid*>("StartGridGrid")->grid();
    EXPECT_EQ(start.colWidth(0), 10);
    EXPECT_EQ(start.colWidth(1), 18);
    EXPECT_EQ(start.colWidth(3), 18);
    // The other columns have fixed widths and this one takes the room that is left, so only a
    // lower bound is checked.
    EXPECT_GT(start.colWidth(2), 100);
}

TEST(AboutCredits, FirstTextThenTheNextFromWhereTheIndexWas)
{
    AboutCredits credits;
    EXPECT_EQ(credits.opened(), AboutCredits::texts()[0]);
    // There are seven texts, 0 to 6. The opening shows 0, the six calls here show 1 to 6, and the
    // seventh goes back to 0.
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(credits.advance(), AboutCredits::texts()[static_cast<std::size_t>(i)]);
    EXPECT_EQ(credits.advance(), AboutCredits::texts()[0]) << "6 wraps to 0";
    // Two steps from 0 leave the index at 2. Opening again shows text 0 without touching the
    // index, so the next step gives 3 and not 1.
    credits.advance();
    credits.advance();
    EXPECT_EQ(credits.opened(), AboutCredits::texts()[0]) << "each opening shows text 0";
    EXPECT_EQ(credits.advance(), AboutCredits::texts()[3]) << "then goes on from the kept index";
    for (int i : {4, 5, 6})
        EXPECT_NE(AboutCredits::texts()[static_cast<std::size_t>(i)].find("\r\n"), std::string::npos);
}

TEST(AboutWindow, ShowsTheVersionAndTurnsTheCreditsAtFiveThenTwoAndAHalfSeconds)
{
    shellTestApp();
    ManualTimerFactory timers;
    AboutCredits credits;
    Torvalo_About about(nullptr, timers, credits);
    about.start();
    EXPECT_EQ(about.findChild<QLabel*>("AboutLbl(1)")->text(),
              QString::fromStdString("Version " + gameVersion.text()));
    EXPECT_EQ(about.windowTitle(), "About Torvalo");
    EXPECT_EQ(about.creditShown().toStdString(), AboutCredits::texts()[0]);
    // Each change is approached to one millisecond before it is due and then crossed. Text 1 comes
    // at 5000 ms and text 2 another 2500 ms later, at 7500 ms in all.
    timers.advance(4999);
    EXPECT_EQ(about.creditShown().toStdString(), AboutCredits::texts()[0]);
    timers.advance(1);
    EXPECT_EQ(about.creditShown().toStdString(), AboutCredits::texts()[1]);
    timers.advance(2499);
    EXPECT_EQ(about.creditShown().toStdString(), AboutCredits::texts()[1]);
    timers.advance(1);
    EXPECT_EQ(about.creditShown().toStdString(), AboutCredits::texts()[2]);
}

TEST(TrackInformation, LaneRowsByNameFromTheRightAndAFourthRowOnlyForFourLanes)
{
    const TrackModel three = TrackBuilder().lane("Left", 20).lane("Middle", 21).lane("Right", 60).lane("Garages", 10)
                                 .lane("Pit", 15).build();
    // The second argument is the place of the pit lane counted from 0: 4 here, after three lanes
    // and the garages, and 5 for the track with four lanes.
    const LaneLengthRows rows3 = laneLengthRows(three, 4);
    EXPECT_EQ(rows3.numberOfLanes, "3 (plus Pit Lane)");
    EXPECT_EQ(rows3.pitLane, "15");
    // The rows run from right to left whatever the order of building, and a missing fourth lane is
    // an empty value, not an empty text.
    EXPECT_EQ(rows3.lanes, (std::array<std::optional<std::string>, 4>{"60", "21", "20", std::nullopt}));
    const TrackModel four = TrackBuilder().lane("Left", 30).lane("Mid-Left", 31).lane("Mid-Right", 32)
                                .lane("Right", 33).lane("Garages", 10).lane("Pit", 12).build();
    const LaneLengthRows rows4 = laneLengthRows(four, 5);
    EXPECT_EQ(rows4.numberOfLanes, "4 (plus Pit Lane)");
    EXPECT_EQ(rows4.lanes, (std::array<std::optional<std::string>, 4>{"33", "32", "31", "30"}));

    shellTestApp();
    Torvalo_TrackInfo dialog(nullptr);
    dialog.fill(TrackInfo{}, rows4);
    EXPECT_FALSE(dialog.findChild<QLabel*>("TrackInfoLbl(10)")->isHidden());
    // The lane labels start at 2, so row 0 is in label 2 and row 3, the left lane of 30, in label
    // 5.
    EXPECT_EQ(dialog.findChild<QLabel*>("LaneInfoLbl(5)")->text(), "30");
    // The same dialog is filled again with fewer lanes, because the fourth row shown before has to
    // be hidden again.
    dialog.fill(TrackInfo{}, rows3);
    EXPECT_TRUE(dialog.findChild<QLabel*>("TrackInfoLbl(10)")->isHidden()) << "three lanes after four";
    EXPECT_EQ(dialog.findChild<QLabel*>("LaneInfoLbl(2)")->text(), "60");
}

TEST(TrackInformation, ALoadedTrackWritesOnlyTheValuesItCarries)
{
    TrackInfo info;
    RaceTrackDisplay first;
    first.TrackInfoTxt = {"Kestrel Bay", "1.2", "Ann", "Coast", "North"};
    first.TrackInfo[0] = "2026-01-01";
    info.apply(first);
    // The second track carries only a name. The version and the first Info value therefore stay
    // from the first track, and the entries neither track gave keep N/A.
    RaceTrackDisplay second;
    second.TrackInfoTxt[0] = "Millbrook Park";
    info.apply(second);
    EXPECT_EQ(info.trackName(), "Millbrook Park");
    EXPECT_EQ(info.trackVersion(), "1.2");
    EXPECT_EQ(info.Info, (std::array<std::string, 3>{"2026-01-01", "N/A", "N/A"}));
    EXPECT_EQ(info.WeatherLbl[2], "13 - 20");
}

TEST(CornerProperties, ShowsTheCornersFiguresAndNothingForAnIndexThatNamesNone)
{
    const TrackModel track = TrackBuilder().lane("Right", 4).corner("Hairpin", 2, 9, 6, {0, 0}).build();
    EXPECT_EQ(cornerProperties(track, 0), (std::array<std::string, 4>{"Hairpin", "2", "9", "6"}));
    // The track has one corner, so 0 is the only valid index; 1 lies just past the end and -1 just
    // before the start, and both give an empty result.
    EXPECT_FALSE(cornerProperties(track, 1));
    EXPECT_FALSE(cornerProperties(track, -1));
    ShellKit kit;
    Torvalo& w = kit.window();
    w.startUp("");
    w.ShowCornerProp(5);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(StartChoices, LoadRecordsTheChosenGameAndLoadLastOpensIt)
{
    ShellKit kit;
    Torvalo& w = kit.window();
    w.startUp("");
    EXPECT_FALSE(w.hasRecentGame());
    // An empty answer stands for a cancelled file dialog. It must leave the race as it was, with
    // the round still at 0.
    kit.files.open(std::nullopt);
    w.LoadGame();
    EXPECT_EQ(w.race().CurrRound, 0) << "a cancel opens nothing";
    const std::string game = kit.fixtureGame("round3-move-wait.tvo");
    kit.files.open(game, 2);
    w.LoadGame();
    EXPECT_EQ(w.currentGameFile(), game);
    EXPECT_TRUE(w.hasRecentGame());
    EXPECT_EQ(kit.files.calls().back().request.filterIndex, 2);
    // No new dialog answer is prepared, so the path has to come from the recent game recorded by
    // LoadGame.
    w.LoadLastGame();
    EXPECT_EQ(w.currentGameFile(), game);
}

} // namespace
} // namespace tvo::test
