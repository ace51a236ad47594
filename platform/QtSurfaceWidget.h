#pragma once

#include "platform/QtSurface.h"

#include <QWidget>

#include <functional>

namespace tvo {

// The widget that shows a QtSurface. Drawing goes into the surface at any time; Qt's paint
// event only copies the picture to the screen. The owner's paint handler (the window's Paint
// event) runs when the widget is resized while shown or is shown and when the owner asks for it, never from
// Qt's paint event, so a handler that draws cannot start a paint loop.
class QtSurfaceWidget : public QWidget {
    Q_OBJECT
public:
    explicit QtSurfaceWidget(QWidget* parent = nullptr);

    QtSurface& surface() { return surface_; }
    void setPaintHandler(std::function<void()> handler) { paintHandler_ = std::move(handler); }
    // Runs the paint handler now (the explicit repaints of the window).
    void raisePaint();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void fitSurface();

    QtSurface surface_;
    std::function<void()> paintHandler_;
    bool refitQueued_ = false;
};

} // namespace tvo
