#pragma once

#include <QLabel>

namespace tvo {

// A label that reports a left click: the pictures and colour boxes that open a dialog.
class QtClickableLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace tvo
