#pragma once

#include "game/shell/StartChoice.h"

#include <QDialog>

#include <functional>
#include <optional>

namespace tvo {

class QtPictureLabel;

// The start window after the splash: New, Load, Load Last (only with a recent game) and
// Check E-Mail as pictures; the logo opens the About window and the window stays. A choice
// closes the window; the caller runs it once the window is hidden.
class Torvalo_Start : public QDialog {
    Q_OBJECT
public:
    Torvalo_Start(QWidget* owner, bool hasRecentGame, std::function<void()> showAbout);

    // Shows the window modally over its owner and returns the choice, or none.
    std::optional<StartChoice> choose();
    const std::optional<StartChoice>& choice() const { return choice_; }

private:
    QtPictureLabel* picture(const char* name, const char* key, int top, const char* tip);

    std::optional<StartChoice> choice_;
};

} // namespace tvo
