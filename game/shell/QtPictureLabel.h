#pragma once

#include <QLabel>

namespace tvo {

// A label that reports a left press: the splash, start and About pictures and texts that
// close their window or make a choice.
class QtPictureLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void pressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace tvo
