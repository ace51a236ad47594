#pragma once

namespace tvo {

// Ends the program after a fatal error box (a missing race class or track file). The main
// window implements it: it unloads without offering to save the half-loaded game.
class FatalErrorHook {
public:
    virtual ~FatalErrorHook() = default;
    virtual void endAfterFatalError() = 0;
};

} // namespace tvo
