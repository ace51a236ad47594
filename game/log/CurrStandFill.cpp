/*
 * Turns the race state into the text and colours of the standings grid. fillCurrStandGrid first
 * writes one row per running position through fillRow, then colourColumn reads those texts back as
 * numbers to find each column's extremes, so the filling must come before the colouring. The
 * helpers return an optional text: no value leaves the cell as it was, while an empty string
 * clears it. A kept text therefore still takes part in the colouring.
 */
#include "game/log/CurrStandFill.h"

#include "game/log/UpperCase.h"
#include "track/ItemReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tvo {

namespace {

using Text = std::optional<std::string>;

// Columns from here on hold figures that can be compared; the fill leaves the colours of those
// before it alone.
constexpr int FirstColouredCol = 7;

// Racing yields an empty string, not nothing, so that an earlier status such as "Spun Out" is
// wiped from the cell.
Text statusText(int status, int position)
{
    switch (status) {
    case CarStatus::Racing: return "";
    case CarStatus::SpunOut: return "Spun Out";
    case CarStatus::EnteringPits: return "Entering Pits";
    case CarStatus::InPits: return "In The Pits";
    case CarStatus::ExitingPits: return "Exiting Pits";
    case CarStatus::Finished: return position == 0 ? "Winner!" : "Finished";
    case CarStatus::TireFailure: return "Tire Failure";
    case CarStatus::Crashed: return "Crashed";
    case CarStatus::EngineFailure: return "Engine Failure";
    case CarStatus::BlockingCrash: return "Blocking Crash";
    case CarStatus::Stalled: return "Stalled!";
    case CarStatus::FlyingStart: return "Flying Start!";
    case CarStatus::MaxSpeed: return "Max Speed!";
    case CarStatus::Bogged: return "Bogged";
    default: return std::nullopt;
    }
}

Text tireText(int tireType)
{
    switch (tireType) {
    case 1: return "H";
    case 2: return "M";
    case 3: return "S";
    default: return std::nullopt;
    }
}

// With 10 laps to drive, Lap 0 gives "Start", Lap 10 gives "10" and Lap 11 gives "-".
std::string lapText(const Car& car, int laps)
{
    if (car.Lap < 1)
        return "Start";
    return car.Lap > laps ? "-" : std::to_string(car.Lap);
}

// The current lap's figure of a car that has driven some of it; "-" before that.
template <typename Figure>
Text currentLapText(const Car& car, Figure figure)
{
    // Lap doubles as the index into LapLength, so its range is checked before the lookup below.
    if (car.Lap < 0 || car.Lap >= std::ssize(car.LapLength))
        return std::nullopt;
    if (car.LapLength[static_cast<std::size_t>(car.Lap)] == 0 || car.Lap < 1)
        return "-";
    return figure(static_cast<std::size_t>(car.Lap));
}

Text averageSpeedText(const Car& car, float factor, char point)
{
    return currentLapText(car, [&](std::size_t lap) -> Text {
        // The index was checked against LapLength only, so AvgSpeed needs its own bound.
        if (lap >= car.AvgSpeed.size())
            return std::nullopt;
        return formatDecimals(car.AvgSpeed[lap] * factor, 2, point);
    });
}

Text lapLengthText(const Car& car)
{
    return currentLapText(car, [&](std::size_t lap) -> Text { return std::to_string(car.LapLength[lap]); });
}

Text startPlacesText(const Car& car, int position)
{
    if (!CarStatus::inRace(car.Status))
        return std::nullopt;
    // StartGrid counts from 1 and position from 0, hence the + 1: a car from grid 5 now at
    // position 2 has gained 5 - 3 = 2 places, shown as "+2".
    const int gained = car.StartGrid - (position + 1);
    if (gained == 0)
        return "-";
    return (gained > 0 ? "+" : "-") + std::to_string(std::abs(gained));
}

// LastRoundPos is compared with position directly, as both count alike: from 4 to 2 gives "+2". A
// loss is shown only while the car is in the race, but a gain whatever its status.
std::string lastRoundPlacesText(const Car& car, int position)
{
    if (car.LastRoundPos > position)
        return "+" + std::to_string(car.LastRoundPos - position);
    if (car.LastRoundPos < position && CarStatus::inRace(car.Status))
        return "-" + std::to_string(position - car.LastRoundPos);
    return "-";
}

std::string countText(int count) { return count > 0 ? std::to_string(count) : "-"; }

void setText(CellGrid& grid, int row, int col, const Text& text)
{
    if (text)
        grid.setText(row, col, *text);
}

void fillRow(CellGrid& grid, const RaceState& race, int position, char point)
{
    const Car* car = race.car(race.carAt(position));
    if (!car)
        return;
    // Cars occupy every second row from row 2 on: position 0 goes to row 2, position 3 to row 8.
    const int row = 2 * position + 2;
    grid.setText(row, 2, upperCase(car->DriverName));
    setText(grid, row, 3, tireText(car->TireType));
    grid.setText(row, 4, lapText(*car, race.Game.Laps));
    setText(grid, row, 5, gapText(race, position, point));
    setText(grid, row, 6, statusText(car->Status, position));
    grid.setText(row, 7, formatDecimals(car->DisplaySpeed * race.SpeedFactor, 2, point));
    setText(grid, row, 8, averageSpeedText(*car, race.SpeedFactor, point));
    setText(grid, row, 9, lapLengthText(*car));
    grid.setText(row, 10, formatDecimals(car->SpacesPerRound, 2, point));
    setText(grid, row, 11, startPlacesText(*car, position));
    grid.setText(row, 12, lastRoundPlacesText(*car, position));
    grid.setText(row, 13, countText(car->RoundsLed));
    grid.setText(row, 14, countText(car->PossCollCaused));
}

// The leading number of a cell's text, read with the separator it was written with; a
// text that begins with no number counts 0.
double figure(const std::string& text, char point)
{
    std::string number = text;
    std::ranges::replace(number, point, '.');
    return parseLeadingNumber(number).value_or(0);
}

// The first highest figure light green and the first lowest light red; the other way
// round for the lap length and the possible collisions, where less is better. Each cell
// gets its colour once, so a fill that changes nothing tells the view nothing.
void colourColumn(CellGrid& grid, int col, char point)
{
    // Both searches start from row 2 and compare strictly, so ties keep the upper row. Figures 5,
    // 7, 7, 3 in rows 2, 4, 6, 8 give best 4 and worst 8.
    int best = 2;
    int worst = 2;
    double highest = figure(grid.text(2, col), point);
    double lowest = highest;
    for (int row = 2; row < grid.rows(); row += 2) {
        const double value = figure(grid.text(row, col), point);
        if (value > highest) {
            best = row;
            highest = value;
        }
        if (value < lowest) {
            worst = row;
            lowest = value;
        }
    }
    const bool lessIsBetter = col == 9 || col == 14;
    for (int row = 2; row < grid.rows(); row += 2) {
        BgrColor colour = StandingColor::Normal;
        // If all figures are equal, row 2 is both best and worst, and this test decides its colour
        // because it comes first.
        if (row == worst)
            colour = lessIsBetter ? StandingColor::Best : StandingColor::Worst;
        else if (row == best)
            colour = lessIsBetter ? StandingColor::Worst : StandingColor::Best;
        grid.setForeColor(row, col, colour);
    }
}

// LanePosition of a space, nothing when there is no such space.
std::optional<float> lanePosition(const TrackModel& track, int lane, int space)
{
    const Space* found = track.spaceAt(lane, space);
    return found ? std::optional<float>(found->LanePosition) : std::nullopt;
}

std::optional<float> lastLanePosition(const TrackModel& track, int lane)
{
    const Lane* found = track.laneAt(lane);
    // The emptiness test must precede back(), which is undefined on an empty container.
    if (!found || found->Spaces.empty())
        return std::nullopt;
    return found->Spaces.back().LanePosition;
}

// Walks in running order, so the result is the foremost car still in the race, or null when none
// is.
const Car* firstRacingCar(const RaceState& race)
{
    for (int i = 0; i < race.carCount(); ++i)
        if (const Car* car = race.car(race.carAt(i)); car && CarStatus::inRace(car->Status))
            return car;
    return nullptr;
}

} // namespace

