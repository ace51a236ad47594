#pragma once

namespace tvo {

// Random numbers for dice, grids and phrases. One generator serves the whole run; it is seeded
// once when it is made and never again (seeding before every roll from a coarse clock would
// repeat values).
class Random {
public:
    virtual ~Random() = default;
    // A whole number 0..n-1, every value equally likely; 0 when n < 1.
    virtual int roll(int n) = 0;
    // A real number in [0, 1), never 1.
    virtual double real() = 0;
};

} // namespace tvo
