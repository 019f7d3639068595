/*
 * Builds a universe by nested retries: an outer loop prepares maps, an inner loop generates
 * planets on each usable map and looks for homeworlds among them. An attempt ends the loops when
 * it is built or when a step fails with a status; merely finding no homeworlds leads to the next
 * generation, then to the next map. The helpers share one bundle of references, so the counters
 * and failure tallies in the universe build up across attempts. ConstructUniverse resets the
 * per-call state before the loops start and reports the tallies if every attempt is used up.
 */
#include "universe/construction.h"

#include <utility>

#include "core/messages.h"
#include "core/status.h"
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
  const MapMask* mask;  // new maps place through it (null: none, or no map made)
  const ConstructionObserver& observer;
  MessageSink& out;

  // The observer may be empty, so it is tested before the call. It gets the counters after they
  // were raised.
  void Notify() const {
    if (observer) observer(universe.Counters);
  }
};

// Both results end the loops. A default ConstructionAttempt is the third outcome: nothing built
// and no error, so the caller may try again.
ConstructionAttempt Stopped(Status stop) { return {false, std::move(stop)}; }
ConstructionAttempt Built() { return {true, {}}; }

// The first message of a counter when it becomes 1, "Please wait..." when
// it becomes 2 (once per ConstructUniverse, whichever counter is first).
void ShowProgress(const Attempts& run, uint32_t counter, const char* firstMessage) {
  if (run.options.TestMode) return;
  if (counter == 1) {
    run.out.Info("%s", firstMessage);
  } else if (counter == 2 && !run.universe.Counters.WaitShown) {
    run.out.Info("Please wait...");
    run.universe.Counters.WaitShown = true;
  }
}

// Does not go through ShowProgress, so a second map alone never prints "Please wait...".
void CountMapCreation(const Attempts& run) {
  const uint32_t maps = ++run.universe.Counters.MapCreations;
  if (!run.options.TestMode && maps == 1) run.out.Info("Initializing Map...");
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

// The map of one attempt: created (unless it is read, -m or CreateMap No),
// then analysed.
Status PrepareMap(const Attempts& run) {
  // Runs on each attempt, before the map is created or analysed, so marks left by a rejected map
  // do not carry over.
  SetAllMapCandidates(run.universe);
  if (run.settings.CreateMap && run.options.MapEnabled) {
    CountMapCreation(run);
    if (Status created = CreateStarMap(run.universe, run.random, run.settings, run.options, run.mask); created.Failed())
      return created;
  }
  return AnalyseMap(run.universe, run.data, run.settings, run.out);
}

// Whether the map analysed can hold the homeworlds at all.
bool MapCanHoldHomeworlds(const Attempts& run, int32_t homeworldsNeeded) {
  UniverseUnderConstruction& universe = run.universe;
  // Provided homeworlds need no candidates, so there the plain number of planets is compared with
  // the number needed.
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
  // The flag lives in the universe and outlasts one map attempt; ConstructUniverse lowers it at
  // the start of a call.
  if (!universe.GameObjectsCleared) {
    data.Ships.Clear();
    data.Starbases.Clear();
    data.Minefields.Clear();
    universe.GameObjectsCleared = true;
  }
  InitGameHeader(data.Header, settings.InitialPassword.c_str());
}

Status GenerateOnce(const Attempts& run) {
  CountPlanetGeneration(run);
  ++run.universe.Failures.Generations;
  InitPlanets(run.data);
  return GeneratePlanets(run.universe, run.data, run.random, run.settings);
}

ConstructionAttempt UseProvided(const Attempts& run) {
  CountHomeworldSearch(run);
  if (Status used = UseProvidedHomeworlds(run.universe, run.data, run.settings); used.Failed())
    return Stopped(std::move(used));
  SetupHomeworldPlanets(run.universe, run.data, run.random, run.settings);
  return Built();
}

// Returns false when this generation gives no homeworlds, which the caller answers with a new
// generation. Too few candidates returns before CountHomeworldSearch, so HomeworldSearches and
// Searches count only searches that really ran.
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
  // Test mode stops at the found homeworlds: their planets are not set up and no information is
  // printed.
  if (run.options.TestMode) return true;
  SetupHomeworldPlanets(universe, run.data, run.random, run.settings);
  if (run.options.ShowHomeworldInfo && AnyPlanetCheckOn(run.settings))
    PrintHomeworldInfo(universe, run.data, run.settings, run.out);
  return true;
}

}  // namespace

