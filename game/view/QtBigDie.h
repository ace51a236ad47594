#pragma once

#include "game/engine/TurnControls.h"

#include <QGroupBox>

namespace tvo {

class RaceEngine;
class QtClickLabel;

// The die frame "Die" over the track view: the big die of the roll the race waits for and,
// on it, the face rolled (or the spaces still to move). A left press on the die rolls it, a
// right press ends the pause after a roll result; both go to the engine, after which
// engineCalled() lets the window show what changed.
class QtBigDie : public QGroupBox {
    Q_OBJECT
public:
    explicit QtBigDie(RaceEngine& engine, QWidget* parent = nullptr);

    // Shows the frame, the die and its label as the turn has them.
    void mirror(const TurnControls& controls);
    // One face of the rolling die, shown at once.
    void showFace(int die, int value);

    QtClickLabel* dieImage() const { return image_; }
    QtClickLabel* dieLabel() const { return label_; }

signals:
    void engineCalled();

private:
    void pressed(Qt::MouseButton button);
    void showDie(int die);

    RaceEngine& engine_;
    QtClickLabel* image_ = nullptr;
    QtClickLabel* label_ = nullptr;
    int die_ = -1;
};

} // namespace tvo
