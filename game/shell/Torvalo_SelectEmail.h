#pragma once

#include <QDialog>

#include <string>
#include <vector>

class QComboBox;

namespace tvo {

// Select Local E-Mail Address: the player picks their address among an e-mail game's cars.
// OK is the only way out.
class Torvalo_SelectEmail final : public QDialog {
    Q_OBJECT
public:
    Torvalo_SelectEmail(QWidget* owner, const std::vector<std::string>& addresses);

    // Shows the dialog modally, centred over its owner; the address chosen.
    static std::string choose(QWidget* owner, const std::vector<std::string>& addresses);

    void reject() override {}

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QComboBox* combo_;
};

} // namespace tvo
