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
#include "core/status.h"
#include "gamedata/game_data.h"
#include "gamedata/planets.h"
#include "reports/test_mode.h"
#include "reports/test_mode_options.h"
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
  void Enter() { game_.Enter(); }
  const std::string& directory() const { return game_.directory(); }
  Random& random() { return game_.random(); }
  GameData& data() { return game_.data(); }

 private:
  TestModeGame() : game_("testmode") {
    UniverseUnderConstruction universe(DefaultSettings());
    ConsoleSink console;
    // Writes xyplan.dat as `zenomap -s 42` does.
    PrintMessagesAndStopOnFailure(ConstructUniverse(universe, game_.data(), game_.random(), DefaultSettings(),
                                                    ConstructionOptions{}, nullptr, {}, console));
  }
  BenchGame game_;
};

TestModeOptions QuietTests(int32_t tests) {
  TestModeOptions options;
  options.TestCount = tests;
  options.QuietProgress = true;
  return options;
}

// One run of the test mode per iteration in the game directory, counted in
// tests.
void RunTests(benchmark::State& state, const TestModeOptions& options, const std::string& directory) {
  TestModeGame::Get().Enter();
  gGameDirectory = directory;
  UniverseUnderConstruction universe(DefaultSettings());
  int64_t tests = 0;
  ConsoleSink console;
  TestModeRecord record;
  for (auto _ : state) {
    PrintMessagesAndStopOnFailure(RunTestMode(universe, TestModeGame::Get().data(), TestModeGame::Get().random(),
                                              DefaultSettings(), options, nullptr, console, record));
    tests += options.TestCount;
  }
  state.counters["tests_per_second"] = benchmark::Counter(static_cast<double>(tests), benchmark::Counter::kIsRate);
  state.counters["generations_per_test"] =
      static_cast<double>(universe.Counters.PlanetGenerations) / static_cast<double>(tests);
}

void BM_TestModeFixedMap200(benchmark::State& state) {
  TestModeOptions options = QuietTests(200);
  options.Construction.MapEnabled = false;  // -m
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
  TestModeOptions options = QuietTests(20);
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
  game.Enter();
  UniverseUnderConstruction universe(DefaultSettings());
  SetAllMapCandidates(universe);
  ConsoleSink console;
  PrintMessagesAndStopOnFailure(AnalyseMap(universe, game.data(), DefaultSettings(), console));
  CheckMapCandidates(universe, game.data(), DefaultSettings());
  const int32_t needed = CountHomeworldsNeeded(DefaultSettings());
  for (auto _ : state) {
    InitPlanets(game.data());
    PrintMessagesAndStopOnFailure(GeneratePlanets(universe, game.data(), game.random(), DefaultSettings()));
    benchmark::DoNotOptimize(CheckPlanetCandidates(universe, DefaultSettings(), needed));
  }
}
BENCHMARK(BM_TestModePlanetGeneration)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace zenomap
