#include "track/LaneOrder.h"

#include "track/Geometry.h"
#include "track/LocationCode.h"

#include <algorithm>
#include <cmath>

namespace tvo {
namespace {

constexpr int MaxLanes = 6;

// Which side of reference space R's right edge (rear to front) point p lies on: -1, 0 or +1.
std::optional<int> sideOf(const Space& r, PointF p)
{
    const float offset = LineOffsetY(p.X, p.Y, r.Vtx[4].X, r.Vtx[4].Y, r.Vtx[3].X, r.Vtx[3].Y);
    if (!std::isfinite(offset)) return std::nullopt;
    return (offset > 0) - (offset < 0);
}

std::optional<bool> sameSide(const Space& r, PointF a, PointF b)
{
    const auto sa = sideOf(r, a);
    const auto sb = sideOf(r, b);
    if (!sa || !sb) return std::nullopt;
    return *sa == *sb;
}

bool isPair(const std::vector<int>& order, int a, int b, int pit, int garages)
{
    return (order[a] == pit && order[b] == garages) || (order[a] == garages && order[b] == pit);
}

// Step 3: move the pit/garage pair to the front or the end. False when it cannot.
bool movePair(std::vector<int>& order, bool toFront, int pit, int garages)
{
    const int last = static_cast<int>(order.size()) - 1;
    if (toFront) {
        if (pit <= 1) return true;
        if (!isPair(order, last - 1, last, pit, garages)) return false;
        std::rotate(order.begin(), order.end() - 2, order.end());
    } else {
        if (pit >= last - 1) return true;
        if (!isPair(order, 0, 1, pit, garages)) return false;
        std::rotate(order.begin(), order.begin() + 2, order.end());
    }
    return true;
}

const Space* pitBoxOfTeamOne(const Lane& pit)
{
    const Space* p = &pit.Spaces.front();
    for (const Space& s : pit.Spaces)
        if (s.Symbol == 30) p = &s;
    return p;
}

// Computes the new order (order[i] = old index of the lane that ends at place i).
std::optional<std::vector<int>> plan(const TrackModel& model)
{
    const int count = static_cast<int>(model.Lanes.size());
    if (count > MaxLanes) return std::nullopt;
    const int pit = model.lastLaneNamed("Pit");
    const int garages = model.lastLaneNamed("Garages");
    const int left = model.lastLaneNamed("Left");
    const int right = model.lastLaneNamed("Right");
    if (pit < 0 || garages < 0) return std::nullopt;
    const Lane& pitLane = model.Lanes[static_cast<std::size_t>(pit)];
    const Lane& garageLane = model.Lanes[static_cast<std::size_t>(garages)];
    if (pitLane.Spaces.empty() || garageLane.Spaces.empty()) return std::nullopt;
    const Space* n = model.spaceAt(pitLane.Spaces[0].Adj[1]);
    if (!n) return std::nullopt;

    std::vector<int> order(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) order[static_cast<std::size_t>(i)] = i;
    if (left >= 0 && right >= 0 && right < left) std::swap(order[static_cast<std::size_t>(left)], order[static_cast<std::size_t>(right)]);

    const std::optional<bool> pitOnEntrySide = sameSide(*n, pitLane.Spaces[0].Vtx[0], n->Vtx[0]);
    if (!pitOnEntrySide || !movePair(order, *pitOnEntrySide, pit, garages)) return std::nullopt;

    const Space& p = *pitBoxOfTeamOne(pitLane);
    const std::optional<bool> garagesOnBoxSide = sameSide(p, garageLane.Spaces[0].Vtx[0], p.Vtx[0]);
    if (!garagesOnBoxSide) return std::nullopt;
    const auto pPlace = std::find(order.begin(), order.end(), pit);
    const auto gPlace = std::find(order.begin(), order.end(), garages);
    if (*garagesOnBoxSide ? gPlace > pPlace : gPlace < pPlace) std::iter_swap(pPlace, gPlace);
    return order;
}

void renumber(int& code, const std::vector<int>& newIndex)
{
    const int lane = laneOf(code);
    if (lane < 0 || lane >= static_cast<int>(newIndex.size())) return;
    code = makeCode(newIndex[static_cast<std::size_t>(lane)], spaceOf(code));
}

// True when the link leads into a lane whose order against the space's own lane the move
// reverses; false for an empty link or one naming no lane.
bool reversed(int code, int oldLane, const std::vector<int>& newIndex)
{
    const int target = laneOf(code);
    if (code < 0 || target < 0 || target >= static_cast<int>(newIndex.size())) return false;
    const int newLane = newIndex[static_cast<std::size_t>(oldLane)];
    return (target > oldLane) != (newIndex[static_cast<std::size_t>(target)] > newLane);
}

// Nxt(0) leads into the higher lane and Nxt(1) into the lower one: when the move reverses the
// order of the space's lane and every lane its next links lead into, the two trade slots; the
// pit exit's then only where that keeps them in ascending order (a single one in Nxt(1)).
void keepNextSides(Space& s, int oldLane, bool pitExit, const std::vector<int>& newIndex)
{
    const bool any = s.Nxt[0] >= 0 || s.Nxt[1] >= 0;
    const bool all = (s.Nxt[0] < 0 || reversed(s.Nxt[0], oldLane, newIndex)) &&
                     (s.Nxt[1] < 0 || reversed(s.Nxt[1], oldLane, newIndex));
    for (int& code : s.Nxt) renumber(code, newIndex);
    if (any && all && (!pitExit || s.Nxt[0] > s.Nxt[1])) std::swap(s.Nxt[0], s.Nxt[1]);
}

} // namespace

std::optional<std::vector<int>> NormalizeLaneOrder(TrackModel& model)
{
    const std::optional<std::vector<int>> order = plan(model);
    if (!order) return std::nullopt;

    std::vector<int> newIndex(order->size());
    for (std::size_t place = 0; place < order->size(); ++place) newIndex[static_cast<std::size_t>((*order)[place])] = static_cast<int>(place);

    std::vector<Lane> lanes;
    lanes.reserve(order->size());
    for (int old : *order) lanes.push_back(std::move(model.Lanes[static_cast<std::size_t>(old)]));
    model.Lanes = std::move(lanes);

    for (std::size_t place = 0; place < model.Lanes.size(); ++place) {
        Lane& lane = model.Lanes[place];
        for (Space& s : lane.Spaces) {
            const bool pitExit = lane.Name == "Pit" && &s == &lane.Spaces.back();
            keepNextSides(s, (*order)[place], pitExit, newIndex);
            for (int& code : s.Adj) renumber(code, newIndex);
        }
    }
    for (int& code : model.StartPositions) renumber(code, newIndex);
    return newIndex;
}

} // namespace tvo