std::string formatDecimals(double value, int decimals, char decimalPoint)
{
    char buffer[64];
    // to_chars ignores the locale and writes '.', which is then swapped for the wanted separator.
    // A number too long for the buffer reports an error and becomes "0".
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string text = error == std::errc{} ? std::string(buffer, end) : std::string("0");
    for (char& c : text)
        if (c == '.')
            c = decimalPoint;
    return text;
}

std::optional<std::string> gapText(const RaceState& race, int position, char decimalPoint)
{
    const Car* car = race.car(race.carAt(position));
    if (!car)
        return std::nullopt;
    // These cases come before the track lookups, so they get their text even when the track gives
    // no answer.
    if (position == 0 || car->Status == CarStatus::Finished)
        return "-";
    if (CarStatus::retired(car->Status))
        return "Ret.";
    const Car* ahead = race.car(race.carAt(position - 1));
    if (ahead && !CarStatus::inRace(ahead->Status))
        return "-";
    const Car* leader = firstRacingCar(race);
    const std::optional<float> pitStart = lanePosition(race.Track, race.PitLane, 0);
    const std::optional<float> pitEnd = lastLanePosition(race.Track, race.PitLane);
    // The thousands of Location are the lane: 3012 is lane 3.
    const std::optional<float> laneEnd = lastLanePosition(race.Track, car->Location / 1000);
    if (!leader || !pitStart || !pitEnd || !laneEnd)
        return std::nullopt;
    const float p0 = *pitStart;
    const float pitLength = *pitEnd - p0;
    float gap = 0;
    // Neither car has reached the position where the pit lane starts, so its length plays no part.
    if (leader->Pos < p0 && car->Pos < p0) {
        gap = leader->Pos - car->Pos;
    } else if (leader->Lap > car->Lap) {
        // The leader is on a later lap: the rest of the car's lane plus the leader's way into the
        // new lap. With lane end 100, car at 95 and leader at 3, that is 5 + 4 = 9.
        gap = (*laneEnd - car->Pos) + (leader->Pos + 1);
        if (car->Pos < p0)
            gap -= pitLength;
    } else {
        gap = leader->Pos - car->Pos;
        // Positions jump by the pit lane's length between the two cars, so it is taken off. With
        // the pit lane from 50 to 58, leader at 60 and car at 40, the gap is 20 - 8 = 12, shown as
        // "+12.0".
        if (car->Pos < p0 && leader->Pos > p0)
            gap -= pitLength;
    }
    return "+" + formatDecimals(gap, 1, decimalPoint);
}

void fillCurrStandGrid(CellGrid& grid, const RaceState& race, char decimalPoint)
{
    grid.beginUpdate();
    for (int i = 0; i < race.carCount(); ++i)
        fillRow(grid, race, i, decimalPoint);
    // Needs every row filled already, since a column's extremes depend on all its cells.
    for (int col = FirstColouredCol; col < grid.cols(); ++col)
        colourColumn(grid, col, decimalPoint);
    grid.endUpdate();
}

} // namespace tvo
