// Side by side: one planet generation with its homeworld checks, the same
// number of draws alone, and one whole construction with the
// default settings on the bundled data.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/allocation_counter.h"
#include "bench/bench_game.h"
#include "core/status.h"
#include "gamedata/planets.h"
#include "random/ranmar.h"
#include "universe/construction.h"
#include "universe/construction_options.h"
#include "universe/homeworld_checks.h"
#include "universe/map_analysis.h"
#include "universe/planet_generation.h"
#include "universe/star_map_create.h"

namespace zenomap {

namespace {

// The map of the first map attempt, analysed and checked.
void PrepareMap(UniverseUnderConstruction& universe, GameData& data, Random& random) {
  SetAllMapCandidates(universe);
  ConsoleSink console;
  PrintMessagesAndStopOnFailure(CreateStarMap(universe, random, DefaultSettings(), ConstructionOptions{}, nullptr));
  PrintMessagesAndStopOnFailure(AnalyseMap(universe, data, DefaultSettings(), console));
  CheckMapCandidates(universe, data, DefaultSettings());
}

void GenerateWithChecks(UniverseUnderConstruction& universe, GameData& data, Random& random) {
  InitPlanets(data);
  PrintMessagesAndStopOnFailure(GeneratePlanets(universe, data, random, DefaultSettings()));
  CheckPlanetCandidates(universe, DefaultSettings(), CountHomeworldsNeeded(DefaultSettings()));
}

// Number of draws one generation makes: a generator is stepped from the
// same start until its next values match.
int64_t CountGenerationDraws(UniverseUnderConstruction& universe, GameData& data) {
  Random generating, counting;
  generating.Seed(1234);
  GenerateWithChecks(universe, data, generating);
  const int32_t after[3] = {generating.Below(1 << 24), generating.Below(1 << 24), generating.Below(1 << 24)};
  counting.Seed(1234);
  int32_t window[3] = {counting.Below(1 << 24), counting.Below(1 << 24), counting.Below(1 << 24)};
  int64_t draws = 0;
  while (window[0] != after[0] || window[1] != after[1] || window[2] != after[2]) {
    window[0] = window[1];
    window[1] = window[2];
    window[2] = counting.Below(1 << 24);
    ++draws;
  }
  return draws;
}

void BM_PlanetGenerationWithChecks(benchmark::State& state) {
  BenchGame game;
  UniverseUnderConstruction universe(DefaultSettings());
  PrepareMap(universe, game.data(), game.random());
  const int64_t draws = CountGenerationDraws(universe, game.data());
  for (auto _ : state) {
    GenerateWithChecks(universe, game.data(), game.random());
    benchmark::DoNotOptimize(universe.HomeworldCandidate.data());
  }
  state.counters["draws"] = static_cast<double>(draws);
}
BENCHMARK(BM_PlanetGenerationWithChecks)->Unit(benchmark::kMicrosecond);

// The planet-level checks alone, on the universe of one generation.
void BM_PlanetChecksOfOneGeneration(benchmark::State& state) {
  BenchGame game;
  UniverseUnderConstruction universe(DefaultSettings());
  PrepareMap(universe, game.data(), game.random());
  InitPlanets(game.data());
  PrintMessagesAndStopOnFailure(GeneratePlanets(universe, game.data(), game.random(), DefaultSettings()));
  const int32_t needed = CountHomeworldsNeeded(DefaultSettings());
  for (auto _ : state) benchmark::DoNotOptimize(CheckPlanetCandidates(universe, DefaultSettings(), needed));
}
BENCHMARK(BM_PlanetChecksOfOneGeneration)->Unit(benchmark::kMicrosecond);

void BM_RandomDrawsOfOneGeneration(benchmark::State& state) {
  int64_t draws;
  {
    BenchGame game;
    UniverseUnderConstruction universe(DefaultSettings());
    PrepareMap(universe, game.data(), game.random());
    draws = CountGenerationDraws(universe, game.data());
  }
  Random random;
  random.Seed(42);
  for (auto _ : state) {
    for (int64_t k = 0; k < draws; ++k) benchmark::DoNotOptimize(random.Below(101));
  }
  state.counters["draws"] = static_cast<double>(draws);
}
BENCHMARK(BM_RandomDrawsOfOneGeneration)->Unit(benchmark::kMicrosecond);

// Both costs in one run, each iteration timing one generation with its
// checks and then its number of draws alone, so that a change of machine
// load touches both alike. The counter "ratio" is generation / draws (the
// target is at most 3); "allocations" counts those of the generations.
void BM_GenerationToDrawsRatio(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  BenchGame game;
  UniverseUnderConstruction universe(DefaultSettings());
  PrepareMap(universe, game.data(), game.random());
  const int64_t draws = CountGenerationDraws(universe, game.data());
  Random alone;
  alone.Seed(42);
  double generationSeconds = 0, drawSeconds = 0;
  int64_t allocations = 0;
  for (auto _ : state) {
    const int64_t allocationsBefore = AllocationCount();
    const Clock::time_point start = Clock::now();
    GenerateWithChecks(universe, game.data(), game.random());
    benchmark::DoNotOptimize(universe.HomeworldCandidate.data());
    const Clock::time_point generated = Clock::now();
    allocations += AllocationCount() - allocationsBefore;
    for (int64_t k = 0; k < draws; ++k) benchmark::DoNotOptimize(alone.Below(101));
    const Clock::time_point drawn = Clock::now();
    const double generation = std::chrono::duration<double>(generated - start).count();
    generationSeconds += generation;
    drawSeconds += std::chrono::duration<double>(drawn - generated).count();
    state.SetIterationTime(generation);
  }
  state.counters["draws"] = static_cast<double>(draws);
  state.counters["ratio"] = drawSeconds > 0 ? generationSeconds / drawSeconds : 0;
  state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(BM_GenerationToDrawsRatio)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_WholeConstruction(benchmark::State& state) {
  BenchGame game;
  ConstructionCounters counters;
  ConsoleSink console;
  for (auto _ : state) {
    UniverseUnderConstruction universe(DefaultSettings());
    PrintMessagesAndStopOnFailure(ConstructUniverse(universe, game.data(), game.random(), DefaultSettings(),
                                                    ConstructionOptions{}, nullptr, {}, console));
    counters = universe.Counters;
  }
  state.counters["maps"] = static_cast<double>(counters.MapCreations);
  state.counters["generations"] = static_cast<double>(counters.PlanetGenerations);
}
BENCHMARK(BM_WholeConstruction)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace zenomap
