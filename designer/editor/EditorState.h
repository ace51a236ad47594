#pragma once

#include "designer/editor/EditMode.h"
#include "designer/editor/GridPresets.h"
#include "designer/editor/PolyTool.h"
#include "track/TrackRecords.h"

#include <array>

namespace tvo {

// The designer's editing state: the current lane, space, polygon, vertex and corner, the
// buffer of the current space, the edit mode, the view transform, the grid steps and the
// press and drag points. Fields start as the window starts them; InitEditor brings them to
// a track, and `trackExists` says that it has run once.
struct EditorState {
    int CurrLane = 0;
    int CurrSpace = 0;
    // Buffer of the current space: centre (0) and corners 1 to 4, rotation, length, centre of rotation.
    std::array<PointF, 5> CurrSpacePts{};
    int CurrRot = 0;
    float CurrScale = 0.0f;
    int CurrCOR = 0;

    int PrimarySpace = -1;
    int CurrCorner = -1;
    int CurrPoly = 0;
    int CurrVtx = 0;
    bool StartNewPoly = true;
    float PolyStartX = 0.0f;
    float PolyStartY = 0.0f;

    EditMode editMode = EditMode::TranslateView;
    PolyTool polyTool = PolyTool::None; // the pressed button of the polygon toolbar's group

    // Screen twips = world × ViewZoom + (ViewX, ViewY).
    float ViewX = 0.0f;
    float ViewY = 0.0f;
    float ViewZoom = 2.5f;

    float GridStep = GridPresets[GridMediumPreset].gridStep;
    float AngleStep = GridPresets[GridMediumPreset].angleStep;

    // Smallest (0) and largest (1) space centres drawn since the last clearing.
    std::array<PointF, 2> TrackExtents{};

    float DragAnchorX = 0.0f;
    float DragAnchorY = 0.0f;
    float ClickX = 0.0f;
    float ClickY = 0.0f;
    int AutoSaveCount = 0;

    bool trackExists = false;
};

} // namespace tvo
