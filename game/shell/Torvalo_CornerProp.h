#pragma once

#include <QDialog>

#include <array>
#include <string>

class QLabel;

namespace tvo {

// "Corner Properties": name, required stops, longest and shortest path of one corner.
class Torvalo_CornerProp : public QDialog {
    Q_OBJECT
public:
    explicit Torvalo_CornerProp(QWidget* owner);

    void fill(const std::array<std::string, 4>& values);

private:
    std::array<QLabel*, 4> values_{};
};

} // namespace tvo
