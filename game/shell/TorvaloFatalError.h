#pragma once

#include "game/files/FatalErrorHook.h"

namespace tvo {

class Torvalo;

// A missing race class or track file ends the program through the window.
class TorvaloFatalError final : public FatalErrorHook {
public:
    explicit TorvaloFatalError(Torvalo& window) : window_(window) {}
    void endAfterFatalError() override;

private:
    Torvalo& window_;
};

} // namespace tvo
