/*
 * Turns a circuit plan into placed spaces for each racing lane. The plan is checked first, then
 * walked once to solve the two closing straights and again to place spaces, with the same stepping
 * function both times so that the two walks agree. A builder carries the running lane position and
 * segment number from piece to piece. Coordinates are rounded only when a space is stored, so
 * rounding errors do not build up along the lap.
 */
#include "tools/trackgen/CircuitLayout.h"

#include "track/SpaceSymbol.h"
#include "track/TrackRecords.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tvo::trackgen {

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double RowLength = 2.0 * SpaceHalfLength;
constexpr double LaneSpacing = 2.0 * SpaceHalfWidth;

// A point on the plan with a heading in degrees. The heading is not wrapped while pieces are
// walked, so it may pass 360 or go below zero.
struct Pose {
    double x = 0.0;
    double y = 0.0;
    double heading = 0.0;
};

double radians(double degrees) { return degrees * Pi / 180.0; }

// Rounds to a fixed grid so that the written numbers do not depend on the last bits of
// the trigonometry.
double snap(double value, double step) { return std::round(value / step) * step; }

// The point `ahead` along the heading and `right` across it (right as seen in the
// direction of travel, which is down the screen for heading 0).
Pose offset(const Pose& p, double ahead, double right)
{
    // With y pointing down the screen, heading 0 runs along +x and its right side is +y: 10 ahead
    // and 5 right moves the point by (10, 5).
    const double h = radians(p.heading);
    return {p.x + ahead * std::cos(h) - right * std::sin(h), p.y + ahead * std::sin(h) + right * std::cos(h),
            p.heading};
}

// Zero counts as positive; the result is used as a factor and must not be 0.
double sign(double v) { return v < 0.0 ? -1.0 : 1.0; }

// Centre of the turn of a corner piece that starts at `p`.
Pose turnCentre(const Pose& p, const PlanPiece& corner) { return offset(p, 0.0, sign(corner.turn) * corner.radius); }

// The point of a corner at `heading`, on the circle of `radius` about `centre`.
Pose onArc(const Pose& centre, double heading, double radius, double turnSign)
{
    // The centre of a right turn lies to the right of the car, so the point lies to the left of
    // the centre, hence the minus. For radius 50 and a right turn, heading 0 gives (centre x,
    // centre y - 50) and heading 90 gives (centre x + 50, centre y).
    return offset({centre.x, centre.y, heading}, 0.0, -turnSign * radius);
}

// Gives the pose at the end of a piece. The length counts for straights only; a corner is fixed by
// its radius and turn.
Pose advance(const Pose& p, const PlanPiece& piece, double length)
{
    if (piece.kind == PlanPiece::Kind::Straight) return offset(p, length, 0.0);
    const Pose c = turnCentre(p, piece);
    Pose end = onArc(c, p.heading + piece.turn, piece.radius, sign(piece.turn));
    end.heading = p.heading + piece.turn;
    return end;
}

// Lengths of the straights: fixed ones from their rows, the two closing ones solved so that
// the centre line ends where it starts.
std::vector<double> straightLengths(const CircuitPlan& plan)
{
    // Closing straights keep length 0 during this walk, so the end point misses the start by
    // exactly what the two of them must cover together.
    std::vector<double> lengths(plan.pieces.size(), 0.0);
    std::vector<std::size_t> closing;
    double turns = 0.0;
    Pose p{plan.lineX, plan.lineY, static_cast<double>(plan.heading)};
    std::vector<double> closingHeadings;
    for (std::size_t i = 0; i < plan.pieces.size(); ++i) {
        const PlanPiece& piece = plan.pieces[i];
        if (piece.kind == PlanPiece::Kind::Straight && piece.closesLoop) {
            closing.push_back(i);
            closingHeadings.push_back(p.heading);
        } else if (piece.kind == PlanPiece::Kind::Straight) {
            lengths[i] = piece.rows * RowLength;
        } else {
            turns += piece.turn;
        }
        p = advance(p, piece, lengths[i]);
    }
    // Left and right turns cancel out, and the sum must be one full turn either way. Otherwise the
    // end heading would not match the start, whatever the lengths.
    if (std::abs(std::abs(turns) - 360.0) > 1e-9) throw std::runtime_error("the corners do not turn once round");
    if (closing.size() != 2) throw std::runtime_error("a plan needs exactly two closing straights");

    // Solves l1 * direction1 + l2 * direction2 = (ex, ey) by Cramer's rule. With headings 90 and
    // 180 and a gap of (-30, 40), det is 1, l1 is 40 and l2 is 30.
    const double ex = plan.lineX - p.x;
    const double ey = plan.lineY - p.y;
    const double a1 = radians(closingHeadings[0]);
    const double a2 = radians(closingHeadings[1]);
    const double det = std::cos(a1) * std::sin(a2) - std::sin(a1) * std::cos(a2);
    // The determinant is the sine of the angle between the two straights. Near zero they run along
    // the same line and cannot close a gap in both directions.
    if (std::abs(det) < 1e-6) throw std::runtime_error("the closing straights are parallel");
    const double l1 = (ex * std::sin(a2) - ey * std::cos(a2)) / det;
    const double l2 = (std::cos(a1) * ey - std::sin(a1) * ex) / det;
    // This also catches negative solutions, where a straight would have to run backwards.
    if (l1 < RowLength || l2 < RowLength) throw std::runtime_error("the loop closes only with a straight shorter than a row");
    lengths[closing[0]] = l1;
    lengths[closing[1]] = l2;
    return lengths;
}

