#include "DesignerUser.h"

#include "designer/editor/PanelItems.h"
#include "designer/tools/PolyColors.h"
#include "designer/tools/StartGridTools.h"
#include "game/files/RaceState.h"
#include "game/files/RaceTrackLoader.h"
#include "support/RaceDriver.h"
#include "support/TrackPlayability.h"
#include "track/ItemReader.h"
#include "track/SpaceSymbol.h"

#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <iostream>

#include <unistd.h>

namespace tvo::test {
namespace {

// The circuit: every racing lane leaves the finish line along +X, turns right through six
// corners of five spaces, each space turning 12 degrees, and runs back into the line.
// Between the corners lie straights of whole spaces whose vectors cancel, so that every
// lane closes on itself. Seen from the inside lane, a corner space's inner edge is a chord
// of the bend: the inside lane's corner spaces are 0.9 long, the middle lane's 1.0 and the
// outside lane's 1.1, which keeps the lanes side by side; the inside and outside lanes turn
// their first corner space and the space after the corner by half a step, the staggered
// middle lane by whole steps.
constexpr int RowsAfterLine = 8;
constexpr int RowsBeforeLine = 30;
constexpr std::array<int, 5> StraightsBetween = {3, 16, 26, 15, 4};
constexpr int CornerSpaces = 5;
constexpr int StepDegrees = 12;
constexpr int Corners = 6;

struct LanePlan {
    int lane;
    int firstSpace;  // the template's space the lane is grown from
    int scaleSteps;  // of a corner space: -1 shorter, 0, +1 longer
    bool halfTurns;  // half a step into and out of each corner (the unstaggered lanes)
};
constexpr std::array<LanePlan, 3> RacingLanes = {{{2, 0, -1, true}, {1, 1, 0, false}, {0, 0, 1, true}}};

struct CornerPlan {
    const char* name;
    int stops;
};
constexpr std::array<CornerPlan, Corners> CornerPlans = {{
    {"First Bend", 2}, {"Gravel Kink", 1}, {"Long Right", 3}, {"Lake Turn", 1}, {"Back Sweep", 2}, {"Home Bend", 2},
}};

// An empty place inside the ring, where a press picks no space.
constexpr PointF InnerGround{-2000, 2500};

std::filesystem::path outputFolder()
{
    if (const char* out = std::getenv("TVO_E2E_OUT"); out && *out)
        return out;
    return std::filesystem::path(::testing::TempDir()) / ("designer-ring-" + std::to_string(::getpid()));
}

struct DesignerRing : DesignerUser {
    int arrowItem = symbolItemOf(SpaceSymbol::ArrowLight);

    void addSpaces(int count)
    {
        for (int i = 0; i < count; ++i)
            press("AddSpace");
    }

    void turnPending(int degrees) { rotate(InnerGround, degrees); }

    void layCornerSpace(const LanePlan& plan, int degrees)
    {
        turnPending(degrees);
        press("AddSpace");
        if (plan.scaleSteps == 0)
            return;
        select(plan.lane, state().CurrSpace - 1);
        press(plan.scaleSteps < 0 ? "ScaleSpaceDown" : "ScaleSpaceUp");
        press("AddSpace");
    }

    void layLane(const LanePlan& plan)
    {
        select(plan.lane, plan.firstSpace);
        while (state().CurrCOR != 4) // the rear corner on the inside of the right turns
            press("ChangeCOR");
        addSpaces(RowsAfterLine);
        for (int corner = 0; corner < Corners; ++corner) {
            editor.chooseSymbol(arrowItem);
            for (int k = 0; k < CornerSpaces; ++k)
                layCornerSpace(plan, plan.halfTurns && k == 0 ? StepDegrees / 2 : StepDegrees);
            if (plan.halfTurns)
                turnPending(StepDegrees / 2);
            editor.chooseSymbol(0);
            addSpaces(corner + 1 < Corners ? StraightsBetween[static_cast<std::size_t>(corner)]
                                           : RowsBeforeLine - (plan.halfTurns ? 0 : 1));
        }
        select(plan.lane, 0);
        editor.MnuReorder();
    }

