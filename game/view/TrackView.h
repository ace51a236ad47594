#pragma once

#include "game/view/RenderPipeline.h"
#include "game/view/TrackScene.h"
#include "game/view/ViewTimers.h"
#include "game/view/Viewport.h"

#include <functional>
#include <optional>

namespace tvo {

class RaceEngine;
struct GameOptions;

// The game's track view: the viewport, the painters on one surface, the full and quick
// repaints and the effect timers. The window forwards the engine's view requests here and
// raises paint() for every Paint event of its drawing area (resize, show, explicit repaints).
// The track detail is the options' detail level.
class TrackView final : public ViewportPort {
public:
    static constexpr BgrColor FlashColor = 0x0000FF;

    // A view with a viewport of its own, the view being the viewport's port.
    TrackView(RaceEngine& engine, Surface& surface, TimerFactory& timers, const GameOptions& options);
    // A view over the window's viewport, whose port forwards the repaints here.
    TrackView(RaceEngine& engine, Surface& surface, TimerFactory& timers, const GameOptions& options,
              Viewport& viewport);

    Viewport& viewport() { return viewport_; }
    const Viewport& viewport() const { return viewport_; }
    ViewTimers& timers() { return timers_; }
    Surface& surface() { return surface_; }
    // The painters' view of the race with the view state in force now.
    TrackScene scene() const;

    int trackDetail() const;
    // The toolbar button "HideCars": while down no car is drawn.
    bool hideCars() const { return hideCars_; }
    void setHideCars(bool hidden) { hideCars_ = hidden; }
    // The back colour of the view: the track's, or white at "Very Low".
    BgrColor viewBackColor() const;
    // Gives the surface the view's back colour, which clears it (a track loaded, options set).
    void applyBackColor();
    // Where the scroll bars on screen learn a value the viewport set.
    void setScrollValueHook(std::function<void(ScrollAxis, int)> hook) { scrollValueHook_ = std::move(hook); }

    // The Paint event of the drawing area: the quick outline now, the full repaint 100 ms
    // after the last such event.
    void paint();

    // Requests of the engine, forwarded by the window.
    void RefreshView(int skipNextSpaces) override;
    void DrawTrackOutline() override;
    void DrawCar(int status, int location, BgrColor bodyColor, BgrColor wingColor, int drawMode, int drawStyle,
                 int fillStyle);
    void PaintMoveOptions(int location, BgrColor color, int fillStyle);
    void CenterOnCar(int car);
    void AutoScrollToSpace(int location);
    void StartCarBlink() { timers_.startBlink(); }
    void StopCarBlink() { timers_.stopBlink(); }
    void StartScreenFlash(int flashes) { timers_.startFlash(flashes); }

    // What the timers do.
    void deferredRepaint();
    // False while the current car is out of the race or the view is hidden: the blink idles.
    bool currentCarBlinks() const;
    // The current car's space in the colour with its symbol, and the car on top.
    void paintCurrentCarSpace(BgrColor colour);
    void setFlashColour() { surface_.setBackColor(FlashColor); }
    void restoreBackColor() { applyBackColor(); }

    // ViewportPort
    double drawAreaWidth() const override { return surface_.widthTwips(); }
    double drawAreaHeight() const override { return surface_.heightTwips(); }
    bool drawAreaVisible() const override { return surface_.isVisible(); }
    void scrollValueSet(ScrollAxis axis, int value) override;

private:
    RaceEngine& engine_;
    Surface& surface_;
    const GameOptions& options_;
    std::optional<Viewport> ownViewport_;
    Viewport& viewport_;
    RenderPipeline pipeline_;
    ViewTimers timers_;
    bool hideCars_ = false;
    std::function<void(ScrollAxis, int)> scrollValueHook_;
};

} // namespace tvo
