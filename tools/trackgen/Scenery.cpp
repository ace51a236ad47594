/*
 * Turns a planned circuit into background polygons, working in three frames: the map, a box frame
 * along and across the main straight, and arcs around each bend's centre. The SceneryBuilder
 * constructor gathers the road points and the straight's boxes, which build() and its helpers then
 * read. The order in build() is the drawing order, and it also carries data: lakes must be placed
 * before trees, because treeFits checks against the lakes that were accepted. The result depends
 * only on the inputs, as the trees come from a seeded generator.
 */
#include "tools/trackgen/Scenery.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tvo::trackgen {

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr int Medium = 2;
constexpr int High = 3;
constexpr int VeryHigh = 4;

struct Point {
    double x = 0.0;
    double y = 0.0;
};

double radians(double degrees) { return degrees * Pi / 180.0; }
double sign(double v) { return v < 0.0 ? -1.0 : 1.0; }

BackgroundPolygon polygon(int detail, int fill, int outline, const std::vector<Point>& points)
{
    BackgroundPolygon p;
    p.Detail = detail;
    // The outline colour comes first in Color, the reverse of this function's parameter order.
    p.Color = {outline, fill};
    for (const Point& q : points)
        p.Vtxs.push_back({static_cast<int>(std::lround(q.x)), static_cast<int>(std::lround(q.y))});
    return p;
}

// A small deterministic generator, so that the scenery is the same on every run.
struct Lcg {
    unsigned state;
    double next()
    {
        // Unsigned arithmetic wraps on overflow, which the generator relies on.
        state = state * 1664525u + 1013904223u;
        // Drops the low 8 bits, the least random ones in such a generator, and scales the
        // remaining 24 of a 32-bit state to the range from 0 up to but not including 1.
        return (state >> 8) / 16777216.0;
    }
    double between(double a, double b) { return a + (b - a) * next(); }
};

// A rectangle across the main straight: `ahead` along it from the finish line, `right`
// across it (right of the direction of travel).
struct StraightBox {
    double ahead0, ahead1, right0, right1;
};

class SceneryBuilder {
public:
    // The plan and layout are kept by reference and must outlive the builder; the model is read
    // only here. Its pit and garage spaces count as road too, so the assembler has to fill them
    // first.
    SceneryBuilder(const CircuitPlan& plan, const CircuitLayout& layout, const TrackModel& model)
        : plan_(plan), layout_(layout)
    {
        for (const Lane& lane : model.Lanes)
            for (const Space& s : lane.Spaces) road_.push_back({s.Vtx[0].X, s.Vtx[0].Y});
        pitSign_ = plan.pitSide == PitSide::Right ? 1.0 : -1.0;
        pitEdge_ = plan.pitSide == PitSide::Right ? layout.laneOffsets.back() : layout.laneOffsets.front();
        farEdge_ = plan.pitSide == PitSide::Right ? layout.laneOffsets.front() : layout.laneOffsets.back();
        // The main straight's buildings stay between the bends at its ends.
        const double before = -(layout.rowsBeforeLine - 1) * 2.0 * SpaceHalfLength;
        const double after = (layout.rowsAfterLine - 1) * 2.0 * SpaceHalfLength;
        paddock_ = box(before, after, 255, 950, pitSign_, pitEdge_);
        building_ = box(-1100, 1100, 300, 500, pitSign_, pitEdge_);
        // The negated sign puts the stand across the road from the pit, measured from the
        // outermost racing lane on that side.
        stand_ = box(before, after, 170, 430, -pitSign_, farEdge_);
    }

    std::vector<BackgroundPolygon> build()
    {
        add(polygon(Medium, rgb(112, 112, 116), rgb(90, 90, 94), corners(paddock_)));
        for (const PlannedCorner& c : layout_.corners) addGravel(c);
        addGrandstand();
        addPitBuilding();
        for (const ScenerySpot& lake : plan_.lakes) addLake(lake);
        addTrees();
        for (const PlannedCorner& c : layout_.corners) addKerbs(c);
        return polygons_;
    }

private:
    StraightBox box(double a0, double a1, double from, double to, double side, double edge) const
    {
        // Distances count outwards from the edge, so on the left they come out reversed and need
        // sorting: edge -100, side -1, from 300 to 500 gives -400 and -600, stored as right0 =
        // -600 and right1 = -400.
        const double r0 = edge + side * from;
        const double r1 = edge + side * to;
        return {a0, a1, std::min(r0, r1), std::max(r0, r1)};
    }

    Point onStraight(double ahead, double right) const
    {
        // The y axis points down the map, so at heading 0 right means larger y. At heading 90, 100
        // ahead and 50 right lands at lineX - 50, lineY + 100.
        const double h = radians(plan_.heading);
        return {plan_.lineX + ahead * std::cos(h) - right * std::sin(h),
                plan_.lineY + ahead * std::sin(h) + right * std::cos(h)};
    }