    int lastSpace(int lane) { return static_cast<int>(model().Lanes.at(static_cast<std::size_t>(lane)).Spaces.size()) - 1; }

    // The space of `lane` whose centre lies nearest to `p`.
    int nearestSpace(int lane, PointF p)
    {
        int best = 0;
        float bestDistance = 1e30f;
        for (int i = 0; i <= lastSpace(lane); ++i) {
            const PointF c = model().spaceAt(lane, i)->Vtx[0];
            const float d = std::hypot(c.X - p.X, c.Y - p.Y);
            if (d < bestDistance) {
                bestDistance = d;
                best = i;
            }
        }
        return best;
    }

    // The pit lane beside the main straight from six rows before the line to five after it,
    // the garages beside its ten boxes.
    void layPitLane()
    {
        press("TranslateSpace");
        drag(model().spaceAt(4, 0)->Vtx[0], -1200, -200);
        addSpaces(12);
        drag(model().spaceAt(3, 0)->Vtx[0], -1200, 0);
        select(4, 1);
        EXPECT_NE(ui.control("MnuCreatePitPaint", ControlState::Enabled), std::optional<bool>(false));
        editor.MnuCreatePitPaint();
        press("RotateSpace");
    }

    void link(int lane, int space, int toLane, int toSpace, std::string_view kind)
    {
        select(lane, space);
        press("SetPrimarySpace");
        select(toLane, toSpace);
        press(kind);
    }

    // The neighbour's space level with or just behind a space, by lane position.
    int besideIn(int lane, float position)
    {
        int beside = 0;
        for (int i = 0; i <= lastSpace(lane); ++i)
            if (model().spaceAt(lane, i)->LanePosition <= position)
                beside = i;
        return beside;
    }

    // Corner spaces take no next links (their single arrows refuse them): each is tagged
    // with the spaces beside it, the higher lane first.
    void tagCornerSpaces()
    {
        for (int lane = 0; lane <= 2; ++lane)
            for (int i = 0; i <= lastSpace(lane); ++i) {
                const Space& s = *model().spaceAt(lane, i);
                if (s.Segment % 2 == 0)
                    continue;
                const float position = s.LanePosition;
                select(lane, i);
                press("SetPrimarySpace");
                for (int other : {lane + 1, lane - 1}) {
                    if (other < 0 || other > 2)
                        continue;
                    select(other, besideIn(other, position));
                    press("SetAdjacentSpace");
                }
            }
    }

    void tagPitLane()
    {
        const int beside = nearestSpace(2, model().spaceAt(4, 0)->Vtx[0]);
        link(2, beside - 1, 4, 0, "SetNextSpace");
        link(4, 0, 2, beside, "SetAdjacentSpace");
        select(2, beside - 1);
        press("SetAdjacentSpace");
        link(4, lastSpace(4), 2, nearestSpace(2, model().spaceAt(4, lastSpace(4))->Vtx[0]) + 1, "SetNextSpace");
    }

    void tagTrack()
    {
        messages.expect("Segments Created", vbOK);
        editor.MnuAssignSeg();
        EXPECT_EQ(ui.control("MnuAutoTagSpaces", ControlState::Enabled), std::optional<bool>(true));
        messages.expect("Space Tags Created", vbOK);
        editor.MnuAutoTagSpaces();
        tagCornerSpaces();
        tagPitLane();
    }

    void makeGrid()
    {
        select(2, lastSpace(2));
        editor.chooseGridPosition(1);
        select(1, lastSpace(1));
        editor.chooseGridPosition(2);
        editor.MnuCreateStartGrid(NormalGridRowStep);
    }

    // The spaces each racing lane gives a corner, and the middle one of the inside lane.
    struct CornerSpan {
        std::array<int, 3> counts{};
        int insideMiddle = -1;
    };
    CornerSpan spanOf(int corner)
    {
        CornerSpan span;
        for (int lane = 0; lane <= 2; ++lane)
            for (int i = 0; i <= lastSpace(lane); ++i)
                if (model().spaceAt(lane, i)->Segment == 2 * corner + 1 && ++span.counts[static_cast<std::size_t>(lane)] == 3 &&
                    lane == 2)
                    span.insideMiddle = i;
        return span;
    }

