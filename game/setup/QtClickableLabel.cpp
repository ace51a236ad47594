/*
 * Emits clicked for a left-button release inside the label, so dragging off it cancels the click.
 */
#include "game/setup/QtClickableLabel.h"

#include <QMouseEvent>

namespace tvo {

void QtClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
    QLabel::mouseReleaseEvent(event);
}

} // namespace tvo
