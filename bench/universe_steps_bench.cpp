// The steps whose cost the instruction counts of bench/instructions follow,
// timed one by one with the default settings on the bundled data: one draw,
// the star map without its files, the map analysis after the load, one
// homeworld search on hard settings and the minefield files.
// Run: build/bench/zenomap_bench --benchmark_filter=Step
#include <benchmark/benchmark.h>

#include "bench/bench_game.h"
#include "core/status.h"
#include "gamedata/minefields.h"
#include "gamedata/planets.h"
#include "random/ranmar.h"
#include "settings/generator_settings.h"
#include "universe/construction_options.h"
#include "universe/homeworld_checks.h"
#include "universe/homeworld_search.h"
#include "universe/map_analysis.h"
#include "universe/neighbour_lists.h"
#include "universe/planet_generation.h"
#include "universe/star_map_create.h"

namespace zenomap {

namespace {

// The game of the steps: the map of the first map attempt of seed 42,
// created and analysed once.
class StepGame {
 public:
  static StepGame& Get() {
    static StepGame game;
    return game;
  }
  // Default settings and seed 42 again.
  void Reset() { game_.Enter(); }
  UniverseUnderConstruction& universe() { return universe_; }
  Random& random() { return game_.random(); }
  GameData& data() { return game_.data(); }

 private:
  StepGame() : game_("steps"), universe_(DefaultSettings()) {
    SetAllMapCandidates(universe_);
    ConsoleSink console;
    PrintMessagesAndStopOnFailure(
        CreateStarMap(universe_, game_.random(), DefaultSettings(), ConstructionOptions{}, nullptr));
    PrintMessagesAndStopOnFailure(AnalyseMap(universe_, game_.data(), DefaultSettings(), console));
  }
  BenchGame game_;
  UniverseUnderConstruction universe_;
};

// The steps of the map analysis after the load.
void AnalyseLoadedMap(UniverseUnderConstruction& universe, const GameData& data) {
  MarkPresentPlanets(universe, data.StarMap, DefaultSettings());
  FillDistanceTable(universe, data);
  universe.Neighbours.Build(universe.Distances, SearchReachSquared(DefaultSettings()), DefaultSettings());
  CountNearFarPlanets(universe, DefaultSettings());
}

void BM_StepDraw(benchmark::State& state) {
  Random random;
  random.Seed(42);
  for (auto _ : state) benchmark::DoNotOptimize(random.Below(500));
}
BENCHMARK(BM_StepDraw);

// The star map of seed 42 with the default settings, without its files.
void BM_StepBuildStarMap(benchmark::State& state) {
  StepGame& game = StepGame::Get();
  game.Reset();
  WorkingMap map{};
  for (auto _ : state) {
    game.random().Seed(42);
    PrintMessagesAndStopOnFailure(
        BuildStarMap(map, game.universe(), game.random(), DefaultSettings(), ConstructionOptions{}, nullptr));
    benchmark::DoNotOptimize(map.data());
  }
}
BENCHMARK(BM_StepBuildStarMap)->Unit(benchmark::kMicrosecond);

// The map analysis after the global-data load: present planets, the
// distance table, the neighbour lists and the near and far counts.
void BM_StepAnalyseLoadedMap(benchmark::State& state) {
  StepGame& game = StepGame::Get();
  game.Reset();
  for (auto _ : state) {
    AnalyseLoadedMap(game.universe(), game.data());
    benchmark::DoNotOptimize(&game.universe().Distances[1][1]);
  }
}
BENCHMARK(BM_StepAnalyseLoadedMap)->Unit(benchmark::kMicrosecond);

// One search with HomeworldsRadius 550, where eleven homeworlds do not fit
// and the search draws until MaxHWCounter refusals.
void BM_StepHardHomeworldSearch(benchmark::State& state) {
  StepGame& game = StepGame::Get();
  game.Reset();
  UniverseUnderConstruction& universe = game.universe();
  AnalyseLoadedMap(universe, game.data());
  SetAllMapCandidates(universe);
  CheckMapCandidates(universe, game.data(), DefaultSettings());
  InitPlanets(game.data());
  PrintMessagesAndStopOnFailure(GeneratePlanets(universe, game.data(), game.random(), DefaultSettings()));
  CheckPlanetCandidates(universe, DefaultSettings(), CountHomeworldsNeeded(DefaultSettings()));
  GeneratorSettings hard = DefaultSettings();
  hard.HomeworldsRadius = 550;
  for (auto _ : state) benchmark::DoNotOptimize(SearchHomeworlds(universe, game.random(), hard));
}
BENCHMARK(BM_StepHardHomeworldSearch)->Unit(benchmark::kMillisecond);

void BM_StepWriteMinefields(benchmark::State& state) {
  StepGame& game = StepGame::Get();
  game.Reset();
  MinefieldTable& fields = game.data().Minefields;
  fields.Clear();
  ConsoleSink console;
  for (auto _ : state) benchmark::DoNotOptimize(WriteMinefields(fields, console).Ok());
}
BENCHMARK(BM_StepWriteMinefields)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace zenomap
