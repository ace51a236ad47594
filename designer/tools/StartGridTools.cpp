/*
 * Builds the start grid backwards from its two front positions, words the refusals and clears the
 * grid. CreateStartGrid checks both front positions before its first write, then takes each row
 * straight from the front one through behind, not from the row ahead.
 */
#include "designer/tools/StartGridTools.h"

#include "track/LocationCode.h"

namespace tvo {

namespace {

constexpr int GridRows = 10;

// The last row stands nine steps back: a step of 3 needs 9 * 3 + 1 = 28 spaces, so that no row
// wraps round onto the front one.
int minimumLaneLength(int rowStep) { return (GridRows - 1) * rowStep + 1; }

bool frontPositionFits(const TrackModel& model, int code, int rowStep)
{
    const Lane* lane = model.laneAt(laneOf(code));
    // The code is checked first because lane can be null when the code names no lane.
    return model.isValidCode(code) && static_cast<int>(lane->Spaces.size()) >= minimumLaneLength(rowStep);
}

// The code `back` spaces behind `code` in its own lane.
int behind(const TrackModel& model, int code, int back)
{
    const int n = static_cast<int>(model.laneAt(laneOf(code))->Spaces.size());
    // The remainder keeps the sign, so n is added: 6 back from space 4 in a lane of 30 is -2, then
    // 28.
    return makeCode(laneOf(code), ((spaceOf(code) - back) % n + n) % n);
}

} // namespace

GridResult CreateStartGrid(TrackModel& model, int rowStep)
{
    auto& grid = model.StartPositions;
    if (grid[1] == NoSpace || grid[2] == NoSpace)
        return GridResult::NoFrontRow;
    if (!frontPositionFits(model, grid[1], rowStep) || !frontPositionFits(model, grid[2], rowStep))
        return GridResult::LanesTooShort;
    // Row 1 fills positions 3 and 4, row 9 fills 19 and 20.
    for (int row = 1; row < GridRows; ++row)
        for (int column = 1; column <= 2; ++column)
            grid[static_cast<std::size_t>(2 * row + column)] = behind(model, grid[static_cast<std::size_t>(column)], row * rowStep);
    return GridResult::Created;
}

std::string gridRefusalText(GridResult result, int rowStep)
{
    if (result == GridResult::LanesTooShort)
        return "The lanes of the Pole Position and 2nd place need at least " + std::to_string(minimumLaneLength(rowStep)) +
               " spaces for this grid.";
    return "The Pole Position and 2nd place starting grid spaces\r\n"
           "must be created before you can use the automated tools\r\n"
           "to build the rest of the grid.";
}

void ClearStartGrid(TrackModel& model)
{
    for (std::size_t position = 1; position < model.StartPositions.size(); ++position)
        model.StartPositions[position] = NoSpace;
}

} // namespace tvo
