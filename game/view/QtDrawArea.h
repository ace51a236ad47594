#pragma once

#include "platform/QtSurfaceWidget.h"

namespace tvo {

class TrackView;

// The track view's drawing area of the main window: a surface widget in the font "Arial"
// whose Paint event (on resize, on being shown and on the window's explicit repaints) is
// the track view's: the quick outline at once, the full picture shortly after.
class QtDrawArea : public QtSurfaceWidget {
    Q_OBJECT
public:
    explicit QtDrawArea(QWidget* parent = nullptr);

    // The view that paints here; null paints nothing.
    void setTrackView(TrackView* view);
};

} // namespace tvo
