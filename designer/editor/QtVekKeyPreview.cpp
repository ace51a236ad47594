/*
 * Feeds the editor the key presses and releases of one window through a filter on the whole
 * application. eventFilter narrows the events by type and by window, then asks isFirstDelivery
 * whether this is a new key or the same one climbing to a parent widget. The key codes go to the
 * editor untranslated, which is why the assertions tie KeyCodes to Qt's values at compile time.
 */
#include "designer/editor/QtVekKeyPreview.h"

#include "designer/editor/DesignerKeyMap.h"
#include "designer/editor/QtVekMouse.h"
#include "designer/editor/TrackEditor.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace tvo {

static_assert(KeyCodes::Space == Qt::Key_Space && KeyCodes::Plus == Qt::Key_Plus && KeyCodes::Minus == Qt::Key_Minus &&
              KeyCodes::Equal == Qt::Key_Equal && KeyCodes::Underscore == Qt::Key_Underscore);
static_assert(KeyCodes::A == Qt::Key_A && KeyCodes::C == Qt::Key_C && KeyCodes::D == Qt::Key_D &&
              KeyCodes::F == Qt::Key_F && KeyCodes::H == Qt::Key_H && KeyCodes::L == Qt::Key_L &&
              KeyCodes::N == Qt::Key_N && KeyCodes::O == Qt::Key_O && KeyCodes::P == Qt::Key_P &&
              KeyCodes::R == Qt::Key_R && KeyCodes::S == Qt::Key_S);
static_assert(KeyCodes::Return == Qt::Key_Return && KeyCodes::Enter == Qt::Key_Enter && KeyCodes::Left == Qt::Key_Left &&
              KeyCodes::Up == Qt::Key_Up && KeyCodes::Right == Qt::Key_Right && KeyCodes::Down == Qt::Key_Down &&
              KeyCodes::F5 == Qt::Key_F5);

QtVekKeyPreview::QtVekKeyPreview(QWidget& window, TrackEditor& editor) : QObject(&window), window_(window), editor_(editor)
{
    qApp->installEventFilter(this);
}

QtVekKeyPreview::~QtVekKeyPreview() { qApp->removeEventFilter(this); }

bool QtVekKeyPreview::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    auto* receiver = qobject_cast<QWidget*>(watched);
    // A dialog or pop-up is its own window(), so its keys fail this test even when the designer
    // window is its parent.
    if (!receiver || receiver->window() != &window_)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (isFirstDelivery(*receiver, key)) {
        if (type == QEvent::KeyPress)
            editor_.KeyDown(key.key(), shiftMask(key.modifiers()));
        else
            editor_.KeyUp(key.key(), shiftMask(key.modifiers()));
    }
    return false;
}

bool QtVekKeyPreview::isFirstDelivery(QWidget& receiver, const QKeyEvent& event)
{
    // The stored event pointer is only compared, never dereferenced, as the event may be gone by
    // then. An address can be reused, so the type must match too and the receiver must be an
    // ancestor of the first one. For a key going from a field to its panel to the window, only the
    // field's delivery returns true.
    const bool passedOn = &event == lastEvent_ && event.type() == lastType_ && lastReceiver_ &&
                          &receiver != lastReceiver_ && receiver.isAncestorOf(lastReceiver_);
    // The window is the last a key travels to.
    const bool last = receiver.isWindow();
    lastEvent_ = last ? nullptr : &event;
    lastType_ = event.type();
    // The first receiver is kept during the climb, so every later parent is still tested against
    // the widget where the key started.
    if (!passedOn)
        lastReceiver_ = &receiver;
    return !passedOn;
}

} // namespace tvo
