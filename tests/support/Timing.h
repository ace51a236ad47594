#pragma once

#include <chrono>
#include <functional>

namespace tvo::test {

// Seconds the work takes on the wall clock.
inline double secondsTaken(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Time a reader may take for a megabyte that once took it a minute: a second in a release
// build; the sanitizers' build, run beside the other tests, gets a few times that. A
// quadratic reading is far beyond either.
#ifdef NDEBUG
inline constexpr double LinearReadLimitSeconds = 1.0;
#else
inline constexpr double LinearReadLimitSeconds = 5.0;
#endif

} // namespace tvo::test
