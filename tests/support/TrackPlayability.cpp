/*
 * Loads a track's bytes under each finish setting with the race loader and once with the
 * designer's parser, and collects broken rules as text lines in one list. playabilityFaults runs
 * the three passes in turn, and each race pass fills its own RaceState and hands it to LoadCheck.
 * That class checks links, grid, racing lanes and corners first, then the pit lane, whose checks
 * index lanes and take end spaces untested and so depend on pitLanesExist having passed. A fault
 * is recorded and checking goes on, but a failed load or a missing pit lane cuts its pass short.
 */
#include "support/TrackPlayability.h"

#include "game/files/RaceState.h"
#include "game/files/RaceTrackLoader.h"
#include "game/files/TrackJoins.h"
#include "track/Geometry.h"
#include "track/LaneOrder.h"
#include "track/LocationCode.h"
#include "track/SpaceSymbol.h"
#include "track/TrackFileParser.h"

#include <set>
#include <sstream>

namespace tvo::test {
namespace {

// Signed area of a space's joined corners: positive when they still run clockwise.
double quadArea(const Space& s)
{
    // The quad is split along the diagonal from corner 1 to corner 3 and the signed halves are
    // added. Corners (-100,-50), (100,-50), (100,50), (-100,50) give 10000 + 10000 = 20000; the
    // same corners listed backwards give -20000.
    return TriangleArea(s.Vtx[1].X, s.Vtx[1].Y, s.Vtx[2].X, s.Vtx[2].Y, s.Vtx[3].X, s.Vtx[3].Y) +
           TriangleArea(s.Vtx[1].X, s.Vtx[1].Y, s.Vtx[3].X, s.Vtx[3].Y, s.Vtx[4].X, s.Vtx[4].Y);
}

// The checks on one load of the track; each fault goes to the shared list with its prefix.
class LoadCheck {
public:
    LoadCheck(const RaceState& race, bool entireCar, std::vector<std::string>& faults)
        : race_(race), entireCar_(entireCar), faults_(faults)
    {
    }

    void run()
    {
        links();
        grid();
        for (const Lane& l : track().Lanes)
            if (isRacingLane(l)) racingLane(l);
        corners();
        if (!pitLanesExist()) return;
        pitPairs();
        pitEntry();
        pitExit();
    }

private:
    const TrackModel& track() const { return race_.Track; }
    // No range check here: callers pass the lane of a valid code, or a pit or garage index once
    // pitLanesExist has passed.
    const Lane& lane(int index) const { return track().Lanes[static_cast<std::size_t>(index)]; }
    const std::vector<Space>& pit() const { return lane(race_.PitLane).Spaces; }

    // Validity is tested first because lane() would otherwise index with whatever lane number a
    // bad code holds.
    bool isRacingCode(int code) const { return track().isValidCode(code) && isRacingLane(lane(laneOf(code))); }
    // Whether a racing code lies in the front (true) or back half of its lane.
    bool inFrontHalf(int code) const
    {
        // Integer division puts the middle space of an odd lane in the back half: with 21 spaces,
        // 0..9 are front and 10..20 back. The code must already be valid.
        return spaceOf(code) < static_cast<int>(lane(laneOf(code)).Spaces.size()) / 2;
    }

    template <typename... Parts>
    void fault(const Parts&... parts)
    {
        std::ostringstream text;
        text << (entireCar_ ? "Entire Car: " : "Nose of Car: ");
        (text << ... << parts);
        faults_.push_back(text.str());
    }

    void links()
    {
        for (const Lane& l : track().Lanes)
            for (std::size_t i = 0; i < l.Spaces.size(); ++i) {
                for (int c : l.Spaces[i].Nxt) linkNamesASpace(l, i, c);
                for (int c : l.Spaces[i].Adj) linkNamesASpace(l, i, c);
            }
    }
    void linkNamesASpace(const Lane& l, std::size_t i, int code)
    {
        if (code != NoSpace && !track().isValidCode(code))
            fault("lane \"", l.Name, "\" space ", i, " links to ", code, ", which names no space");
    }

