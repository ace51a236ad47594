/*
 * Plays complete simulated races as a soak test that also measures speed. The three benchmarks
 * differ only in the check handed to soak, and draw their seeds from one shared counter, so no
 * race is repeated within a process. A failed race is printed and counted, and the run goes on.
 */
#include "support/RaceDriver.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>

namespace {

using tvo::test::RaceOutcome;
using tvo::test::RaceSetup;
using tvo::test::SoakCheck;

// Later calls continue where earlier ones stopped, so the seeds a benchmark gets depend on what
// ran before it.
std::atomic<std::uint64_t> nextSeed{1000};

// One new seed per iteration (see soakRace).
void soak(benchmark::State& state, SoakCheck check)
{
    std::int64_t clean = 0;
    std::int64_t failed = 0;
    std::int64_t actions = 0;
    for (auto _ : state) {
        const RaceSetup setup = tvo::test::soakRace(nextSeed++, check);
        const RaceOutcome outcome = tvo::test::playRace(setup);
        actions += outcome.actions;
        // A race counts as clean only if it reached its end and reported no failure.
        if (outcome.finished && outcome.failure.empty()) {
            ++clean;
        } else {
            ++failed;
            std::fprintf(stderr, "%s, %d cars, %d laps: %s\n", setup.track.c_str(), setup.cars, setup.laps,
                         outcome.failure.c_str());
        }
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["clean"] = static_cast<double>(clean);
    state.counters["failed"] = static_cast<double>(failed);
    // The guard avoids dividing by zero when no iteration ran.
    state.counters["actions_per_race"] =
        static_cast<double>(actions) / static_cast<double>(state.iterations() > 0 ? state.iterations() : 1);
}

void BM_WholeRaces(benchmark::State& state) { soak(state, SoakCheck::None); }
void BM_WholeRacesWithGameFileRoundTrips(benchmark::State& state) { soak(state, SoakCheck::RoundTrips); }
void BM_WholeRacesReopenedOnce(benchmark::State& state) { soak(state, SoakCheck::Reopen); }

BENCHMARK(BM_WholeRaces)->Unit(benchmark::kMillisecond)->MinTime(5.0);
BENCHMARK(BM_WholeRacesWithGameFileRoundTrips)->Unit(benchmark::kMillisecond)->MinTime(5.0);
BENCHMARK(BM_WholeRacesReopenedOnce)->Unit(benchmark::kMillisecond)->MinTime(5.0);

} // namespace
