#pragma once

#include "platform/MessageBox.h"

#include <QMessageBox>
#include <QPointer>

namespace tvo {

// Message boxes on QMessageBox, shown modally over the given window (or the active one).
class QtMessageBox final : public MessageBoxPort {
public:
    explicit QtMessageBox(QWidget* parent = nullptr) : parent_(parent) {}

    // The window the boxes are centred over, for a window made after its message boxes.
    void setParentWindow(QWidget* parent) { parent_ = parent; }

    int MsgBox(const std::string& prompt, int style, const std::string& title) override;

    // Gives box the text, title, icon and buttons of a style; used by MsgBox and by tests.
    static void setUp(QMessageBox& box, const std::string& prompt, int style, const std::string& title);
    // The button value that a pressed standard button stands for.
    static int resultOf(int style, QMessageBox::StandardButton pressed);

private:
    QPointer<QWidget> parent_;
};

} // namespace tvo
