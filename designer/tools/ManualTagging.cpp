/*
 * Toggles a link from the primary space to the current one, as next or as adjacent space. A space
 * is linked in one of the two ways at a time, so each command first removes the link of the other
 * kind. The returned markers follow the order of the changes; since they are drawn in XOR, the
 * same marker stands for a link added and a link removed.
 */
#include "designer/tools/ManualTagging.h"

#include "track/LocationCode.h"
#include "track/SpaceSymbol.h"

#include <algorithm>
#include <utility>

namespace tvo {

namespace {

using Markers = std::vector<TagMarker>;

// The primary's record, or nullptr when the command has nothing to do.
Space* primaryFor(TrackModel& model, int primary, int current)
{
    // Spaces of one lane are not linked by hand, which also rules out linking a space to itself.
    if (!model.isValidCode(current) || laneOf(primary) == laneOf(current))
        return nullptr;
    return model.spaceAt(primary);
}

bool isPitExit(const TrackModel& model, int code)
{
    const Lane* lane = model.laneAt(laneOf(code));
    return lane && lane->Name == "Pit" && spaceOf(code) == static_cast<int>(lane->Spaces.size()) - 1;
}

bool refused(int symbol, bool intoLower)
{
    using namespace SpaceSymbol;
    // The heavy and light arrows refuse next links on both sides; a double arrow refuses one side,
    // ArrowDoubleLeft the lower lane and ArrowDoubleRight the higher one.
    if (symbol == ArrowHeavy || symbol == ArrowLight)
        return true;
    return symbol == (intoLower ? ArrowDoubleLeft : ArrowDoubleRight);
}

// Every slot holding `code` is emptied, one marker each.
template <std::size_t N>
void removeAll(std::array<int, N>& slots, int code, TagMarker marker, Markers& drawn)
{
    for (int& slot : slots)
        if (slot == code) {
            slot = NoSpace;
            drawn.push_back(marker);
        }
}

// The first slot holding `code` is emptied; true when there was one.
template <std::size_t N>
bool removeFirst(std::array<int, N>& slots, int code)
{
    const auto found = std::find(slots.begin(), slots.end(), code);
    if (found == slots.end())
        return false;
    *found = NoSpace;
    return true;
}

template <std::size_t N>
bool addToFirstFree(std::array<int, N>& slots, int code)
{
    const auto free = std::find(slots.begin(), slots.end(), NoSpace);
    if (free == slots.end())
        return false;
    *free = code;
    return true;
}

void sortPair(int& low, int& high)
{
    if (low > high)
        std::swap(low, high);
}

} // namespace

std::vector<TagMarker> SetNextSpace(TrackModel& model, int primary, int current)
{
    Space* space = primaryFor(model, primary, current);
    if (!space)
        return {};
    // Lanes are compared by index: from lane 3 to lane 2 is into the lower lane and uses Nxt(1).
    const bool intoLower = laneOf(primary) > laneOf(current);
    if (refused(space->Symbol, intoLower))
        return {};
    Markers drawn;
    // Done after the refusal check, so a refused command leaves the adjacent links alone.
    removeAll(space->Adj, current, TagMarker::Adjacent, drawn);
    if (removeFirst(space->Nxt, current)) {
        drawn.push_back(TagMarker::Next);
        return drawn;
    }
    // The pit exit may link twice into the same side, so its slots are filled by availability
    // instead of by direction. With both taken, no link is added.
    if (isPitExit(model, primary)) {
        if (addToFirstFree(space->Nxt, current))
            drawn.push_back(TagMarker::Next);
        sortPair(space->Nxt[0], space->Nxt[1]);
        return drawn;
    }
    space->Nxt[intoLower ? 1 : 0] = current;
    drawn.push_back(TagMarker::Next);
    return drawn;
}

std::vector<TagMarker> SetAdjacentSpace(TrackModel& model, int primary, int current)
{
    Space* space = primaryFor(model, primary, current);
    if (!space)
        return {};
    Markers drawn;
    removeAll(space->Nxt, current, TagMarker::Next, drawn);
    // Removal is tried first, which makes the command a toggle. When the link is absent and no
    // slot is free, it is not added.
    if (removeFirst(space->Adj, current) || addToFirstFree(space->Adj, current)) {
        drawn.push_back(TagMarker::Adjacent);
        return drawn;
    }
    if (isPitExit(model, primary))
        sortPair(space->Adj[0], space->Adj[1]);
    return drawn;
}

} // namespace tvo