    // A flag inside each bend, beside the middle space of the inside lane's corner.
    void addCorners()
    {
        press("EditCorner");
        for (int corner = 0; corner < Corners; ++corner) {
            const CornerSpan span = spanOf(corner);
            ASSERT_GE(span.insideMiddle, 0) << "corner " << corner;
            const Space& s = *model().spaceAt(2, span.insideMiddle);
            const double a = s.Rotation * 3.14159265358979 / 180.0;
            click({s.Vtx[0].X - 450 * static_cast<float>(std::sin(a)), s.Vtx[0].Y + 450 * static_cast<float>(std::cos(a))});
            ASSERT_EQ(state().CurrCorner, corner);
            const CornerPlan& plan = CornerPlans[static_cast<std::size_t>(corner)];
            const auto [shortest, longest] = std::minmax_element(span.counts.begin(), span.counts.end());
            EXPECT_EQ(editor.FillCornerArray({plan.name, std::to_string(plan.stops), std::to_string(*longest),
                                              std::to_string(*shortest)}),
                      std::nullopt);
        }
    }

    void paintCurrentPolygon(int paletteItem)
    {
        editor.polyColourItem(true, paletteItem);
        editor.polyColourItem(false, paletteItem);
    }

    // The infield from the outline tool, laid under a lake and a road to the paddock.
    void addScenery()
    {
        press("PolyMode");
        editor.CreateTrackOutline();
        press("PolyBack"); // the infield, current after the outline tool, to the bottom
        press("CreateRectangle");
        click({-5200, 1700});
        click({-3400, 3100});
        paintCurrentPolygon(7); // "Water (Lake/Stream)"
        press("CreateRoad");
        // A centre line whose slope keeps its sign gives a band of even width.
        for (PointF p : {PointF{-300, 700}, PointF{-1500, 1500}, PointF{-3000, 2400}})
            click(p);
        click({-3000, 2400}, 2);
        dialogs.color(0x2E6B22);
        editor.MnuSetBackColor();
        press("RotateSpace");
    }

    void describeAndSave(const std::filesystem::path& file)
    {
        TrackInfoForm info = trackInfoForm(model());
        info.TrackInfoTxt = {"Designer Ring", "1.0", "Torvalo designer tests",
                             "Six right-hand bends round a lake, laid space by space in the designer",
                             "Test ground"};
        info.WeatherTxt = {"6", "12"};
        ui.trackInfoAnswer = info;
        press("TrackInfo");
        dialogs.save(file.string());
        press("SaveTrack");
    }

