#include "universe/construction.h"

#include "core/messages.h"
#include "gamedata/gameheader.h"
#include "gamedata/minefields.h"
#include "gamedata/planets.h"
#include "gamedata/ships.h"
#include "gamedata/starbases.h"
#include "settings/generator_settings.h"
#include "settings/run_options.h"
#include "universe/construction_failures.h"
#include "universe/homeworld_checks.h"
#include "universe/homeworld_info.h"
#include "universe/homeworld_search.h"
#include "universe/homeworld_setup.h"
#include "universe/map_analysis.h"
#include "universe/planet_generation.h"
#include "universe/provided_homeworlds.h"
#include "universe/star_map_create.h"

uint32_t MapCreations = 0;
uint32_t PlanetGenerations = 0;
uint32_t HomeworldSearches = 0;

namespace {

// "Please wait..." is shown at most once per construction call.
bool WaitShown = false;

ConstructionObserver Observer = nullptr;

void NotifyObserver() {
  if (Observer != nullptr) Observer();
}

// The first message of a counter when it becomes 1, "Please wait..." when
// it becomes 2 (once per call, whichever counter is first).
void ShowProgress(const ConstructionStyle& style, uint32_t counter, const char* firstMessage) {
  if (style.TestMode) return;
  if (counter == 1) {
    PrintInfo("%s", firstMessage);
  } else if (counter == 2 && !WaitShown) {
    PrintInfo("Please wait...");
    WaitShown = true;
  }
}

void CountMapCreation(const ConstructionStyle& style) {
  ++MapCreations;
  if (!style.TestMode && MapCreations == 1) PrintInfo("Initializing Map...");
  NotifyObserver();
}

void CountPlanetGeneration(const ConstructionStyle& style) {
  ++PlanetGenerations;
  ShowProgress(style, PlanetGenerations, "Initializing Planets...");
  NotifyObserver();
}

void CountHomeworldSearch(const ConstructionStyle& style) {
  ++HomeworldSearches;
  ShowProgress(style, HomeworldSearches, "Initializing Homeworlds...");
  NotifyObserver();
}

bool AnyPlanetCheckOn() {
  return Settings.NativeCashCheck || Settings.NearFarPlanetCheck || Settings.MineCheck;
}

// The analysis of the map just created or found, and whether it can hold
// the homeworlds at all.
bool MapCanHoldHomeworlds(int32_t homeworldsNeeded) {
  AnalyseMap();
  int32_t count = Settings.ProvideHomeworlds ? static_cast<int32_t>(Settings.PlanetsNumber)
                                             : CheckMapCandidates();
  ++Failures.MapsTried;
  if (count < homeworldsNeeded) ++Failures.MapsWithTooFewCandidates;
  return count >= homeworldsNeeded;
}

void ClearGameObjects() {
  ClearShips();
  ClearStarbases();
  ClearMinefields();
  InitGameHeader();
}

void GenerateOnce(const ConstructionStyle& style) {
  CountPlanetGeneration(style);
  ++Failures.Generations;
  InitPlanets();
  GeneratePlanets();
}

bool UseProvided(const ConstructionStyle& style) {
  CountHomeworldSearch(style);
  UseProvidedHomeworlds();
  SetupHomeworldPlanets();
  return true;
}

bool SearchOnce(const ConstructionStyle& style, int32_t homeworldsNeeded) {
  if (CheckPlanetCandidates(homeworldsNeeded) < homeworldsNeeded) {
    ++Failures.GenerationsWithTooFewCandidates;
    return false;
  }
  CountHomeworldSearch(style);
  ++Failures.Searches;
  if (!SearchHomeworlds()) {
    ++Failures.SearchesOutOfDraws;
    return false;
  }
  if (style.TestMode) return true;
  SetupHomeworldPlanets();
  if (Options.ShowHomeworldInfo && AnyPlanetCheckOn()) PrintHomeworldInfo();
  return true;
}

}  // namespace

void SetConstructionObserver(ConstructionObserver observer) { Observer = observer; }

void ResetConstructionCounters() {
  MapCreations = 0;
  PlanetGenerations = 0;
  HomeworldSearches = 0;
}

bool TryPlanetGenerations(const ConstructionStyle& style, int32_t homeworldsNeeded) {
  const uint32_t limit = static_cast<uint32_t>(Settings.MaxPlanetCounter);
  for (uint32_t attempts = 0; attempts < limit; ++attempts) {
    GenerateOnce(style);
    if (Settings.ProvideHomeworlds) return UseProvided(style);
    if (SearchOnce(style, homeworldsNeeded)) return true;
  }
  return false;
}

bool TryConstruction(const ConstructionStyle& style) {
  const int32_t homeworldsNeeded = CountHomeworldsNeeded();
  if (!style.TestMode || Settings.ProvideHomeworlds) CheckHomeworldValues();
  const uint32_t limit = static_cast<uint32_t>(Settings.MaxMapCounter);
  for (uint32_t attempts = 0; attempts < limit; ++attempts) {
    SetAllMapCandidates();
    if (Settings.CreateMap && Options.MapEnabled) {
      CountMapCreation(style);
      CreateStarMap();
    }
    if (!MapCanHoldHomeworlds(homeworldsNeeded)) continue;
    ClearGameObjects();
    if (TryPlanetGenerations(style, homeworldsNeeded)) return true;
  }
  return false;
}

void ConstructUniverse() {
  // The test mode (reports/test_mode.h) runs instead of this call.
  ZM_ASSERT(!Options.TestMode);
  WaitShown = false;
  Failures = ConstructionFailures{};
  if (TryConstruction(ConstructionStyle{})) return;
  PrintConstructionFailures(CountHomeworldsNeeded());
  PrintError("Homeworlds cannot be found !");
  FatalError("Change parameters in config file or run again.");
}