    void grid()
    {
        // Position 0 is not examined. A position gets at most one fault, and once an empty one is
        // met, later filled ones are reported for the gap alone: 2000, -1, 1003 faults position 3
        // without testing 1003.
        std::set<int> taken;
        bool ended = false;
        for (int p = 1; p < StartPositionCount; ++p) {
            const int code = track().StartPositions[static_cast<std::size_t>(p)];
            if (code == NoSpace) {
                ended = true;
            } else if (ended) {
                fault("grid position ", p, " follows an empty one");
            } else if (!isRacingCode(code)) {
                fault("grid position ", p, " is ", code, ", no racing space");
            } else if (!taken.insert(code).second) {
                fault("grid position ", p, " repeats space ", code);
            }
        }
        if (taken.empty()) fault("the grid has no position");
    }

    void racingLane(const Lane& l)
    {
        const auto& s = l.Spaces;
        // Leaving here keeps front() and back() below from being called on an empty vector.
        if (s.empty()) return fault("racing lane \"", l.Name, "\" has no space");
        // Equal neighbours fail as well: positions 0, 1, 1 give a fault at space 2.
        for (std::size_t i = 1; i < s.size(); ++i)
            if (!(s[i - 1].LanePosition < s[i].LanePosition))
                fault("lane \"", l.Name, "\" space ", i, ": LanePosition does not rise");
        // With "Entire Car" the record the file gave space 0 is the lane's last.
        if (!SpaceSymbol::isFinishLine((entireCar_ ? s.back() : s.front()).Symbol))
            fault("lane \"", l.Name, "\" does not start on the finish line");
        for (std::size_t i = 0; i < s.size(); ++i) cornerSpace(l, i);
    }
    void cornerSpace(const Lane& l, std::size_t i)
    {
        const Space& space = l.Spaces[i];
        // An even segment needs neither a corner nor an arrow. For an odd one the two tests are
        // independent, so a space can give two faults.
        if (space.Segment % 2 == 0) return;
        if (track().cornerOfSegment(space.Segment) == nullptr)
            fault("lane \"", l.Name, "\" space ", i, ": segment ", space.Segment, " has no corner");
        if (!SpaceSymbol::isArrow(space.Symbol)) fault("lane \"", l.Name, "\" space ", i, ": corner space without arrow");
    }

    void corners()
    {
        for (const Corner& c : track().Corners) {
            if (c.Stops < 1 || c.Stops > 3) fault("corner \"", c.Name, "\" needs ", c.Stops, " stops");
            // Three stops with a shortest path of 2 is a fault; a path of exactly 3 passes.
            if (c.Short < c.Stops) fault("corner \"", c.Name, "\" is shorter than its stops");
        }
    }

    bool pitLanesExist()
    {
        // The order matters: pit() indexes the lane list, so it may run only after laneAt has
        // confirmed the pit lane. An empty garage lane passes here and shows up in pitPairs as 0
        // garages.
        if (track().laneAt(race_.PitLane) && track().laneAt(race_.GarageLane) && !pit().empty()) return true;
        fault("no pit lane with spaces and garage lane");
        return false;
    }

    void pitPairs()
    {
        // The sets hold symbols, so a repeat counts once: boxes 30..38 with a second 38 give both
        // the "twice" fault and "9 pit boxes, not 10".
        std::set<int> boxes;
        for (std::size_t i = 0; i < pit().size(); ++i) {
            if (!SpaceSymbol::isPitBox(pit()[i].Symbol)) continue;
            if (!boxes.insert(pit()[i].Symbol).second) fault("pit box ", pit()[i].Symbol, " twice");
            pitPair(static_cast<int>(i));
        }
        if (boxes.size() != 10u) fault(boxes.size(), " pit boxes, not 10");
        std::set<int> garages;
        for (const Space& g : lane(race_.GarageLane).Spaces)
            if (SpaceSymbol::isGarage(g.Symbol)) garages.insert(g.Symbol);
        if (garages.size() != 10u) fault(garages.size(), " garages, not 10");
    }
    // The link into the higher-numbered lane is Nxt(0).
    void pitPair(int index)
    {
        // With Garages as lane 3 and Pit as lane 4, toGarage is 1 and toPit is 0; with the lanes
        // swapped they are 0 and 1. The same two slots serve both ends, since each is named for
        // the lane it leads into.
        const std::size_t toGarage = race_.GarageLane > race_.PitLane ? 0 : 1;
        const std::size_t toPit = 1 - toGarage;
        const Space& box = pit()[static_cast<std::size_t>(index)];
        const Space* garage = track().spaceAt(box.Nxt[toGarage]);
        // The null test also guards the garage reads below, which is why this fault ends the check
        // of the pair.
        if (garage == nullptr || laneOf(box.Nxt[toGarage]) != race_.GarageLane)
            return fault("pit box ", box.Symbol, " links to no garage");
        if (garage->Symbol != box.Symbol + 10) fault("pit box ", box.Symbol, " links to garage ", garage->Symbol);
        // The way back must name this very box, not just the pit lane: a box at space 4 of lane 4
        // needs code 4004 in its garage.
        if (garage->Nxt[toPit] != makeCode(race_.PitLane, index) || garage->Nxt[toGarage] != NoSpace)
            fault("garage ", garage->Symbol, " does not link back to its box alone");
        if (box.Nxt[toPit] != NoSpace) fault("pit box ", box.Symbol, " links on along the pit lane");
    }

