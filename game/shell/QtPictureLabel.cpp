/*
 * Reports a left press as a signal, then passes every press to QLabel.
 */
#include "game/shell/QtPictureLabel.h"

#include <QMouseEvent>

namespace tvo {

void QtPictureLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit pressed();
    QLabel::mousePressEvent(event);
}

} // namespace tvo
