#pragma once

#include <QMainWindow>

namespace tvo {

// The race game's main window; it lives for the whole run and owns the race state.
class Torvalo : public QMainWindow {
    Q_OBJECT
public:
    explicit Torvalo(QWidget* parent = nullptr);
};

} // namespace tvo
