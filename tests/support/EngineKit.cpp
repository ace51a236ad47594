/*
 * Wires a race engine to recording and scripted doubles and builds the plain track it runs on. The
 * constructor fills the race and the options first and creates the engine last, because the engine
 * works on references to them. Cars come after that and take their wear points from the class and
 * lap count set there. Dice are scripted by queueing the draws a roll will take, so a script has
 * to be queued before its roll.
 */
#include "support/EngineKit.h"

#include "support/ClassBuilder.h"
#include "track/LocationCode.h"
#include "track/SpaceVertices.h"

#include <algorithm>
#include <stdexcept>

namespace tvo::test {

std::vector<std::string> RecordingGameLog::texts() const
{
    std::vector<std::string> result;
    for (const GameLogRow& row : rows)
        result.push_back(row.Text);
    return result;
}

bool RecordingView::called(const std::string& call) const
{
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

EngineKit::EngineKit(TrackViewPort* otherView)
{
    race.Track = simpleTrack();
    // The simple track has neither a pit lane nor garages.
    race.PitLane = -1;
    race.GarageLane = -1;
    race.RaceClass = ClassBuilder().build();
    race.Rules = RuleTable::defaults();
    race.Game.Laps = 1;
    options.AutosaveFile = "Games/autosave.tmp";
    // Rolls resolve at once unless a test turns the animation on and runs the die timer.
    options.ShowDieAnimChk = false;
    engine = std::make_unique<RaceEngine>(
        race, EngineServices{log, otherView ? *otherView : view, shell, messages, random, timers, options});
}

void EngineKit::useView(TrackViewPort& port)
{
    engine.reset(); // its timers' names are taken until it is gone
    engine = std::make_unique<RaceEngine>(race, EngineServices{log, port, shell, messages, random, timers, options});
}

void EngineKit::addCars(int n)
{
    for (int i = 0; i < n; ++i) {
        Car car;
        car.TeamName = "Team " + std::to_string(i / 2);
        car.DriverName = "Driver " + std::to_string(i);
        car.EMail = "d" + std::to_string(i) + "@example.org";
        // Adding i carries into the next byte: car 1 gets 0x000100 and 0xFF0001. The values tell
        // cars apart but are not shades of one colour.
        car.Color = {0x0000FF + i, 0xFF0000 + i};
        car.PitSpace = i % 10;
        // The class holds one set of wear points per race length, so Game.Laps must have its final
        // value before cars are added.
        giveWearPoints(car, race.RaceClass.ClassCar[static_cast<std::size_t>(race.Game.Laps)]);
        race.Cars.push_back(car);
        // Cars join at the back of the running order. A second call appends behind the first cars,
        // though its names start again at "Driver 0".
        race.Game.Positions.push_back(static_cast<int>(race.Cars.size()) - 1);
    }
}

void EngineKit::scriptRoll(int die, int face)
{
    // Draws are face indexes, not face values. Die 0 counts its faces from 1, so face 20 is index
    // 19; another die is searched for the first place that holds the face.
    int index = face - 1;
    if (die != 0) {
        const std::vector<int>& faces = race.RaceClass.die(die).Faces;
        const auto at = std::find(faces.begin(), faces.end(), face);
        if (at == faces.end())
            throw std::logic_error("die " + std::to_string(die) + " has no face " + std::to_string(face));
        index = static_cast<int>(at - faces.begin());
    }
    // The leading 0 settles the number of frames. The draws after it must match that number, or
    // the next roll would start in the middle of this script.
    random.addRolls({0});
    for (int frame = 0; frame < 15; ++frame)
        random.addRolls({index});
}

void EngineKit::setPositions(std::vector<int> order) { race.Game.Positions = std::move(order); }

TrackModel simpleTrack(int lanes, int spaces)
{
    static const char* names3[] = {"Left", "Middle", "Right"};
    static const char* names4[] = {"Left", "Mid-Left", "Mid-Right", "Right"};
    TrackModel track;
    for (int l = 0; l < lanes; ++l) {
        Lane lane;
        lane.Name = lanes == 3 ? names3[l] : lanes == 4 ? names4[l] : "Lane " + std::to_string(l);
        for (int s = 0; s < spaces; ++s) {
            Space space;
            space.Vtx[0] = {200.0f * static_cast<float>(s), 100.0f * static_cast<float>(l)};
            space.Scale = 1.0f;
            space.LanePosition = static_cast<float>(s);
            // The modulo closes each lane into a loop: with 16 spaces, space 15 leads to space 0.
            const int ahead = (s + 1) % spaces;
            // Entry 0 points to the lower-numbered lane and entry 1 to the higher one; an outer
            // lane has NoSpace on its open side. Nxt goes one space ahead, Adj stays at the same
            // index.
            space.Nxt = {l > 0 ? makeCode(l - 1, ahead) : NoSpace, l + 1 < lanes ? makeCode(l + 1, ahead) : NoSpace};
            space.Adj = {l > 0 ? makeCode(l - 1, s) : NoSpace, l + 1 < lanes ? makeCode(l + 1, s) : NoSpace, NoSpace,
                         NoSpace};
            lane.Spaces.push_back(space);
        }
        track.Lanes.push_back(lane);
    }
    for (std::size_t l = 0; l < track.Lanes.size(); ++l)
        for (std::size_t s = 0; s < track.Lanes[l].Spaces.size(); ++s)
            CalcSpaceVertices(track, static_cast<int>(l), static_cast<int>(s));
    // Pole on the last space of lane 0, then alternating across the lanes, rows going back.
    for (int slot = 1; slot <= 20; ++slot) {
        // With 3 lanes of 16 spaces, slot 5 gives lane 4 % 3 = 1 and row 4 / 3 = 1, so space 14.
        // On a very short track the rows that would fall below 0 share space 0.
        const int lane = (slot - 1) % lanes;
        const int row = (slot - 1) / lanes;
        track.StartPositions[static_cast<std::size_t>(slot)] = makeCode(lane, std::max(0, spaces - 1 - row));
    }
    return track;
}

} // namespace tvo::test
