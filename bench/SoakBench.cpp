#include "support/RaceDriver.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>

namespace {

using tvo::test::RaceOutcome;
using tvo::test::RaceSetup;

std::atomic<std::uint64_t> nextSeed{1000};

// Every seed gives another race: either sample track, 2 to 20 cars, 1 to 3 laps, rules on
// or off; with `roundTrip` the game file is written and read back every 97 actions.
RaceSetup setupFor(std::uint64_t seed, bool roundTrip)
{
    RaceSetup setup;
    setup.track = seed % 2 == 0 ? "Kestrel Bay.trk" : "Millbrook Park.trk";
    setup.cars = 2 + static_cast<int>(seed % 19);
    setup.laps = 1 + static_cast<int>((seed / 19) % 3);
    setup.rules = seed % 4 != 0;
    setup.seed = seed;
    setup.roundTripEvery = roundTrip ? 97 : 0;
    return setup;
}

void soak(benchmark::State& state, bool roundTrip)
{
    std::int64_t clean = 0;
    std::int64_t failed = 0;
    std::int64_t actions = 0;
    for (auto _ : state) {
        const RaceSetup setup = setupFor(nextSeed++, roundTrip);
        const RaceOutcome outcome = tvo::test::playRace(setup);
        actions += outcome.actions;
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
    state.counters["actions_per_race"] =
        static_cast<double>(actions) / static_cast<double>(state.iterations() > 0 ? state.iterations() : 1);
}

void BM_WholeRaces(benchmark::State& state) { soak(state, false); }
void BM_WholeRacesWithGameFileRoundTrips(benchmark::State& state) { soak(state, true); }

BENCHMARK(BM_WholeRaces)->Unit(benchmark::kMillisecond)->MinTime(5.0);
BENCHMARK(BM_WholeRacesWithGameFileRoundTrips)->Unit(benchmark::kMillisecond)->MinTime(5.0);

} // namespace
