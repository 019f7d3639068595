// The cost of one planet generation beside the cost of its random draws
// alone. Run: build/bench/zenomap_bench --benchmark_filter=Planet
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>

#include "bench/allocation_counter.h"
#include "bench/bench_game.h"
#include "core/status.h"
#include "gamedata/game_data.h"
#include "random/ranmar.h"
#include "settings/generator_settings.h"
#include "universe/planet_generation.h"

namespace zenomap {

namespace {

constexpr int32_t kSeed = 4242;

// A full map of 500 present planets with default settings, spread over the
// standard rectangle.
// The tables of that map (the host options stay zero: nothing here reads
// them but the wrap geometry, which stays without wrap-around).
GameData& MapData() {
  static GameData data;
  return data;
}

UniverseUnderConstruction& SetUpUniverse() {
  static UniverseUnderConstruction universe;
  static bool done = false;
  if (done) return universe;
  done = true;
  universe = UniverseUnderConstruction(DefaultSettings());
  universe.Present.fill(true);
  universe.Present[0] = false;
  GameData& data = MapData();
  for (uint16_t id = 1; id <= kPlanetCount; ++id) {
    data.StarMap.At(id).X = static_cast<uint16_t>(1001 + (id * 37) % 1999);
    data.StarMap.At(id).Y = static_cast<uint16_t>(1001 + (id * 91) % 1999);
  }
  InitPlanets(data);
  return universe;
}

void GenerateOnce(UniverseUnderConstruction& universe, Random& random) {
  InitPlanets(MapData());
  PrintMessagesAndStopOnFailure(GeneratePlanets(universe, MapData(), random, DefaultSettings()));
}

// The number of draws one generation makes: the generator's next value after
// it is found again in a fresh sequence from the same seed.
int64_t CountDrawsOfOneGeneration(UniverseUnderConstruction& universe) {
  Random generating, counting;
  generating.Seed(kSeed);
  GenerateOnce(universe, generating);
  double next[4];
  for (double& value : next) value = generating.Uniform();
  counting.Seed(kSeed);
  double window[4];
  for (double& value : window) value = counting.Uniform();
  for (int64_t draws = 0; draws < 10000000; ++draws) {
    if (window[0] == next[0] && window[1] == next[1] && window[2] == next[2] && window[3] == next[3]) return draws;
    window[0] = window[1], window[1] = window[2], window[2] = window[3], window[3] = counting.Uniform();
  }
  std::abort();
}

void BM_PlanetGeneration(benchmark::State& state) {
  UniverseUnderConstruction& universe = SetUpUniverse();
  Random random;
  random.Seed(kSeed);
  const int64_t before = AllocationCount();
  for (auto _ : state) GenerateOnce(universe, random);
  state.counters["allocations"] = static_cast<double>(AllocationCount() - before);
  state.counters["draws"] = static_cast<double>(CountDrawsOfOneGeneration(universe));
}
BENCHMARK(BM_PlanetGeneration)->Unit(benchmark::kMicrosecond);

void BM_PlanetGenerationDrawsAlone(benchmark::State& state) {
  const int64_t draws = CountDrawsOfOneGeneration(SetUpUniverse());
  Random random;
  random.Seed(kSeed);
  for (auto _ : state) {
    int32_t sum = 0;
    for (int64_t k = 0; k < draws; ++k) sum += random.Below(101);
    benchmark::DoNotOptimize(sum);
  }
  state.counters["draws"] = static_cast<double>(draws);
}
BENCHMARK(BM_PlanetGenerationDrawsAlone)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace zenomap