    std::vector<Point> corners(const StraightBox& b) const
    {
        return {onStraight(b.ahead0, b.right0), onStraight(b.ahead1, b.right0), onStraight(b.ahead1, b.right1),
                onStraight(b.ahead0, b.right1)};
    }

    bool inside(const StraightBox& b, const Point& p, double margin) const
    {
        // Undoes the rotation of onStraight, so the box can be tested along its own axes; a
        // positive margin widens it on all four sides.
        const double h = radians(plan_.heading);
        const double dx = p.x - plan_.lineX;
        const double dy = p.y - plan_.lineY;
        const double ahead = dx * std::cos(h) + dy * std::sin(h);
        const double right = -dx * std::sin(h) + dy * std::cos(h);
        return ahead > b.ahead0 - margin && ahead < b.ahead1 + margin && right > b.right0 - margin &&
               right < b.right1 + margin;
    }

    static Point onArc(const PlannedCorner& c, double heading, double radius)
    {
        // The heading is the direction of travel at that point of the bend, not the angle seen
        // from the centre. The sign of the turn places the point opposite the centre, so left and
        // right bends share one formula.
        const double h = radians(heading);
        const double s = sign(c.turn);
        return {c.centreX + s * radius * std::sin(h), c.centreY - s * radius * std::cos(h)};
    }

    double roadDistance(const Point& p) const
    {
        double best = std::numeric_limits<double>::max();
        // Measures to the centre of the nearest space, not to the edge of the road, so callers'
        // limits include the half width of a space.
        for (const Point& q : road_) best = std::min(best, std::hypot(p.x - q.x, p.y - q.y));
        return best;
    }

    void add(BackgroundPolygon p) { polygons_.push_back(std::move(p)); }

    // Sand beyond the outside of a bend, running on past its exit where cars go off.
    void addGravel(const PlannedCorner& c)
    {
        const double s = sign(c.turn);
        // A right bend of 90 degrees entered at heading 0 gets sand from -4 to 108 degrees; a left
        // one from 4 to -108.
        const double from = c.startHeading - s * 4.0;
        const double to = c.startHeading + c.turn + s * 18.0;
        // Tries the deepest trap first and narrows it from 240 to 90 until its outer rim keeps
        // clear of all road, including other parts of the lap. A bend where even 90 does not fit
        // gets no gravel.
        for (double depth = 240.0; depth >= 90.0; depth -= 30.0) {
            std::vector<Point> outer;
            std::vector<Point> inner;
            const int steps = std::max(3, static_cast<int>(std::abs(to - from) / 8.0));
            for (int i = 0; i <= steps; ++i) {
                const double h = from + (to - from) * i / steps;
                outer.push_back(onArc(c, h, c.outerRadius + depth));
                inner.push_back(onArc(c, h, c.outerRadius + 15.0));
            }
            const bool clear = std::all_of(outer.begin(), outer.end(), [&](const Point& p) { return roadDistance(p) > 150.0; });
            if (!clear) continue;
            // The inner rim is added backwards so that the outline runs round the trap without
            // crossing itself.
            outer.insert(outer.end(), inner.rbegin(), inner.rend());
            add(polygon(Medium, rgb(224, 204, 146), rgb(186, 164, 108), outer));
            return;
        }
    }

    void addGrandstand()
    {
        add(polygon(Medium, rgb(150, 150, 160), rgb(70, 70, 80), corners(stand_)));
        const double depth = stand_.right1 - stand_.right0;
        // The roof covers the 35 percent of the depth farthest from the road: 91 of the stand's
        // 260 units.
        const StraightBox roof{stand_.ahead0, stand_.ahead1, pitSign_ > 0 ? stand_.right0 : stand_.right1 - depth * 0.35,
                               pitSign_ > 0 ? stand_.right0 + depth * 0.35 : stand_.right1};
        add(polygon(High, rgb(176, 44, 44), rgb(110, 24, 24), corners(roof)));
        for (double a = stand_.ahead0 + 100.0; a + 40.0 < stand_.ahead1; a += 300.0) {
            const StraightBox aisle{a, a + 40.0, stand_.right0 + 10.0, stand_.right1 - 10.0};
            add(polygon(VeryHigh, rgb(200, 200, 206), rgb(200, 200, 206), corners(aisle)));
        }
    }

    void addPitBuilding()
    {
        add(polygon(Medium, rgb(226, 226, 216), rgb(120, 120, 112), corners(building_)));
        const double mid = (building_.right0 + building_.right1) / 2.0;
        // Windows start at -1040 and repeat every 200; the last of the 11 runs from 960 to 1080,
        // inside the building's end at 1100.
        for (double a = building_.ahead0 + 60.0; a + 120.0 < building_.ahead1; a += 200.0) {
            const StraightBox window{a, a + 120.0, mid - 25.0, mid + 25.0};
            add(polygon(VeryHigh, rgb(90, 140, 190), rgb(50, 80, 120), corners(window)));
        }
    }

