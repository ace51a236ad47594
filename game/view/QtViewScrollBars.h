#pragma once

#include "game/view/Viewport.h"

#include <QObject>

#include <array>

class QScrollBar;
class QWidget;

namespace tvo {

// The two scroll bars of the track view bound to the viewport. Dragging the thumb draws the
// quick outline (the value follows on release); a value the user changes repaints and gives
// the focus back to the track view; a value the program sets only moves the origin.
class QtViewScrollBars : public QObject {
    Q_OBJECT
public:
    QtViewScrollBars(QScrollBar& horizontal, QScrollBar& vertical, Viewport& viewport, QWidget& drawArea);

    // The viewport set a bar's value (ViewportPort::scrollValueSet): the bar shows it.
    void valueSet(ScrollAxis axis, int value);
    // The bars show the viewport's ranges, large changes and values (after a track is loaded).
    void showRanges();

private:
    void bind(ScrollAxis axis);
    QScrollBar& bar(ScrollAxis axis) const;
    void userChanged(ScrollAxis axis, int value);

    std::array<QScrollBar*, 2> bars_;
    Viewport& viewport_;
    QWidget& drawArea_;
    // Set while the program writes a bar, so that its change is not taken for the user's.
    bool programSet_ = false;
};

} // namespace tvo
