#pragma once

namespace tvo {

// The world-to-screen mapping of a track view: screen twips = world × zoom + origin, on each
// axis. The game passes ViewOriginX, ViewOriginY and Zoom; the designer ViewX, ViewY, ViewZoom.
struct ViewTransform {
    float originX = 0;
    float originY = 0;
    float zoom = 2.5f; // twips per world unit

    float screenX(float worldX) const { return worldX * zoom + originX; }
    float screenY(float worldY) const { return worldY * zoom + originY; }
};

} // namespace tvo
