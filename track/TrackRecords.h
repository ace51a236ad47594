#pragma once

#include <array>
#include <string>
#include <vector>

namespace tvo {

// Size of a space at Scale 1 in world units; also the unit of the corner flag geometry.
inline constexpr float SpaceHalfLength = 100.0f;
inline constexpr float SpaceHalfWidth = 50.0f;

// A point in world units (X right, Y down the screen), single precision.
struct PointF {
    float X = 0.0f;
    float Y = 0.0f;
    friend bool operator==(const PointF&, const PointF&) = default;
};

// One space: Vtx(0) is the centre, Vtx(1..4) the derived corners rear-left, front-left,
// front-right, rear-right. Every field starts at zero, as a reader's fresh record does.
struct Space {
    std::array<PointF, 5> Vtx{};
    int Rotation = 0;             // whole degrees, 0 along +X, clockwise on the screen
    float Scale = 0.0f;           // length factor
    int COR = 0;                  // designer only: point of Vtx the space turns about; never in files
    int Symbol = 0;               // a SpaceSymbol code
    float LanePosition = 0.0f;    // ranking value along the track
    std::array<int, 2> Nxt{};     // LocationCodes diagonally ahead, side 0 and side 1
    std::array<int, 4> Adj{};     // level neighbours (0, 1) and other diagonals (2, 3)
    int Segment = 0;              // even: straight, odd s: corner s / 2
    int GapPart = 0;              // a GapPartCode
    friend bool operator==(const Space&, const Space&) = default;
};

// A named closed loop of spaces in driving order.
struct Lane {
    std::string Name;
    std::vector<Space> Spaces;
    friend bool operator==(const Lane&, const Lane&) = default;
};

// A corner: Vtx(0) is the flag's foot, Vtx(1) and Vtx(2) the derived corners of its cloth.
struct Corner {
    std::string Name;
    int Stops = 0;
    int Long = 0;
    int Short = 0;
    std::array<PointF, 3> Vtx{};
    friend bool operator==(const Corner&, const Corner&) = default;
};

// A polygon vertex in whole world units.
struct PolyPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const PolyPoint&, const PolyPoint&) = default;
};

// Scenery drawn under the spaces; Color(0) outline, Color(1) fill, both &HBBGGRR.
struct BackgroundPolygon {
    int Detail = 0;               // lowest detail level that draws it: 2 Medium, 3 High, 4 Very High
    std::array<int, 2> Color{};
    std::vector<PolyPoint> Vtxs;
    friend bool operator==(const BackgroundPolygon&, const BackgroundPolygon&) = default;
};

// The ten header texts of a track, with the values shown before any file is read.
struct TrackHeader {
    std::string TrackName;
    std::string Description;
    std::string TrackLocation;
    std::string Version = "1.0";
    std::string BuildDate = "N/A";
    std::string BuildTime = "N/A";
    std::string Author;
    std::string DesignerVersion = "N/A";
    std::string RainyMax = "7";
    std::string ChangeableMax = "12";
    friend bool operator==(const TrackHeader&, const TrackHeader&) = default;
};

} // namespace tvo
