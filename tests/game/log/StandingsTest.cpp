/*
 * Tests the race information shown beside the track: the standings, the starting grid, the window
 * caption, the podium and the upper-casing of driver names. Most tests build a small race with
 * raceOf, change a few fields of its cars, run a fill function and read the cells back. The
 * standings must be formatted and refreshed before they are filled, which standingsFor does up to
 * the fill itself. The Panel fixture joins the same grids to an InfoPanel and records its
 * callbacks, so that clicks can be followed from a cell to the car they show.
 */
#include "game/log/CurrStandFill.h"
#include "game/log/InfoGridLayout.h"
#include "game/log/InfoPanel.h"
#include "game/log/Podium.h"
#include "game/log/StartGridFill.h"
#include "game/log/UpperCase.h"
#include "game/log/WindowCaption.h"
#include "support/RaceBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tvo {
namespace {

// A race of `cars` cars, all racing on lap 1 in car order, grid places 1, 2, 3, ...
RaceState raceOf(int cars)
{
    // Two laps are built, so lap 1 is valid in the per-lap arrays, while a test can pick lap 9 to
    // fall outside them.
    RaceState race = test::RaceBuilder(cars).laps(2).build();
    for (int i = 0; i < cars; ++i) {
        Car& car = race.Cars[static_cast<std::size_t>(i)];
        // The accented last letter makes the fills prove that upper-casing reaches beyond ASCII:
        // "é" has to come out as "É".
        car.DriverName = "Driver " + std::to_string(i) + "é";
        car.StartGrid = i + 1;
        // Counted from 0, unlike StartGrid, which counts from 1. With the cars in index order,
        // both place changes therefore start out as zero.
        car.LastRoundPos = i;
        car.Lap = 1;
        car.Location = 1000 + 10 - i;
        car.Pos = static_cast<float>(10 - i);
    }
    return race;
}

// Returns a grid that is laid out but holds no race figures yet. The format call sets up rows and
// headers for the car count; the refresh then applies the column options and sizes the filler from
// the width set first.
CellGrid standingsFor(const RaceState& race, int width = 700)
{
    CellGrid grid;
    grid.setWidth(width);
    formatCurrStandGrid(grid, race.carCount(), false);
    RefreshCurrStandGrid(grid, CurrStandOptions::allChecked());
    return grid;
}

std::vector<std::string> column(const CellGrid& grid, int col)
{
    std::vector<std::string> texts;
    // Cars stand on the even rows from 2 on: row 0 is the header and the odd rows are thin
    // separators. The car in running position p, counted from 0, is thus found on row 2p + 2.
    for (int row = 2; row < grid.rows(); row += 2)
        texts.push_back(grid.text(row, col));
    return texts;
}

std::vector<BgrColor> colours(const CellGrid& grid, int col)
{
    std::vector<BgrColor> fore;
    for (int row = 2; row < grid.rows(); row += 2)
        fore.push_back(grid.cell(row, col).foreColor);
    return fore;
}

constexpr BgrColor W = StandingColor::Normal;
constexpr BgrColor G = StandingColor::Best;
constexpr BgrColor R = StandingColor::Worst;

// The filler, column 15, gets the grid width less the shown columns less 1, and never goes below
// 0. With the optional columns hidden the rest takes 168, so a width of 400 leaves 231; at 168 the
// sum would be -1 and becomes 0. A box state of 2 (grey) hides its column just as 0 does.
TEST(InfoGridLayout, FillerTakesWhatTheShownColumnsLeave)
{
    std::array<int, CurrStandOptionCount> off{};
    std::array<int, CurrStandOptionCount> grey{};
    grey.fill(2);
    struct Case {
        std::array<int, CurrStandOptionCount> boxes;
        int width;
        int filler;
    };
    for (const Case& c : {Case{off, 400, 400 - 168 - 1}, Case{grey, 400, 231}, Case{off, 168, 0},
                          Case{CurrStandOptions::allChecked(), 700, 700 - 613 - 1},
                          Case{CurrStandOptions::allChecked(), 613, 0}}) {
        CellGrid grid;
        grid.setWidth(c.width);
        formatCurrStandGrid(grid, 2, false);
        RefreshCurrStandGrid(grid, c.boxes);
        EXPECT_EQ(grid.colWidth(15), c.filler) << c.width;
    }
}

TEST(InfoGridLayout, AColumnSwitchedOffAndOnKeepsItsWidth)
{
    CellGrid grid = standingsFor(raceOf(2));
    std::array<int, CurrStandOptionCount> boxes = CurrStandOptions::allChecked();
    boxes[4] = 0;  // "Current Speed"
    RefreshCurrStandGrid(grid, boxes);
    EXPECT_EQ(grid.colWidth(7), 0);
    // Hiding the 50 wide speed column brings the shown total from 613 down to 563, and the filler
    // takes up the freed space.
    EXPECT_EQ(grid.colWidth(15), 700 - 563 - 1);
    RefreshCurrStandGrid(grid, CurrStandOptions::allChecked());
    // The width has to be remembered apart from the column's current width, which was 0 after the
    // previous refresh.
    EXPECT_EQ(grid.colWidth(7), 50);
}

TEST(InfoGridLayout, ThreeCarsGiveFiveGridRowsAndEightStandingsRows)
{
    CellGrid start;
    start.setWidth(300);
    formatStartGridGrid(start, 3, 17);
    ASSERT_EQ(start.rows(), 5);
    EXPECT_EQ(start.rowHeight(0), 10);
    EXPECT_EQ(start.colWidth(2), 118) << "half of 237, to the even neighbour";
    EXPECT_EQ(start.colWidth(4), 118);
    // Odd places have their number in column 1 and even places in column 3, with the name one
    // column further right. The other number column, 4 - col, stays empty on that row.
    for (auto [row, col] : {std::pair{1, 1}, {2, 3}, {3, 1}}) {
        EXPECT_EQ(start.text(row, col), std::to_string(row));
        EXPECT_EQ(start.cell(row, col).backColor, InfoGridColor::Number);
        EXPECT_EQ(start.cell(row, col).foreColor, InfoGridColor::NumberText);
        EXPECT_EQ(start.cell(row, col).font, (CellFont{"Futura XBlkCn BT", 10.0f, false}));
        EXPECT_EQ(start.text(row, 4 - col), "") << row;
    }

    const CellGrid stand = standingsFor(raceOf(3));
    // Two rows per car plus the header and the first separator: 2 * 3 + 2 = 8.
    ASSERT_EQ(stand.rows(), 8);
    EXPECT_EQ(stand.fixedRows(), 1);
    EXPECT_EQ(stand.rowHeight(0), 30);
    EXPECT_EQ(stand.text(0, 3), "Tire\nType");
    EXPECT_EQ(stand.text(0, 7), "Speed\n(Mph)");
    EXPECT_EQ(stand.cell(0, 7).alignment, CellAlignment::CenterBottom);
    EXPECT_EQ(column(stand, 1), (std::vector<std::string>{"1", "2", "3"}));
    for (int row : {1, 3, 5, 7})
        EXPECT_EQ(stand.rowHeight(row), 2) << row;
    EXPECT_EQ(stand.rowHeight(6), 17);
}

TEST(InfoGridLayout, MetricSpeedHeader)
{
    CellGrid grid;
    formatCurrStandGrid(grid, 1, true);
    EXPECT_EQ(grid.text(0, 7), "Speed\n(Km/H)");
    // The header can be switched on its own, without formatting the grid again.
    setSpeedHeader(grid, false);
    EXPECT_EQ(grid.text(0, 7), "Speed\n(Mph)");
}

TEST(CurrStandFill, WritesTheFiguresOfEachCarInRunningOrder)
{
    RaceState race = raceOf(4);
    // The rows follow this list, so the expected columns below read car 2, car 0, car 1, car 3,
    // not the index order.
    race.Game.Positions = {2, 0, 1, 3};
    race.Cars[2].Lap = 0;  // not yet over the line
    race.Cars[2].StartGrid = 5;
    race.Cars[2].LastRoundPos = 2;
    race.Cars[0].LapLength[1] = 7;
    race.Cars[0].AvgSpeed[1] = 71.5f;
    race.Cars[0].TireType = 2;
    race.Cars[0].StartGrid = 5;
    race.Cars[0].RoundsLed = 3;
    race.Cars[1].Status = CarStatus::Bogged;
    race.Cars[1].PossCollCaused = 2;
    race.Cars[3].StartGrid = 1;
    race.Cars[3].DisplaySpeed = 120.0f;
    // Speeds are multiplied by this factor when written: a stored 120 shows as 193.12 and an
    // average of 71.5 as 115.06.
    race.SpeedFactor = MetricSpeedFactor;
    CellGrid grid = standingsFor(race);
    fillCurrStandGrid(grid, race, '.');
    EXPECT_EQ(column(grid, 2), (std::vector<std::string>{"DRIVER 2É", "DRIVER 0É", "DRIVER 1É", "DRIVER 3É"}));
    EXPECT_EQ(column(grid, 3), (std::vector<std::string>{"H", "M", "H", "H"}));
    EXPECT_EQ(column(grid, 4), (std::vector<std::string>{"Start", "1", "1", "1"}));
    EXPECT_EQ(column(grid, 6), (std::vector<std::string>{"", "", "Bogged", ""}));
    EXPECT_EQ(column(grid, 7), (std::vector<std::string>{"0.00", "0.00", "0.00", "193.12"}));
    // Average speed and lap length are taken at the car's current lap. Car 2 is on lap 0 and gets
    // a dash, as do the cars whose figure is zero.
    EXPECT_EQ(column(grid, 8), (std::vector<std::string>{"-", "115.06", "-", "-"}));
    EXPECT_EQ(column(grid, 9), (std::vector<std::string>{"-", "7", "-", "-"}));
    // Starting place less the present place, both counted from 1. Car 2 started 5th and runs 1st:
    // 5 - 1 = +4; car 3 started 1st and runs 4th: 1 - 4 = -3.
    EXPECT_EQ(column(grid, 11), (std::vector<std::string>{"+4", "+3", "-1", "-3"}));
    // The same kind of difference against the last round, with both places counted from 0: car 2
    // gives 2 - 0 = +2. No change is written as a dash, not as 0.
    EXPECT_EQ(column(grid, 12), (std::vector<std::string>{"+2", "-1", "-1", "-"}));
    EXPECT_EQ(column(grid, 13), (std::vector<std::string>{"-", "3", "-", "-"}));
    EXPECT_EQ(column(grid, 14), (std::vector<std::string>{"-", "-", "2", "-"}));
}

TEST(CurrStandFill, FinishedAndRetiredCars)
{
    RaceState race = raceOf(4);
    race.Cars[0].Status = CarStatus::Finished;
    race.Cars[1].Status = CarStatus::Finished;
    race.Cars[3].Status = CarStatus::Crashed;
    race.Cars[3].StartGrid = 1;
    race.Cars[3].Location = OutOfRaceLocation;
    race.Cars[2].Status = 15;  // racing, with no text for it
    CellGrid grid = standingsFor(race);
    // Marks two cells beforehand, so that a cell the fill skips can be told from one it rewrites.
    grid.setText(8, 11, "kept");
    grid.setText(6, 6, "old");
    fillCurrStandGrid(grid, race, '.');
    // The first finished car is the winner and the next one merely finished. A status without a
    // text leaves the cell as it was, hence "old".
    EXPECT_EQ(column(grid, 6), (std::vector<std::string>{"Winner!", "Finished", "old", "Crashed"}));
    // Car 2 is the first car still racing, so gaps are measured from it and its own is a dash. The
    // crashed car has no gap and reads "Ret.".
    EXPECT_EQ(column(grid, 5), (std::vector<std::string>{"-", "-", "-", "Ret."}));
    EXPECT_EQ(grid.text(8, 11), "kept") << "a car out of the race keeps its places against the grid";
}

TEST(CurrStandFill, GapToTheFirstRacingCar)
{
    // Main lane positions 0..19; pit lane from 10 to 14.
    struct Case {
        float leaderPos;
        int leaderLap;
        float carPos;
        int carLap;
        const char* gap;
    };
    // With both cars on lap 1, a leader at 15 and a car at 5 are 10 apart; less the 4 from pit
    // position 10 to 14, this gives 6.0. A higher lap number does not by itself add a lap: 8 on
    // lap 2 against 5 on lap 1 stays 3.0. The plus sign is put in front even of a negative gap, as
    // in "+-1.0".
    for (const Case& c : {Case{8, 2, 5, 1, "+3.0"}, Case{11, 2, 15, 1, "+16.0"}, Case{11, 2, 5, 1, "+22.0"},
                          Case{17, 1, 12.5f, 1, "+4.5"}, Case{15, 1, 5, 1, "+6.0"}, Case{12, 1, 13, 1, "+-1.0"}}) {
        RaceState race;
        race.Track.Lanes.resize(2);
        for (int s = 0; s < 20; ++s)
            race.Track.Lanes[0].Spaces.push_back(Space{.LanePosition = static_cast<float>(s)});
        for (int s = 10; s <= 14; ++s)
            race.Track.Lanes[1].Spaces.push_back(Space{.LanePosition = static_cast<float>(s)});
        race.PitLane = 1;
        race.Cars.resize(2);
        race.Cars[0].Pos = c.leaderPos;
        race.Cars[0].Lap = c.leaderLap;
        race.Cars[1].Pos = c.carPos;
        race.Cars[1].Lap = c.carLap;
        race.Cars[1].Location = 5;
        race.Game.Positions = {0, 1};
        EXPECT_EQ(gapText(race, 1, '.'), c.gap) << c.gap;
        EXPECT_EQ(gapText(race, 0, '.'), "-");
        // With two lanes, index 4 names no lane. The result is then no value at all, which differs
        // from the dash of the leading car.
        race.PitLane = 4;
        EXPECT_EQ(gapText(race, 1, '.'), std::nullopt) << "no pit lane, no gap";
    }
}

TEST(CurrStandFill, ColoursTheFirstBestAndWorstFigure)
{
    RaceState race = raceOf(3);
    race.Cars[0].DisplaySpeed = 12.5f;
    race.Cars[1].DisplaySpeed = 12.5f;
    race.Cars[2].DisplaySpeed = 12.3f;
    race.Cars[0].PossCollCaused = 1;
    CellGrid grid = standingsFor(race);
    fillCurrStandGrid(grid, race, '.');
    EXPECT_EQ(colours(grid, 7), (std::vector<BgrColor>{G, W, R})) << "a tie: the upper row";
    // Nobody has led a round, so the same cell is both best and worst, and the worst colour is the
    // one that remains. Where less is better, as in the lap length, equal figures end with the
    // best colour instead.
    EXPECT_EQ(colours(grid, 13), (std::vector<BgrColor>{R, W, W})) << "all equal: row 2 ends worst";
    EXPECT_EQ(colours(grid, 9), (std::vector<BgrColor>{G, W, W})) << "less is better in the lap length";
    // The figures are 1, 0, 0: the single 1 is worst, and of the two zeros the upper one counts as
    // best.
    EXPECT_EQ(colours(grid, 14), (std::vector<BgrColor>{R, G, W})) << "and in the possible collisions";
    EXPECT_EQ(colours(grid, 12), (std::vector<BgrColor>{R, W, W}));
}

TEST(CurrStandFill, CommaLocaleWritesCommasAndColoursByTheTrueFigures)
{
    RaceState race = raceOf(3);
    race.Cars[0].DisplaySpeed = 12.3f;
    race.Cars[1].DisplaySpeed = 12.5f;
    race.Cars[2].DisplaySpeed = 12.4f;
    CellGrid grid = standingsFor(race);
    fillCurrStandGrid(grid, race, ',');
    EXPECT_EQ(column(grid, 7), (std::vector<std::string>{"12,30", "12,50", "12,40"}));
    // The colours must come from the numbers and not from the written texts, whose decimal sign
    // changes with the locale.
    EXPECT_EQ(colours(grid, 7), (std::vector<BgrColor>{R, G, W}));
}

// A fill has to leave equal cells alone, since each notice to the observer counts as a change. The
// begin and end of an update are not counted because they alter no cell themselves.
TEST(CurrStandFill, ASecondFillOfTheSameRaceChangesNoCell)
{
    struct CountingObserver : CellGridObserver {
        int changes = 0;
        void gridReset() override { ++changes; }
        void gridRowsInserted(int, int) override { ++changes; }
        void gridRowsRemoved(int, int) override { ++changes; }
        void gridCellsChanged(int, int, int, int) override { ++changes; }
        void gridRowHeightsChanged(int, int) override { ++changes; }
        void gridColWidthsChanged(int, int) override { ++changes; }
        void gridBackColorBkgChanged() override { ++changes; }
        void gridTopRowChanged() override { ++changes; }
        void gridUpdateBegun() override {}
        void gridUpdateEnded() override {}
    };
    RaceState race = raceOf(4);
    race.Cars[1].DisplaySpeed = 9;
    race.Cars[2].PossCollCaused = 3;
    CellGrid grid = standingsFor(race);
    fillCurrStandGrid(grid, race, '.');
    CountingObserver seen;
    grid.setObserver(&seen);
    fillCurrStandGrid(grid, race, '.');
    EXPECT_EQ(seen.changes, 0);
    race.Cars[3].DisplaySpeed = 10;
    fillCurrStandGrid(grid, race, '.');
    // Car 3 now has the highest speed and takes the best colour from car 1, so cells on two rows
    // change, yet the observer must hear of them in a single notice.
    EXPECT_EQ(seen.changes, 1);
}

TEST(CurrStandFill, ALapOutsideTheCarsLapsKeepsTheCells)
{
    RaceState race = raceOf(2);
    // The race was built with two laps, so lap 9 has no per-lap figures: the lap shows a dash and
    // the average speed cell stays untouched.
    race.Cars[1].Lap = 9;
    CellGrid grid = standingsFor(race);
    grid.setText(4, 2, "old");
    race.Game.Positions = {1, 7};
    fillCurrStandGrid(grid, race, '.');
    EXPECT_EQ(grid.text(2, 4), "-");
    EXPECT_EQ(grid.text(2, 8), "");
    EXPECT_EQ(grid.text(4, 2), "old") << "a position that names no car";
}

// Fixture with a whole panel and recording callbacks. The panel refers to the members declared
// before it, so race, grids and log must stay above it. The callbacks capture this, which ties the
// fixture to its address: it must not be copied or moved.
struct Panel {
    RaceState race = raceOf(3);
    CellGrid logGrid, standings, startGrid;
    GameLogGrid log{logGrid, {[] { return GameLogFilter{}; }, [] { return 0; }, [] {}, [] {}}};
    // Asked for through a callback at the time of a fill, so a test can switch it between two
    // calls.
    bool trackShown = true;
    std::string caption;
    std::vector<std::string> calls;
    InfoPanel panel{race, log, standings, startGrid,
                    {[] { return CurrStandOptions{}; }, [this] { return trackShown; }, [] { return '.'; },
                     [] { return 17; }, [] { return std::string("/home/u/Games/Race One.tvo"); },
                     [] { return std::string("Test Track"); }, [this](const std::string& c) { caption = c; },
                     [this](int car) { calls.push_back("car " + std::to_string(car)); },
                     [this](int car, int lap) { calls.push_back("trace " + std::to_string(car) + "/" + std::to_string(lap)); },
                     [this] { calls.push_back("menu"); }}};