    void build(const std::filesystem::path& file)
    {
        press("New3Lane");
        for (int i = 0; i < 7; ++i)
            editor.ChangeZoom(-0.25f);
        press("CenterView");
        press("GridFine");
        press("RotateSpace");
        for (DrawToggle toggle : {DrawToggle::SpaceCOR, DrawToggle::Next, DrawToggle::Adjacent, DrawToggle::Flags})
            showDrawing(toggle);
        for (const LanePlan& plan : RacingLanes)
            layLane(plan);
        layPitLane();
        tagTrack();
        makeGrid();
        addCorners();
        addScenery();
        describeAndSave(file);
    }
};

// The lanes laid from the plan close on themselves: each lane's last space ends where its
// first begins.
void expectClosedLanes(const TrackModel& track)
{
    for (int lane = 0; lane <= 2; ++lane) {
        const auto& spaces = track.Lanes.at(static_cast<std::size_t>(lane)).Spaces;
        EXPECT_EQ(spaces.size(), 132u);
        const Space& first = spaces.front();
        const Space& last = spaces.back();
        EXPECT_NEAR(last.Vtx[2].X, first.Vtx[1].X, 2) << track.Lanes[static_cast<std::size_t>(lane)].Name;
        EXPECT_NEAR(last.Vtx[2].Y, first.Vtx[1].Y, 2) << track.Lanes[static_cast<std::size_t>(lane)].Name;
        EXPECT_NEAR(last.Vtx[3].X, first.Vtx[4].X, 2) << track.Lanes[static_cast<std::size_t>(lane)].Name;
        EXPECT_NEAR(last.Vtx[3].Y, first.Vtx[4].Y, 2) << track.Lanes[static_cast<std::size_t>(lane)].Name;
    }
}

// The file keeps reals to seven significant digits: points read back lie within a
// hundredth of a world unit of the ones saved, and the records are otherwise the same.
template <typename Record>
bool sameRecord(Record read, const Record& saved)
{
    for (std::size_t v = 0; v < read.Vtx.size(); ++v) {
        if (std::fabs(read.Vtx[v].X - saved.Vtx[v].X) > 0.01f || std::fabs(read.Vtx[v].Y - saved.Vtx[v].Y) > 0.01f)
            return false;
        read.Vtx[v] = saved.Vtx[v];
    }
    return read == saved;
}

// Part by part, so that a difference names its place.
void expectSameTrack(const TrackModel& read, const TrackModel& saved)
{
    ASSERT_EQ(read.Lanes.size(), saved.Lanes.size());
    for (std::size_t l = 0; l < read.Lanes.size(); ++l) {
        EXPECT_EQ(read.Lanes[l].Name, saved.Lanes[l].Name);
        ASSERT_EQ(read.Lanes[l].Spaces.size(), saved.Lanes[l].Spaces.size()) << saved.Lanes[l].Name;
        for (std::size_t i = 0; i < read.Lanes[l].Spaces.size(); ++i)
            EXPECT_TRUE(sameRecord(read.Lanes[l].Spaces[i], saved.Lanes[l].Spaces[i])) << saved.Lanes[l].Name << " " << i;
    }
    // Position 0 is the grid combo's "None" item, never written.
    for (int p = 1; p < StartPositionCount; ++p)
        EXPECT_EQ(read.StartPositions[static_cast<std::size_t>(p)], saved.StartPositions[static_cast<std::size_t>(p)]) << p;
    ASSERT_EQ(read.Corners.size(), saved.Corners.size());
    for (std::size_t k = 0; k < read.Corners.size(); ++k)
        EXPECT_TRUE(sameRecord(read.Corners[k], saved.Corners[k])) << saved.Corners[k].Name;
    EXPECT_EQ(read.BackgroundPolygons, saved.BackgroundPolygons);
    EXPECT_EQ(read.TrackBackColor, saved.TrackBackColor);
    EXPECT_EQ(read.Header, saved.Header);
}

// The outline tool's infield (its Concrete polygon finds no turn in the last lane, the
// garages, and is dropped) lies under the lake and the road.
void expectScenery(const TrackModel& track)
{
    const auto& polygons = track.BackgroundPolygons;
    ASSERT_EQ(polygons.size(), 3u);
    const auto colours = [](const BackgroundPolygon& p) { return std::vector<int>(p.Color.begin(), p.Color.end()); };
    const auto palette = [](int item) { return static_cast<int>(PolyColors[static_cast<std::size_t>(item)].colour); };
    EXPECT_EQ(colours(polygons[0]), std::vector<int>(2, palette(4)));
    EXPECT_GT(polygons[0].Vtxs.size(), 30u);
    EXPECT_EQ(colours(polygons[1]), std::vector<int>(2, palette(7)));
    EXPECT_EQ(polygons[1].Vtxs, (std::vector<PolyPoint>{{-5200, 1700}, {-3400, 1700}, {-3400, 3100}, {-5200, 3100}}));
    EXPECT_EQ(colours(polygons[2]), std::vector<int>(2, palette(3)));
    EXPECT_EQ(polygons[2].Vtxs.size(), 6u);
    EXPECT_EQ(track.TrackBackColor, 0x2E6B22);
}

// The game's loader takes the track under both finish settings with its figures.
void expectRaceLoads(const std::string& bytes)
{
    for (int finish : {FinishNoseOfCar, FinishEntireCarValue}) {
        RaceState race;
        race.Rules = RuleTable::defaults();
        race.Rules.set(RuleKey::FinishNose, finish);
        const RaceTrackLoad load = RaceTrackLoader::readRaceTrack(race, bytes);
        EXPECT_TRUE(load.loaded()) << load.problem;
        EXPECT_EQ(load.numCorners, Corners);
        EXPECT_EQ(load.totalStops, 11);
        EXPECT_EQ(race.Track.Header.TrackName, "Designer Ring");
    }
}

// The track and a game file of a 20-car race at its start, left for a look in the programs.
std::filesystem::path leaveOutput(const std::filesystem::path& file)
{
    const std::filesystem::path out = outputFolder();
    std::filesystem::create_directories(out);
    std::filesystem::copy_file(file, out / file.filename(), std::filesystem::copy_options::overwrite_existing);
    std::cout << "Designer Ring track and game file in " << out << "\n";
    RaceSetup start;
    start.trackFile = out / file.filename();
    start.cars = 20;
    start.saves = {{0, "ROLL POSN WAIT", out / "Designer Ring.tvo"}};
    EXPECT_EQ(playRace(start).saved, 1);
    return start.trackFile;
}

void raceToTheResults(const std::filesystem::path& trackFile)
{
    const struct {
        int cars;
        int laps;
        bool rules;
        std::uint64_t seed;
        int reopenAt; // saved, opened from the game file and played on in step
        bool entireCar;
    } races[] = {{2, 1, true, 2, 0, false},   {8, 3, false, 8, 0, false},  {20, 1, true, 20, 0, false},
                 {20, 3, false, 21, 0, true}, {8, 1, true, 80, 150, false}, {8, 3, true, 81, 0, true}};
    for (const auto& r : races) {
        RaceSetup setup;
        setup.trackFile = trackFile;
        setup.cars = r.cars;
        setup.laps = r.laps;
        setup.rules = r.rules;
        setup.seed = r.seed;
        setup.reopenAt = r.reopenAt;
        setup.entireCarFinish = r.entireCar;
        const RaceOutcome outcome = playRace(setup);
        EXPECT_TRUE(outcome.finished && outcome.failure.empty()) << r.cars << " cars: " << outcome.failure;
        EXPECT_EQ(outcome.reopened, r.reopenAt > 0) << r.cars << " cars";
        std::cout << r.cars << " cars, " << r.laps << " laps, rules " << (r.rules ? "on" : "off") << ", seed " << r.seed
                  << (r.entireCar ? ", entire car" : "") << ": results after " << outcome.rounds << " rounds\n";
    }
}

TEST_F(DesignerRing, ATrackLaidInTheDesignerIsSavedReadBackAndRaced)
{
    const std::filesystem::path file = tracks() / "Designer Ring.trk";
    build(file);
    ASSERT_FALSE(HasFailure());
    EXPECT_TRUE(messages.done());
    EXPECT_TRUE(dialogs.done());
    expectClosedLanes(model());
    expectScenery(model());
    ASSERT_TRUE(std::filesystem::exists(file));

    // The designer opens the file to the model it saved; the centre of rotation stays behind.
    TrackModel saved = model();
    for (Lane& lane : saved.Lanes)
        for (Space& s : lane.Spaces)
            s.COR = 0;
    RecordingEditorUi readerUi;
    ManualTimerFactory readerTimers;
    TrackEditor reader{{surface, messages, readerTimers, readerUi, dialogs, settings, tracks()}};
    reader.runCommandLine("\"" + file.string() + "\"");
    expectSameTrack(reader.model(), saved);

    const std::string bytes = readFileBytes(file).value_or("");
    expectRaceLoads(bytes);
    EXPECT_THAT(playabilityFaults(bytes), ::testing::IsEmpty());
    raceToTheResults(leaveOutput(file));
}

} // namespace
} // namespace tvo::test
