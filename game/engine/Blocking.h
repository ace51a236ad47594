#pragma once

namespace tvo {

class RaceEngine;

// A car that cannot move on: it pays for the spaces it loses or is eliminated.
class Blocking {
public:
    explicit Blocking(RaceEngine& engine) : engine_(engine) {}

    void CheckBlocking(int location);

private:
    RaceEngine& engine_;
};

} // namespace tvo
