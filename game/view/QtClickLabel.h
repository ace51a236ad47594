#pragma once

#include <QLabel>

#include <functional>

namespace tvo {

// A picture or text on a card or frame that answers a mouse button pressed on it.
class QtClickLabel : public QLabel {
public:
    using QLabel::QLabel;

    void setPressHandler(std::function<void(Qt::MouseButton)> onPress) { onPress_ = std::move(onPress); }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::function<void(Qt::MouseButton)> onPress_;
};

} // namespace tvo