// Makes up to MaxPlanetCounter generations on the map already analysed. Running out returns the
// default attempt, which is not an error. The mask is null because no map is created here.
ConstructionAttempt TryPlanetGenerations(UniverseUnderConstruction& universe, GameData& data, Random& random,
                                         const GeneratorSettings& settings, const ConstructionOptions& options,
                                         const ConstructionObserver& observer, int32_t homeworldsNeeded,
                                         MessageSink& out) {
  const Attempts run{universe, data, random, settings, options, nullptr, observer, out};
  const uint32_t limit = static_cast<uint32_t>(settings.MaxPlanetCounter);
  for (uint32_t attempts = 0; attempts < limit; ++attempts) {
    if (Status generated = GenerateOnce(run); generated.Failed()) return Stopped(std::move(generated));
    // Provided homeworlds are settled by the first generation: UseProvided returns either built or
    // stopped, so the loop never repeats for them.
    if (settings.ProvideHomeworlds) return UseProvided(run);
    if (SearchOnce(run, homeworldsNeeded)) return Built();
  }
  return {};
}

// With MaxMapCounter 10 and MaxPlanetCounter 5, at most 10 maps and 50 generations are tried
// before the default attempt is returned.
ConstructionAttempt TryConstruction(UniverseUnderConstruction& universe, GameData& data, Random& random,
                                    const GeneratorSettings& settings, const ConstructionOptions& options,
                                    const MapMask* mask, const ConstructionObserver& observer, MessageSink& out) {
  const Attempts run{universe, data, random, settings, options, mask, observer, out};
  const int32_t homeworldsNeeded = CountHomeworldsNeeded(settings);
  if (!options.TestMode || settings.ProvideHomeworlds)
    if (Status checked = CheckHomeworldValues(settings); checked.Failed()) return Stopped(std::move(checked));
  const uint32_t limit = static_cast<uint32_t>(settings.MaxMapCounter);
  for (uint32_t attempts = 0; attempts < limit; ++attempts) {
    if (Status prepared = PrepareMap(run); prepared.Failed()) return Stopped(std::move(prepared));
    // A rejected map still uses up one of the MaxMapCounter attempts, and it leaves the game
    // header and tables untouched.
    if (!MapCanHoldHomeworlds(run, homeworldsNeeded)) continue;
    ClearGameObjects(universe, data, settings);
    ConstructionAttempt planets =
        TryPlanetGenerations(universe, data, random, settings, options, observer, homeworldsNeeded, out);
    if (planets.Ended()) return planets;
  }
  return {};
}

Status ConstructUniverse(UniverseUnderConstruction& universe, GameData& data, Random& random,
                         const GeneratorSettings& settings, const ConstructionOptions& options, const MapMask* mask,
                         const ConstructionObserver& observer, MessageSink& out) {
  // The test mode (reports/test_mode.h) runs instead of this call.
  ZM_ASSERT(!options.TestMode);
  // Only these three are reset. The counts of maps, generations and searches go on from the values
  // the caller passed in, and the first progress messages depend on those.
  universe.Counters.WaitShown = false;
  universe.GameObjectsCleared = false;
  universe.Failures = ConstructionFailures{};
  ConstructionAttempt attempt = TryConstruction(universe, data, random, settings, options, mask, observer, out);
  // Covers success as well as a failed step: a built attempt carries an empty status. The tallies
  // below are printed only when the attempts ran out.
  if (attempt.Ended()) return std::move(attempt.Status);
  PrintConstructionFailures(universe.Failures, CountHomeworldsNeeded(settings), out);
  Status status;
  status.Error("Homeworlds cannot be found !");
  status.Fail("Change parameters in config file or run again.");
  return status;
}

}  // namespace zenomap
