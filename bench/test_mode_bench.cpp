// The test mode where game masters wait: 200 fixed-map tests (-m -z -y 200)
// on the map of a seed-42 run, 20 construction tests (-z -y 20 -t), and one
// planet generation on the same map, all with the default settings on the
// bundled data. The test benchmarks report tests per second and planet
// generations per test, so that the cost of a test reads as generations.
// Run: build/bench/zenomap_bench --benchmark_filter=TestMode
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "bench/bench_game.h"
#include "core/files.h"
#include "gamedata/datastore.h"
#include "gamedata/planets.h"
#include "reports/test_mode.h"
#include "settings/run_options.h"
#include "universe/construction.h"
#include "universe/homeworld_checks.h"
#include "universe/map_analysis.h"
#include "universe/planet_generation.h"

namespace zenomap {

namespace {

// A game directory holding the map of a seed-42 run (the construction of a
// normal run with default settings), with the bundled data as root.
class TestModeGame {
 public:
  static TestModeGame& Get() {
    static TestModeGame game;
    return game;
  }
  // Makes this game's directory current again with a fresh start state.
  void Enter(const RunOptions& options) { game_.Enter(options); }
  const std::string& directory() const { return game_.directory(); }
  Random& random() { return game_.random(); }

 private:
  TestModeGame() : game_("testmode") {
    UniverseUnderConstruction universe(gSettings);
    ConstructUniverse(universe, game_.random(), gSettings, gRunOptions,
                      {});  // writes xyplan.dat as `zenomap -s 42` does
  }
  BenchGame game_;
};

RunOptions TestModeOptions(int32_t tests) {
  RunOptions options;
  options.TestMode = true;
  options.TestCount = tests;
  options.QuietProgress = true;
  return options;
}

// One run of the test mode per iteration in the game directory, counted in
// tests.
void RunTests(benchmark::State& state, const RunOptions& options, const std::string& directory) {
  TestModeGame::Get().Enter(options);
  gGameDirectory = directory;
  UniverseUnderConstruction universe(gSettings);
  int64_t tests = 0;
  for (auto _ : state) {
    RunTestMode(universe, StoreData(), TestModeGame::Get().random(), gSettings, gRunOptions);
    tests += options.TestCount;
  }
  state.counters["tests_per_second"] = benchmark::Counter(static_cast<double>(tests), benchmark::Counter::kIsRate);
  state.counters["generations_per_test"] =
      static_cast<double>(universe.Counters.PlanetGenerations) / static_cast<double>(tests);
}

void BM_TestModeFixedMap200(benchmark::State& state) {
  RunOptions options = TestModeOptions(200);
  options.MapEnabled = false;  // -m
  RunTests(state, options, TestModeGame::Get().directory());
}
BENCHMARK(BM_TestModeFixedMap200)->Unit(benchmark::kMillisecond);

// Construction tests write their maps into a directory of their own, so
// that the seed-42 map stays for the fixed-map tests.
void BM_TestModeConstruction20(benchmark::State& state) {
  TestModeGame::Get();
  char pattern[] = "/tmp/zenomap-construction-bench-XXXXXX";
  if (mkdtemp(pattern) == nullptr) {
    state.SkipWithError("cannot create a directory");
    return;
  }
  RunOptions options = TestModeOptions(20);
  options.ShowStatistics = true;  // -t
  RunTests(state, options, pattern);
  std::error_code ignored;
  std::filesystem::remove_all(pattern, ignored);
}
BENCHMARK(BM_TestModeConstruction20)->Unit(benchmark::kMillisecond);

// One planet generation with its checks on the seed-42 map: the unit in
// which the cost of a test is read.
void BM_TestModePlanetGeneration(benchmark::State& state) {
  TestModeGame& game = TestModeGame::Get();
  game.Enter(TestModeOptions(1));
  UniverseUnderConstruction universe(gSettings);
  SetAllMapCandidates(universe);
  AnalyseMap(universe, gSettings);
  CheckMapCandidates(universe, gSettings);
  const int32_t needed = CountHomeworldsNeeded(gSettings);
  for (auto _ : state) {
    InitPlanets();
    GeneratePlanets(universe, game.random(), gSettings);
    benchmark::DoNotOptimize(CheckPlanetCandidates(universe, gSettings, needed));
  }
}
BENCHMARK(BM_TestModePlanetGeneration)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace zenomap
