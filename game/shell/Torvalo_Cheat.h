#pragma once

#include <QDialog>

#include <optional>
#include <string>

class QLineEdit;

namespace tvo {

// "Testing/Debug Cheat": the roll value to move instead of the one rolled.
class Torvalo_Cheat final : public QDialog {
    Q_OBJECT
public:
    Torvalo_Cheat(QWidget* owner, const std::string& roll);

    // Shows the dialog modally, centred over its owner, with the roll's text selected; the
    // text exactly as typed after OK, nothing after Cancel.
    static std::optional<std::string> ask(QWidget* owner, const std::string& roll);

private:
    QLineEdit* text_;
};

} // namespace tvo