    void pitEntry()
    {
        const int entry = makeCode(race_.PitLane, 0);
        // Links are counted, not spaces, so one space with both next links on the entry counts as
        // 2. Links from the pit and garage lanes are left out.
        int entries = 0;
        for (const Lane& l : track().Lanes)
            if (isRacingLane(l))
                for (const Space& s : l.Spaces) entries += (s.Nxt[0] == entry) + (s.Nxt[1] == entry);
        if (entries != 1) fault(entries, " racing links into the pit lane, not 1");
        for (int c : {pit().front().Adj[0], pit().front().Adj[1]}) {
            // inFrontHalf looks the lane up unchecked, so it is reached only for a valid racing
            // code. In a lane of 20 spaces, space 15 passes and space 3 is a fault.
            if (!isRacingCode(c)) fault("pit space 0 lies beside ", c, ", no racing space");
            else if (inFrontHalf(c)) fault("the pit entry beside ", c, " lies after the line");
        }
        if (quadArea(pit().front()) < 0.0) fault("the joined pit space 0 is crossed");
    }

    void pitExit()
    {
        const auto& links = pit().back().Nxt;
        // One exit link is enough, in either slot; the loop skips the empty one and holds each
        // other link to the front half.
        if (links[0] == NoSpace && links[1] == NoSpace) fault("the pit lane has no exit link");
        for (int c : links) {
            if (c == NoSpace) continue;
            if (!isRacingCode(c)) fault("the pit exit leads to ", c, ", no racing space");
            else if (!inFrontHalf(c)) fault("the pit exit to ", c, " lies before the line");
        }
        if (quadArea(pit().back()) < 0.0) fault("the joined last pit space is crossed");
    }

    // Held by reference, like the fault list, so both must outlive the check; checkLoad uses it
    // within a single statement.
    const RaceState& race_;
    bool entireCar_;
    std::vector<std::string>& faults_;
};

void checkLoad(const std::string& bytes, int finishNose, std::vector<std::string>& faults)
{
    RaceState race;
    race.Rules = RuleTable::defaults();
    // Set after the defaults, which would overwrite it, and before the load, which takes its
    // finish setting from the race.
    race.Rules.set(RuleKey::FinishNose, finishNose);
    const bool entireCar = finishNose == FinishEntireCarValue;
    const RaceTrackLoad load = RaceTrackLoader::readRaceTrack(race, bytes);
    if (!load.loaded()) {
        // No LoadCheck exists yet, so the prefix is put together here and has to match the wording
        // in fault().
        faults.push_back(std::string(entireCar ? "Entire Car" : "Nose of Car") + ": not loaded: " + load.problem);
        return;
    }
    LoadCheck(race, entireCar, faults).run();
}

void checkDesignerOrder(const std::string& bytes, std::vector<std::string>& faults)
{
    TrackModel model;
    if (!TrackFileParser(model).parseBytes(bytes).complete()) {
        faults.emplace_back("Designer: the file is not read whole");
        return;
    }
    // NormalizeLaneOrder works in place, so a copy is needed for comparison. The whole model is
    // compared, which also catches renumbered codes and traded links.
    const TrackModel before = model;
    if (!NormalizeLaneOrder(model).has_value()) faults.emplace_back("Designer: the lanes cannot be ordered");
    else if (!(model == before)) faults.emplace_back("Designer: opening the file reorders its lanes");
}

} // namespace

std::vector<std::string> playabilityFaults(const std::string& trackBytes)
{
    std::vector<std::string> faults;
    checkLoad(trackBytes, FinishNoseOfCar, faults);
    checkLoad(trackBytes, FinishEntireCarValue, faults);
    checkDesignerOrder(trackBytes, faults);
    return faults;
}

} // namespace tvo::test
