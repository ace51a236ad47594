/*
 * Turns the drawing area's Qt mouse events into editor calls. The event filter picks out the mouse
 * events and forward converts position, buttons and modifiers before choosing the handler. Events
 * it handles stop here, so neither the widget nor its parents see them. The filter object is a
 * child of the area and is destroyed with it.
 */
#include "designer/editor/QtVekMouse.h"

#include "designer/editor/TrackEditor.h"
#include "platform/Units.h"

#include <QMouseEvent>
#include <QWidget>

namespace tvo {

namespace {

float twips(qreal pixels) { return static_cast<float>(pixels * TwipsPerPixel); }

int buttonMask(Qt::MouseButtons buttons)
{
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

} // namespace

// The bits add up, so Shift with Ctrl gives 3. Other modifiers, such as the keypad's, are dropped.
int shiftMask(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

QtVekMouse::QtVekMouse(QWidget& area, TrackEditor& editor) : QObject(&area), area_(area), editor_(editor)
{
    // The mode's pointer follows the mouse with no button held.
    area.setMouseTracking(true);
    area.installEventFilter(this);
}

bool QtVekMouse::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &area_)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: forward(event->type(), static_cast<QMouseEvent&>(*event)); return true;
    // Qt sends this in place of the second press, so the release that follows reaches MouseUp with
    // no MouseDown of its own.
    case QEvent::MouseButtonDblClick: editor_.DblClick(); return true;
    default: return false;
    }
}

void QtVekMouse::forward(QEvent::Type type, const QMouseEvent& event)
{
    const float x = twips(event.position().x());
    const float y = twips(event.position().y());
    const int shift = shiftMask(event.modifiers());
    // A move reports all the buttons held, 0 for none. A press or release reports the one button
    // that changed, since on release that button is no longer among those held.
    if (type == QEvent::MouseMove)
        editor_.MouseMove(buttonMask(event.buttons()), shift, x, y);
    else if (type == QEvent::MouseButtonPress)
        editor_.MouseDown(buttonMask(event.button()), shift, x, y);
    else
        editor_.MouseUp(buttonMask(event.button()), shift, x, y);
}

} // namespace tvo
