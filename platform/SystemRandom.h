#pragma once

#include "platform/Random.h"

#include <cstdint>
#include <random>

namespace tvo {

// The run's generator: a 64-bit Mersenne Twister seeded from the system's random device and
// the clock together, so that two starts in one clock tick still differ.
class SystemRandom final : public Random {
public:
    SystemRandom();
    // A fixed seed, for benchmarks and reproducible runs.
    explicit SystemRandom(std::uint64_t seed) : engine_(seed) {}

    int roll(int n) override;
    double real() override;

private:
    std::mt19937_64 engine_;
};

} // namespace tvo
