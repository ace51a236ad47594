#pragma once

#include <QDialog>

#include <string>
#include <vector>

class QLineEdit;
class QPushButton;

namespace tvo {

class SettingsStore;

// The Address Book dialog of an e-mail game: the local player's address and, per driver,
// the address of the player who drives that car, "(Local)" for this machine. OK, its only
// exit, is enabled while the local address is not empty and no address holds a double
// quote or a line break; it stores the local address for the next game.
class Torvalo_AddressBook : public QDialog {
    Q_OBJECT
public:
    Torvalo_AddressBook(const std::vector<std::string>& drivers, SettingsStore& settings, QWidget* parent = nullptr);

    std::string localEMail() const;
    // One address per driver, in driver order, trimmed.
    std::vector<std::string> addresses() const;

public slots:
    void reject() override {} // OK is the only exit

private:
    void updateOk();
    void onOk();

    SettingsStore& settings_;
    QLineEdit* local_ = nullptr;
    std::vector<QLineEdit*> remote_;
    QPushButton* ok_ = nullptr;
};

} // namespace tvo