void checkPlan(const CircuitPlan& plan)
{
    const auto& pieces = plan.pieces;
    if (pieces.size() < 3 || pieces.front().kind != PlanPiece::Kind::Straight ||
        pieces.back().kind != PlanPiece::Kind::Straight || pieces.front().closesLoop || pieces.back().closesLoop)
        throw std::runtime_error("a plan starts and ends on fixed straights through the finish line");
    // Alternation puts straights at even and corners at odd indexes. The segment numbers depend on
    // this, as corners must get the odd ones.
    for (std::size_t i = 1; i < pieces.size(); ++i)
        if (pieces[i].kind == pieces[i - 1].kind) throw std::runtime_error("straights and corners must alternate");
    if (plan.racingLanes.size() < 2) throw std::runtime_error("a circuit needs at least two racing lanes");
}

// Collects the layout while the pieces are walked in driving order. Position is the lane position
// at the start of the next piece, counted in rows; segment must be set before a piece is added,
// because each space copies it.
struct LayoutBuilder {
    const CircuitPlan& plan;
    CircuitLayout layout;
    double position = 0.0;
    int segment = 0;

    // Divides the length evenly among the rows and stores the stretch as scale: a length of 10.4
    // rows split into 10 gives a scale of 1.04. Each centre sits half a step into its row.
    void addStraight(const Pose& start, double length, int rows)
    {
        const double step = length / rows;
        for (std::size_t lane = 0; lane < layout.lanes.size(); ++lane) {
            for (int j = 0; j < rows; ++j) {
                const Pose c = offset(start, (j + 0.5) * step, layout.laneOffsets[lane]);
                layout.lanes[lane].push_back(space(c, c.heading, step / RowLength, position + j));
            }
        }
        position += rows;
    }

    void addCorner(const Pose& start, const PlanPiece& piece)
    {
        const double s = sign(piece.turn);
        const Pose centre = turnCentre(start, piece);
        std::vector<int> counts;
        for (double d : layout.laneOffsets) {
            // An offset to the right brings a lane nearer the centre in a right turn and further
            // away in a left turn, so the sign of the turn decides whether it shortens or
            // lengthens the radius.
            const double r = piece.radius - s * d;
            // Rounds to the nearest whole number of spaces, but at least one, so that no lane is
            // broken off on a tight bend and the division by the count below holds.
            counts.push_back(std::max(1, static_cast<int>(std::lround(r * radians(std::abs(piece.turn)) / RowLength))));
        }
        const int shortest = *std::min_element(counts.begin(), counts.end());
        const int longest = *std::max_element(counts.begin(), counts.end());
        for (std::size_t lane = 0; lane < layout.lanes.size(); ++lane) {
            const double r = piece.radius - s * layout.laneOffsets[lane];
            const int n = counts[lane];
            const double arc = r * radians(std::abs(piece.turn)) / n;
            for (int j = 0; j < n; ++j) {
                const double heading = start.heading + piece.turn * (j + 0.5) / n;
                const Pose c = onArc(centre, heading, r, s);
                // Spreads the lane's spaces over the rows of the shortest lane. If that has 4
                // spaces and this one 6, they step by 4 / 6, about 0.667, and all lanes leave the
                // corner at the same position.
                PlannedSpace sp = space(c, heading, arc / RowLength, position + static_cast<double>(j) * shortest / n);
                sp.symbol = arrowFor(lane);
                layout.lanes[lane].push_back(sp);
            }
        }
        position += shortest;
        layout.corners.push_back(corner(piece, centre, start.heading, shortest, longest));
    }