    void addLake(const ScenerySpot& lake)
    {
        std::vector<Point> shore;
        for (int i = 0; i < 24; ++i) {
            const double t = 2.0 * Pi * i / 24.0;
            const double r = lake.radius * (1.0 + 0.12 * std::sin(3.0 * t) + 0.07 * std::cos(5.0 * t));
            shore.push_back({lake.x + r * std::cos(t) * 1.3, lake.y + r * std::sin(t)});
        }
        // A rejected lake is not stored in lakes_, so trees may grow where it would have been.
        if (!std::all_of(shore.begin(), shore.end(), [&](const Point& p) { return roadDistance(p) > 220.0; })) return;
        lakes_.push_back(lake);
        add(polygon(High, rgb(58, 116, 196), rgb(36, 78, 150), shore));
    }

    bool treeFits(const Point& p, double r) const
    {
        if (roadDistance(p) < 270.0 + r) return false;
        if (inside(paddock_, p, r + 40.0) || inside(stand_, p, r + 60.0)) return false;
        for (const ScenerySpot& lake : lakes_)
            if (std::hypot((p.x - lake.x) / 1.3, p.y - lake.y) < lake.radius * 1.25 + r) return false;
        for (const ScenerySpot& t : trees_)
            if (std::hypot(p.x - t.x, p.y - t.y) < 0.9 * (r + t.radius)) return false;
        return true;
    }

    void addTrees()
    {
        if (plan_.treeArea.size() != 4) return;
        Lcg rng{plan_.treeSeed};
        // Caps the search so that a crowded area ends with fewer trees instead of looping forever;
        // 150 trees allow 6000 tries.
        const int attempts = plan_.treeCount * 40;
        for (int i = 0; i < attempts && static_cast<int>(trees_.size()) < plan_.treeCount; ++i) {
            // Braces evaluate from left to right, so x is drawn before y. Changing the order or
            // number of draws moves all later trees.
            const Point p{rng.between(plan_.treeArea[0], plan_.treeArea[2]), rng.between(plan_.treeArea[1], plan_.treeArea[3])};
            const double r = rng.between(45.0, 95.0);
            if (!treeFits(p, r)) continue;
            trees_.push_back({p.x, p.y, r});
            std::vector<Point> crown;
            for (int k = 0; k < 8; ++k) {
                const double t = 2.0 * Pi * (k + 0.5) / 8.0;
                crown.push_back({p.x + r * std::cos(t), p.y + r * std::sin(t)});
            }
            // The new tree is already counted here, so the third is the first dark one and the
            // second the first at VeryHigh.
            const bool dark = trees_.size() % 3 == 0;
            add(polygon(trees_.size() % 2 == 0 ? VeryHigh : High, dark ? rgb(18, 70, 28) : rgb(34, 98, 40),
                        rgb(12, 46, 18), crown));
        }
    }

    // Red and white kerb stones along the inside of the bend's middle part.
    void addKerbs(const PlannedCorner& c)
    {
        const double from = c.startHeading + c.turn * 0.2;
        const double to = c.startHeading + c.turn * 0.8;
        // A 90 degree bend has kerbs over its middle 54 degrees, and 54 / 7 truncates to 7 stones,
        // each stretched a little to fill the arc.
        const int stones = std::max(2, static_cast<int>(std::abs(to - from) / 7.0));
        for (int i = 0; i < stones; ++i) {
            const double h0 = from + (to - from) * i / stones;
            const double h1 = from + (to - from) * (i + 1) / stones;
            const std::vector<Point> stone{onArc(c, h0, c.innerRadius - 28.0), onArc(c, h1, c.innerRadius - 28.0),
                                           onArc(c, h1, c.innerRadius), onArc(c, h0, c.innerRadius)};
            const int colour = i % 2 == 0 ? rgb(210, 30, 30) : rgb(240, 240, 240);
            add(polygon(VeryHigh, colour, colour, stone));
        }
    }

    const CircuitPlan& plan_;
    const CircuitLayout& layout_;
    std::vector<Point> road_;
    double pitSign_ = 1.0;
    double pitEdge_ = 0.0;
    double farEdge_ = 0.0;
    StraightBox paddock_{};
    StraightBox building_{};
    StraightBox stand_{};
    // Holds accepted lakes only, for treeFits to read.
    std::vector<ScenerySpot> lakes_;
    std::vector<ScenerySpot> trees_;
    std::vector<BackgroundPolygon> polygons_;
};

} // namespace

std::vector<BackgroundPolygon> buildScenery(const CircuitPlan& plan, const CircuitLayout& layout, const TrackModel& model)
{
    return SceneryBuilder(plan, layout, model).build();
}

} // namespace tvo::trackgen
