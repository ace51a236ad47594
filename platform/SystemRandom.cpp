#include "platform/SystemRandom.h"

#include <chrono>

namespace tvo {

SystemRandom::SystemRandom()
{
    std::random_device device;
    const auto ticks = static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    std::seed_seq seed{device(), device(), device(), device(), static_cast<unsigned>(ticks),
                       static_cast<unsigned>(ticks >> 32)};
    engine_.seed(seed);
}

int SystemRandom::roll(int n)
{
    if (n < 1)
        return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}

double SystemRandom::real()
{
    // The top 53 bits as a fraction: exact in a double and always below 1, which
    // std::generate_canonical does not promise.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

} // namespace tvo
