#pragma once

#include <QMainWindow>

namespace tvo {

// The track designer's main window; it owns the track model and the editing state.
class Torvalo_Vek : public QMainWindow {
    Q_OBJECT
public:
    explicit Torvalo_Vek(QWidget* parent = nullptr);
};

} // namespace tvo