    Panel()
    {
        standings.setWidth(700);
        startGrid.setWidth(300);
        panel.FormatInfoGrids();
    }
    void click(CellGrid& grid, int row, int col, MouseButton button = MouseButton::Left)
    {
        // The press carries the cell and the release just the button, so both are needed, in this
        // order, to make a click.
        grid.mouseDown(button, row, col);
        grid.mouseUp(button);
    }
};

TEST(InfoPanel, NothingIsFilledWhileTheTrackViewIsHidden)
{
    Panel p;
    p.trackShown = false;
    // Filling the starting grid goes on to the standings and the caption only while the track view
    // is shown.
    p.panel.FillStartGridGrid();
    EXPECT_EQ(p.standings.text(2, 2), "");
    EXPECT_EQ(p.caption, "");
    EXPECT_EQ(p.startGrid.text(1, 2), "DRIVER 0É") << "the starting grid is filled all the same";
    p.trackShown = true;
    p.panel.FillCurrStandGrid();
    EXPECT_EQ(p.standings.text(2, 2), "DRIVER 0É");
    // Of the full path, the caption keeps the file name alone.
    EXPECT_EQ(p.caption, "Torvalo - Race One.tvo - Test Track - Round 0");
}

TEST(InfoPanel, ClicksShowTheCarOfTheRow)
{
    Panel p;
    p.race.Game.Positions = {2, 1, 0};
    p.race.Cars[1].Lap = 2;
    struct Case {
        int row, col;
        MouseButton button;
        std::vector<std::string> calls;
    };
    // The position is row / 2 - 1 in whole numbers, so a separator belongs to the car above it:
    // rows 4 and 5 both give position 1. Row 1 gives -1 and does nothing. Column 9 also asks for
    // the trace of the car's current lap, and a right click opens the menu without showing a car.
    for (const Case& c : {Case{1, 2, MouseButton::Left, {}}, Case{4, 2, MouseButton::Left, {"car 1"}},
                          Case{5, 9, MouseButton::Left, {"car 1", "trace 1/2"}}, Case{6, 3, MouseButton::Left, {"car 0"}},
                          Case{4, 2, MouseButton::Right, {"menu"}}}) {
        p.calls.clear();
        p.click(p.standings, c.row, c.col, c.button);
        EXPECT_EQ(p.calls, c.calls) << c.row << "," << c.col;
    }
}

TEST(InfoPanel, StartingGridClicksTakeTheNameSideOfTheRow)
{
    Panel p;
    struct Case {
        int row, col;
        std::vector<std::string> calls;
    };
    // The row is the starting place. Odd rows answer in columns 0 to 2 and even rows on the right
    // side; a click on the other half finds no car.
    for (const Case& c : {Case{1, 0, {"car 0"}}, Case{1, 2, {"car 0"}}, Case{1, 3, {}}, Case{2, 4, {"car 1"}},
                          Case{2, 1, {}}, Case{3, 2, {"car 2"}}}) {
        p.calls.clear();
        p.click(p.startGrid, c.row, c.col);
        EXPECT_EQ(p.calls, c.calls) << c.row << "," << c.col;
    }
    // Place 0 for all cars matches row 0, which counts as even, so one click in column 3 reports
    // each of them in turn.
    for (Car& car : p.race.Cars)
        car.StartGrid = 0;
    p.calls.clear();
    p.click(p.startGrid, 0, 3);
    EXPECT_EQ(p.calls, (std::vector<std::string>{"car 0", "car 1", "car 2"})) << "before the grid is settled";
}

TEST(StartGridFill, NamesAlternateBetweenTheColumnsOfTheirPlaces)
{
    RaceState race = raceOf(3);
    race.Cars[0].StartGrid = 2;
    race.Cars[1].StartGrid = 3;
    race.Cars[2].StartGrid = 1;
    CellGrid grid;
    formatStartGridGrid(grid, 3, 17);
    fillStartGridGrid(grid, race);
    // Row and side both follow from the place and not from the car's index: car 2 starts 1st and
    // lands on row 1, left.
    EXPECT_EQ(grid.text(1, 2), "DRIVER 2É");
    EXPECT_EQ(grid.text(2, 4), "DRIVER 0É");
    EXPECT_EQ(grid.text(3, 2), "DRIVER 1É");
    EXPECT_EQ(grid.text(2, 2), "");
}

TEST(WindowCaption, NamesFileTrackRoundAndLeader)
{
    RaceState race = raceOf(3);
    race.Game.Positions = {1, 0, 2};
    struct Case {
        const char* file;
        int round;
        int winner;
        const char* caption;
    };
    // An empty file name drops out along with its dash. The leader, first in the running order,
    // appears in round 2 but not yet in round 1. Once Results[0] names a car, the winner replaces
    // the leader: car 2 is named although car 1 heads the order.
    for (const Case& c : {Case{"", 0, -1, "Torvalo - Oval - Round 0"},
                          Case{"/games/My Race.tvo", 1, -1, "Torvalo - My Race.tvo - Oval - Round 1"},
                          Case{"", 2, -1, "Torvalo - Oval - Round 2 - Driver 1é leading"},
                          Case{"x.tvo", 9, 2, "Torvalo - x.tvo - Oval - Round 9 - Driver 2é has won the race!"}}) {
        race.CurrRound = c.round;
        race.Results[0] = c.winner;
        EXPECT_EQ(captionText(race, c.file, "Oval"), c.caption);
    }
}

TEST(Podium, FirstThreeFilledResults)
{
    struct Case {
        int cars;
        std::vector<std::pair<int, int>> results;  // slot, car
        std::array<std::string, 3> names;
        bool second, third;
    };
    // Names are taken in rising slot order, passing over the empty slots: 17, 18 and 19 give cars
    // 2, 1 and 0. Whether the second and third steps are shown depends on the number of cars, not
    // of results, so three cars with one result show two steps without names.
    for (const Case& c : std::vector<Case>{
             {3, {{0, 2}, {1, 0}, {2, 1}}, {"Driver 2é", "Driver 0é", "Driver 1é"}, true, true},
             {3, {{19, 0}, {18, 1}, {17, 2}}, {"Driver 2é", "Driver 1é", "Driver 0é"}, true, true},
             {3, {{0, 1}, {19, 2}, {18, 0}}, {"Driver 1é", "Driver 0é", "Driver 2é"}, true, true},
             {2, {{0, 1}, {19, 0}}, {"Driver 1é", "Driver 0é", ""}, true, false},
             {1, {{0, 0}}, {"Driver 0é", "", ""}, false, false},
             {3, {{0, 1}}, {"Driver 1é", "", ""}, true, true}}) {
        RaceState race = raceOf(c.cars);
        for (auto [slot, car] : c.results)
            race.Results[static_cast<std::size_t>(slot)] = car;
        const Podium podium = podiumOf(race);
        EXPECT_EQ(podium.names, c.names) << c.cars;
        EXPECT_EQ(podium.secondShown, c.second) << c.cars;
        EXPECT_EQ(podium.thirdShown, c.third) << c.cars;
    }
}

TEST(UpperCase, LettersOfWesternNames)
{
    // Three characters must stay as they are: "÷" is no letter though it sits among the lower-case
    // ones in Latin-1, the capital of "ÿ" lies outside that block, and "ß" has no single capital
    // there.
    EXPECT_EQ(upperCase("mÿ café ñandú ÷ straße"), "Mÿ CAFÉ ÑANDÚ ÷ STRAßE");
}

} // namespace
} // namespace tvo
