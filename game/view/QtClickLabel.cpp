/*
 * Hands a press to its handler and keeps it from the parent widget.
 */
#include "game/view/QtClickLabel.h"

#include <QMouseEvent>

namespace tvo {

void QtClickLabel::mousePressEvent(QMouseEvent* event)
{
    if (onPress_)
        onPress_(event->button());
    event->accept();
}

} // namespace tvo
