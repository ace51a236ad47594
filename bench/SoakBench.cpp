#include "support/RaceDriver.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>

namespace {

using tvo::test::RaceOutcome;
using tvo::test::RaceSetup;

std::atomic<std::uint64_t> nextSeed{1000};

enum class FileCheck { None, RoundTrips, Reopen };

// Every seed gives another race: either sample track, 2 to 20 cars, 1 to 3 laps, rules on
// or off. RoundTrips writes and reads back the game file every 97 actions; Reopen saves the
// game once, at a point that depends on the seed, opens it into a second engine and plays
// both on in step.
RaceSetup setupFor(std::uint64_t seed, FileCheck check)
{
    RaceSetup setup;
    setup.track = seed % 2 == 0 ? "Kestrel Bay.trk" : "Millbrook Park.trk";
    setup.cars = 2 + static_cast<int>(seed % 19);
    setup.laps = 1 + static_cast<int>((seed / 19) % 3);
    setup.rules = seed % 4 != 0;
    setup.seed = seed;
    setup.roundTripEvery = check == FileCheck::RoundTrips ? 97 : 0;
    setup.reopenAt = check == FileCheck::Reopen ? 1 + static_cast<int>((seed * 37) % 400) : 0;
    return setup;
}

void soak(benchmark::State& state, FileCheck check)
{
    std::int64_t clean = 0;
    std::int64_t failed = 0;
    std::int64_t actions = 0;
    for (auto _ : state) {
        const RaceSetup setup = setupFor(nextSeed++, check);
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

void BM_WholeRaces(benchmark::State& state) { soak(state, FileCheck::None); }
void BM_WholeRacesWithGameFileRoundTrips(benchmark::State& state) { soak(state, FileCheck::RoundTrips); }
void BM_WholeRacesReopenedOnce(benchmark::State& state) { soak(state, FileCheck::Reopen); }

BENCHMARK(BM_WholeRaces)->Unit(benchmark::kMillisecond)->MinTime(5.0);
BENCHMARK(BM_WholeRacesWithGameFileRoundTrips)->Unit(benchmark::kMillisecond)->MinTime(5.0);
BENCHMARK(BM_WholeRacesReopenedOnce)->Unit(benchmark::kMillisecond)->MinTime(5.0);

} // namespace
