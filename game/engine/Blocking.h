#pragma once

namespace tvo {

class RaceEngine;

// A car that cannot move on: it pays for the spaces it loses or is eliminated. Every path
// ends the move, so the turn always goes on.
class Blocking {
public:
    explicit Blocking(RaceEngine& engine) : engine_(engine) {}

    void CheckBlocking(int location);

private:
    // Retires the blocked car; the car right ahead of it takes a body point.
    void eliminate(int location);
    int ask(const char* title, const char* first, const char* second, int style);

    RaceEngine& engine_;
};

} // namespace tvo
