#pragma once

#include <QDialog>

#include <string>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace tvo {

// The Driver Comment dialog: a line for the game log, and, at the end of a turn, the offer
// to stop asking. OK is enabled while there is a text or the offer is taken.
class Torvalo_DriverComm final : public QDialog {
    Q_OBJECT
public:
    struct Answer {
        std::string comment; // empty after Cancel
        bool dontAskAgain = false;
    };

    Torvalo_DriverComm(QWidget* owner, bool offerDontAsk);

    // Shows the dialog modally, centred over its owner, and returns what was chosen.
    static Answer ask(QWidget* owner, bool offerDontAsk);

private:
    void updateOk();

    QLineEdit* text_;
    QCheckBox* dontAsk_;
    QPushButton* ok_;
};

} // namespace tvo
