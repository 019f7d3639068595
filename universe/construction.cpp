#include "universe/construction.h"

#include "core/messages.h"
#include "gamedata/game_data.h"
#include "universe/construction_failures.h"
#include "universe/homeworld_checks.h"
#include "universe/homeworld_info.h"
#include "universe/homeworld_search.h"
#include "universe/homeworld_setup.h"
#include "universe/map_analysis.h"
#include "universe/planet_generation.h"
#include "universe/provided_homeworlds.h"
#include "universe/star_map_create.h"

namespace zenomap {

namespace {

// One call of the driver: the universe it builds and what steers it.
struct Attempts {
  UniverseUnderConstruction& universe;
  GameData& data;
  Random& random;
  const GeneratorSettings& settings;
  const ConstructionOptions& options;
  const ConstructionObserver& observer;

  void Notify() const {
    if (observer) observer(universe.Counters);
  }
};

// The first message of a counter when it becomes 1, "Please wait..." when
// it becomes 2 (once per ConstructUniverse, whichever counter is first).
void ShowProgress(const Attempts& run, uint32_t counter, const char* firstMessage) {
  if (run.options.TestMode) return;
  if (counter == 1) {
    PrintInfo("%s", firstMessage);
  } else if (counter == 2 && !run.universe.Counters.WaitShown) {
    PrintInfo("Please wait...");
    run.universe.Counters.WaitShown = true;
  }
}

void CountMapCreation(const Attempts& run) {
  const uint32_t maps = ++run.universe.Counters.MapCreations;
  if (!run.options.TestMode && maps == 1) PrintInfo("Initializing Map...");
  run.Notify();
}

void CountPlanetGeneration(const Attempts& run) {
  ShowProgress(run, ++run.universe.Counters.PlanetGenerations, "Initializing Planets...");
  run.Notify();
}

void CountHomeworldSearch(const Attempts& run) {
  ShowProgress(run, ++run.universe.Counters.HomeworldSearches, "Initializing Homeworlds...");
  run.Notify();
}

bool AnyPlanetCheckOn(const GeneratorSettings& settings) {
  return settings.NativeCashCheck || settings.NearFarPlanetCheck || settings.MineCheck;
}

// The analysis of the map just created or found, and whether it can hold
// the homeworlds at all.
bool MapCanHoldHomeworlds(const Attempts& run, int32_t homeworldsNeeded) {
  UniverseUnderConstruction& universe = run.universe;
  AnalyseMap(universe, run.data, run.settings);
  const int32_t count =
      run.settings.ProvideHomeworlds ? universe.PlanetsNumber : CheckMapCandidates(universe, run.data, run.settings);
  ++universe.Failures.MapsTried;
  if (count < homeworldsNeeded)
    CountMapWithTooFewCandidates(universe.Failures, run.data, universe.Present, homeworldsNeeded);
  return count >= homeworldsNeeded;
}

// The game header every attempt, as it draws its password masks; the
// tables once, as nothing in the construction fills them.
void ClearGameObjects(UniverseUnderConstruction& universe, GameData& data, const GeneratorSettings& settings) {
  if (!universe.GameObjectsCleared) {
    data.Ships.Clear();
    data.Starbases.Clear();
    data.Minefields.Clear();
    universe.GameObjectsCleared = true;
  }
  InitGameHeader(data.Header, settings.InitialPassword.c_str());
}

void GenerateOnce(const Attempts& run) {
  CountPlanetGeneration(run);
  ++run.universe.Failures.Generations;
  InitPlanets(run.data);
  GeneratePlanets(run.universe, run.data, run.random, run.settings);
}

bool UseProvided(const Attempts& run) {
  CountHomeworldSearch(run);
  UseProvidedHomeworlds(run.universe, run.data, run.settings);
  SetupHomeworldPlanets(run.universe, run.data, run.random, run.settings);
  return true;
}

bool SearchOnce(const Attempts& run, int32_t homeworldsNeeded) {
  UniverseUnderConstruction& universe = run.universe;
  if (CheckPlanetCandidates(universe, run.settings, homeworldsNeeded) < homeworldsNeeded) {
    ++universe.Failures.GenerationsWithTooFewCandidates;
    return false;
  }
  CountHomeworldSearch(run);
  ++universe.Failures.Searches;
  if (!SearchHomeworlds(universe, run.random, run.settings)) {
    ++universe.Failures.SearchesOutOfDraws;
    return false;
  }
  if (run.options.TestMode) return true;
  SetupHomeworldPlanets(universe, run.data, run.random, run.settings);
  if (run.options.ShowHomeworldInfo && AnyPlanetCheckOn(run.settings))
    PrintHomeworldInfo(universe, run.data, run.settings);
  return true;
}

}  // namespace

bool TryPlanetGenerations(UniverseUnderConstruction& universe, GameData& data, Random& random,
                          const GeneratorSettings& settings, const ConstructionOptions& options,
                          const ConstructionObserver& observer, int32_t homeworldsNeeded) {
  const Attempts run{universe, data, random, settings, options, observer};
  const uint32_t limit = static_cast<uint32_t>(settings.MaxPlanetCounter);
  for (uint32_t attempts = 0; attempts < limit; ++attempts) {
    GenerateOnce(run);
    if (settings.ProvideHomeworlds) return UseProvided(run);
    if (SearchOnce(run, homeworldsNeeded)) return true;
  }
  return false;
}

bool TryConstruction(UniverseUnderConstruction& universe, GameData& data, Random& random,
                     const GeneratorSettings& settings, const ConstructionOptions& options,
                     const ConstructionObserver& observer) {
  const Attempts run{universe, data, random, settings, options, observer};
  const int32_t homeworldsNeeded = CountHomeworldsNeeded(settings);
  if (!options.TestMode || settings.ProvideHomeworlds) CheckHomeworldValues(settings);
  const uint32_t limit = static_cast<uint32_t>(settings.MaxMapCounter);
  for (uint32_t attempts = 0; attempts < limit; ++attempts) {
    SetAllMapCandidates(universe);
    if (settings.CreateMap && options.MapEnabled) {
      CountMapCreation(run);
      CreateStarMap(universe, random, settings, options);
    }
    if (!MapCanHoldHomeworlds(run, homeworldsNeeded)) continue;
    ClearGameObjects(universe, data, settings);
    if (TryPlanetGenerations(universe, data, random, settings, options, observer, homeworldsNeeded)) return true;
  }
  return false;
}

void ConstructUniverse(UniverseUnderConstruction& universe, GameData& data, Random& random,
                       const GeneratorSettings& settings, const ConstructionOptions& options,
                       const ConstructionObserver& observer) {
  // The test mode (reports/test_mode.h) runs instead of this call.
  ZM_ASSERT(!options.TestMode);
  universe.Counters.WaitShown = false;
  universe.GameObjectsCleared = false;
  universe.Failures = ConstructionFailures{};
  if (TryConstruction(universe, data, random, settings, options, observer)) return;
  PrintConstructionFailures(universe.Failures, CountHomeworldsNeeded(settings));
  PrintError("Homeworlds cannot be found !");
  FatalError("Change parameters in config file or run again.");
}

}  // namespace zenomap
