// The steps whose cost the instruction counts of bench/instructions follow,
// timed one by one with the default settings on the bundled data: one draw,
// the star map without its files, the map analysis after the load, one
// homeworld search on hard settings and the minefield files.
// Run: build/bench/zenomap_bench --benchmark_filter=Step
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "core/files.h"
#include "core/messages.h"
#include "gamedata/datastore.h"
#include "gamedata/globaldata.h"
#include "gamedata/minefields.h"
#include "gamedata/planets.h"
#include "random/ranmar.h"
#include "settings/generator_settings.h"
#include "settings/run_options.h"
#include "settings/zconfig.h"
#include "universe/homeworld_checks.h"
#include "universe/homeworld_search.h"
#include "universe/map_analysis.h"
#include "universe/neighbour_lists.h"
#include "universe/planet_generation.h"
#include "universe/star_map_create.h"

namespace {

// A game directory with the default settings, the bundled data as root and
// the map of the first map attempt of seed 42; console output is dropped.
class StepGame {
 public:
  static StepGame& Get() {
    static StepGame game;
    return game;
  }
  // Default settings and seed 42 again.
  void Reset() {
    GameDirectory = directory_;
    RootDirectory = ZENOMAP_DATA_DIR;
    Settings = GeneratorSettings{};
    Options = RunOptions{};
    const auto& r = Settings.WraparoundRectangle;
    WrapWidth = r[2] - r[0] + Settings.BorderWidth;
    WrapHeight = r[3] - r[1] + Settings.BorderWidth;
    SeedRandom(42);
  }

 private:
  StepGame() {
    char pattern[] = "/tmp/zenomap-steps-bench-XXXXXX";
    if (mkdtemp(pattern) == nullptr) FatalError("Cannot create a directory for the benchmark.");
    directory_ = pattern;
    quiet_ = std::fopen("/dev/null", "w");
    SetConsoleStream(quiet_);
    DataStoreInit();
    SetAllDefaults();
    Reset();
    SetAllMapCandidates();
    CreateStarMap();
    AnalyseMap();
  }
  ~StepGame() {
    DataStoreExit();
    SetConsoleStream(nullptr);
    if (quiet_ != nullptr) std::fclose(quiet_);
    std::error_code ignored;
    std::filesystem::remove_all(directory_, ignored);
  }
  std::string directory_;
  FILE* quiet_ = nullptr;
};

void BM_StepRandomBelow(benchmark::State& state) {
  SeedRandom(42);
  for (auto _ : state) benchmark::DoNotOptimize(RandomBelow(500));
}
BENCHMARK(BM_StepRandomBelow);

// The star map of seed 42 with the default settings, without its files.
void BM_StepBuildStarMap(benchmark::State& state) {
  StepGame::Get().Reset();
  WorkingMap map{};
  for (auto _ : state) {
    SeedRandom(42);
    BuildStarMap(map);
    benchmark::DoNotOptimize(map.data());
  }
}
BENCHMARK(BM_StepBuildStarMap)->Unit(benchmark::kMicrosecond);

// The map analysis after the global-data load: present planets, the
// distance table, the neighbour lists and the near and far counts.
void BM_StepAnalyseLoadedMap(benchmark::State& state) {
  StepGame::Get().Reset();
  for (auto _ : state) {
    MarkPresentPlanets();
    FillDistanceTable();
    BuildNeighbourLists(SearchReachSquared());
    CountNearFarPlanets();
    benchmark::DoNotOptimize(DistanceTable.data());
  }
}
BENCHMARK(BM_StepAnalyseLoadedMap)->Unit(benchmark::kMicrosecond);

// One search with HomeworldsRadius 550, where eleven homeworlds do not fit
// and the search draws until MaxHWCounter refusals.
void BM_StepHardHomeworldSearch(benchmark::State& state) {
  StepGame& game = StepGame::Get();
  game.Reset();
  MarkPresentPlanets();
  FillDistanceTable();
  BuildNeighbourLists(SearchReachSquared());
  CountNearFarPlanets();
  SetAllMapCandidates();
  CheckMapCandidates();
  InitPlanets();
  GeneratePlanets();
  CheckPlanetCandidates(CountHomeworldsNeeded());
  Settings.HomeworldsRadius = 550;
  for (auto _ : state) benchmark::DoNotOptimize(SearchHomeworlds());
}
BENCHMARK(BM_StepHardHomeworldSearch)->Unit(benchmark::kMillisecond);

void BM_StepWriteMinefields(benchmark::State& state) {
  StepGame::Get().Reset();
  ClearMinefields();
  for (auto _ : state) benchmark::DoNotOptimize(WriteMinefields());
}
BENCHMARK(BM_StepWriteMinefields)->Unit(benchmark::kMicrosecond);

}  // namespace