    PlannedSpace space(const Pose& c, double heading, double scale, double lanePosition) const
    {
        PlannedSpace sp;
        sp.x = snap(c.x, 0.1);
        sp.y = snap(c.y, 0.1);
        sp.rotation = normalizedRotation(heading);
        sp.scale = snap(scale, 0.001);
        sp.lanePosition = snap(lanePosition, 0.001);
        sp.segment = segment;
        return sp;
    }

    // Corner spaces show where a car may leave its lane: the outer lanes a double arrow
    // pointing inwards, the lanes between them a single arrow.
    int arrowFor(std::size_t lane) const
    {
        if (lane == 0) return SpaceSymbol::ArrowDoubleRight;
        if (lane + 1 == layout.lanes.size()) return SpaceSymbol::ArrowDoubleLeft;
        return SpaceSymbol::ArrowLight;
    }

    PlannedCorner corner(const PlanPiece& piece, const Pose& centre, double startHeading, int shortest, int longest) const
    {
        const double s = sign(piece.turn);
        // Starts above any expected radius so that the first lane replaces it. Half a lane width
        // is then taken off or added, because the edges of the road lie beyond the lane centres.
        double inner = 1e9;
        double outer = 0.0;
        for (double d : layout.laneOffsets) {
            inner = std::min(inner, piece.radius - s * d - SpaceHalfWidth);
            outer = std::max(outer, piece.radius - s * d + SpaceHalfWidth);
        }
        PlannedCorner k;
        k.name = piece.name;
        k.stops = piece.stops;
        k.longPath = longest;
        k.shortPath = shortest;
        k.centreX = centre.x;
        k.centreY = centre.y;
        k.outerRadius = outer;
        k.innerRadius = inner;
        k.startHeading = startHeading;
        k.turn = piece.turn;
        return k;
    }
};

} // namespace

int normalizedRotation(double degrees)
{
    // Rounding comes before wrapping, so 359.7 becomes 360 and then 0. The remainder keeps the
    // sign of its operand, and adding 360 repairs that: -90 gives 270.
    const long whole = std::lround(degrees);
    return static_cast<int>(((whole % 360) + 360) % 360);
}

// Checks the plan before solving it, since the later steps rely on its first and last pieces being
// straights.
CircuitLayout layOutCircuit(const CircuitPlan& plan)
{
    checkPlan(plan);
    const std::vector<double> lengths = straightLengths(plan);

    LayoutBuilder b{plan, {}};
    const std::size_t laneCount = plan.racingLanes.size();
    b.layout.lanes.resize(laneCount);
    // Centres the lanes on the plan's line: three lanes lie at -1, 0 and 1 lane spacings, four at
    // -1.5, -0.5, 0.5 and 1.5.
    for (std::size_t i = 0; i < laneCount; ++i)
        b.layout.laneOffsets.push_back((static_cast<double>(i) - (laneCount - 1) / 2.0) * LaneSpacing);

    Pose p{plan.lineX, plan.lineY, static_cast<double>(plan.heading)};
    for (std::size_t i = 0; i < plan.pieces.size(); ++i) {
        const PlanPiece& piece = plan.pieces[i];
        const bool last = i + 1 == plan.pieces.size();
        if (piece.kind == PlanPiece::Kind::Straight) {
            // The run after the last corner joins the first straight through the line.
            b.segment = last ? 0 : b.segment;
            // A solved length is seldom a whole number of rows, so the nearest count is taken and
            // the spaces are scaled to fill it.
            const int rows = piece.closesLoop ? std::max(1, static_cast<int>(std::lround(lengths[i] / RowLength))) : piece.rows;
            b.addStraight(p, lengths[i], rows);
        } else {
            b.addCorner(p, piece);
        }
        p = advance(p, piece, lengths[i]);
        // Five pieces are numbered 0, 1, 2, 3 and 0, the last straight sharing the segment of the
        // first.
        b.segment += 1;
    }
    // The walk starts on the line, so the first space of each lane is the one just after it.
    for (auto& lane : b.layout.lanes) lane.front().symbol = SpaceSymbol::FinishLeft;
    b.layout.lapLength = b.position;
    b.layout.rowsAfterLine = plan.pieces.front().rows;
    b.layout.rowsBeforeLine = plan.pieces.back().rows;
    return b.layout;
}

} // namespace tvo::trackgen
