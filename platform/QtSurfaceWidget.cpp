#include "platform/QtSurfaceWidget.h"

#include <QMetaObject>
#include <QPaintEvent>
#include <QPainter>

namespace tvo {

QtSurfaceWidget::QtSurfaceWidget(QWidget* parent) : QWidget(parent)
{
    // The picture covers the whole widget, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    surface_.setHooks({
        .changed = [this] { update(); },
        .flush = [this] { repaint(); },
        .visible = [this] { return isVisible(); },
        .size = [this] { return size(); },
    });
}

void QtSurfaceWidget::raisePaint()
{
    if (paintHandler_)
        paintHandler_();
}

void QtSurfaceWidget::fitSurface()
{
    if (surface_.logicalSize() != size() || surface_.devicePixelRatio() != devicePixelRatioF())
        surface_.resize(size(), devicePixelRatioF());
}

void QtSurfaceWidget::paintEvent(QPaintEvent* event)
{
    // Moved to a screen of another pixel ratio: reallocate and redraw after this paint.
    if (surface_.devicePixelRatio() != devicePixelRatioF() && !refitQueued_) {
        refitQueued_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                refitQueued_ = false;
                fitSurface();
                raisePaint();
            },
            Qt::QueuedConnection);
    }
    QPainter painter(this);
    const QImage& picture = surface_.picture();
    painter.drawImage(event->rect(), picture,
                      QRectF(QPointF(event->rect().topLeft()) * picture.devicePixelRatio(),
                             QSizeF(event->rect().size()) * picture.devicePixelRatio()));
    surface_.markShown();
}

void QtSurfaceWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitSurface();
    // A hidden widget gets its resize just before it is shown, and the show paints.
    if (isVisible())
        raisePaint();
}

void QtSurfaceWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    fitSurface();
    raisePaint();
}

} // namespace tvo
