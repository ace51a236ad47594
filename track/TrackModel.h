#pragma once

#include "track/TrackRecords.h"

#include <array>
#include <vector>

namespace tvo {

// Number of StartPositions elements: 1..20 are the grid, element 0 is the designer's "None" slot.
inline constexpr int StartPositionCount = 21;

// The whole track as both programs hold it. Every access by LocationCode or index is
// checked: codes from files and links may name nothing, and then nothing is returned.
struct TrackModel {
    std::vector<Lane> Lanes;
    std::array<int, StartPositionCount> StartPositions = filledGrid();
    std::vector<Corner> Corners;
    std::vector<BackgroundPolygon> BackgroundPolygons;
    int TrackBackColor = 0;
    TrackHeader Header;

    friend bool operator==(const TrackModel&, const TrackModel&) = default;

    // The lane at `lane`, or nullptr when there is none.
    const Lane* laneAt(int lane) const;
    Lane* laneAt(int lane);
    // Space `space` of lane `lane`, or nullptr when there is none.
    const Space* spaceAt(int lane, int space) const;
    Space* spaceAt(int lane, int space);
    // The space a LocationCode names, or nullptr for -1, -999 or a missing lane or space.
    const Space* spaceAt(int code) const;
    Space* spaceAt(int code);
    bool isValidCode(int code) const { return spaceAt(code) != nullptr; }

    // The space straight ahead of `code` in its lane (the last space wraps to space 0),
    // or -1 when the code names no space.
    int nextAhead(int code) const;
    // The corner of a space's Segment (odd s belongs to Corners(s / 2)), or nullptr.
    const Corner* cornerOfSegment(int segment) const;

    // Index of the last lane named exactly `name`, or -1.
    int lastLaneNamed(const std::string& name) const;

    // The designer's model reset: StartPositions all -1, five new nameless empty lanes,
    // no polygons, no corners. TrackBackColor and the Header stay; the editor resets its own state.
    void ClearTrackData();

private:
    static std::array<int, StartPositionCount> filledGrid();
};

// Index of the corner that segment `segment` belongs to, or -1 for a straight or negative segment.
constexpr int cornerIndexOfSegment(int segment) { return segment > 0 && segment % 2 == 1 ? segment / 2 : -1; }

} // namespace tvo
