#pragma once

#include <QDialog>

#include <array>

class QLabel;

namespace tvo {

// The designer's About window: product picture, maker's logo, program icon, title, purpose,
// version and credit. Modal, centred over its owner; any click or the loss of the focus closes it.
class Torvalo_VekAbout : public QDialog {
    Q_OBJECT
public:
    explicit Torvalo_VekAbout(QWidget* owner);

    QLabel* aboutText(int index) const { return aboutText_.at(static_cast<std::size_t>(index)); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    std::array<QLabel*, 4> aboutText_{};
    bool wasActive_ = false;
};

} // namespace tvo
