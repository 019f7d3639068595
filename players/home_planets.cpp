#include "players/home_planets.h"

#include <cmath>

#include "core/messages.h"
#include "gamedata/planets.h"
#include "random/ranmar.h"

namespace zenomap {

namespace {

// A planet this far (squared) or farther from a homeworld is never taken.
constexpr uint32_t kNoPlanetDistance = 10000000;

bool OwnsPlanets(const GeneratorSettings& settings, int player) {
  return settings.RaceIsPlaying[player] && settings.OwnedPlanets[player] != 0;
}

// The homeworld counts as one of the owned planets, hence the strict comparison: OwnedPlanets of 3
// fills positions 1 and 2.
bool WantsHomePlanet(const GeneratorSettings& settings, int player, int position) {
  return OwnsPlanets(settings, player) && position < settings.OwnedPlanets[player];
}

// The free present planet nearest to the homeworld, 0 when none is left.
uint16_t NearestFreePlanet(const UniverseUnderConstruction& universe, uint16_t homeworld, const PlanetFlags& free) {
  // The table is symmetric for present pairs; a homeworld not on the map (a
  // provided one on a fixed map) is never measured, in its row as in its
  // column of the others' rows.
  const DistanceTable::Row& fromHomeworld = universe.Distances[homeworld];
  uint32_t best = kNoPlanetDistance;
  uint16_t found = 0;
  for (uint16_t id = 1; id <= kPlanetCount; ++id) {
    if (!universe.Present[id] || !free[id]) continue;
    const uint32_t distance = fromHomeworld[id];
    if (distance < best) {
      best = distance;
      found = id;
    }
  }
  return found;
}

void PlaceHomePlanet(const UniverseUnderConstruction& universe, PlayerPlanets& players, int player, int position,
                     PlanetFlags& free) {
  const uint16_t id = NearestFreePlanet(universe, universe.ChosenHomeworld[player], free);
  if (id == 0) {
    PrintWarning("HomePlanet #%d for race %d will be not assigned.", position, player);
    PrintWarning("All %d planets already assigned.", universe.PlanetsNumber);
    return;
  }
  players.Home[player][position] = id;
  free[id] = false;
}

}  // namespace

void AssignHomePlanets(const UniverseUnderConstruction& universe, PlayerPlanets& players,
                       const GeneratorSettings& settings) {
  PlanetFlags free = universe.Present;
  free[0] = false;
  for (int p = 1; p <= kPlayerCount; ++p) {
    const uint16_t home = universe.ChosenHomeworld[p];
    if (OwnsPlanets(settings, p) && home <= kPlanetCount) free[home] = false;
  }
  // Positions form the outer loop so that races take turns; otherwise race 1 would pick all its
  // planets before race 2 got any.
  for (int k = 1; k <= kMaxHomePlanets; ++k) {
    for (int p = 1; p <= kPlayerCount; ++p) {
      if (WantsHomePlanet(settings, p, k)) PlaceHomePlanet(universe, players, p, k, free);
    }
  }
}

uint16_t DrawHomePlanetTemperature(Random& random, const GeneratorSettings& settings) {
  const int32_t lo = settings.OwnedPlanetsTempRange[0];
  const int32_t hi = settings.OwnedPlanetsTempRange[1];
  const double level = settings.BioSupportLevel;
  for (;;) {
    const int32_t t = lo + random.Below(hi - lo + 1);
    const int32_t r = random.Below(101);
    const double f = std::sin((t - lo) * 3.14159 / (hi - lo)) * level + (100 - level);
    // A range of one value gives 0/0: not a number, which is accepted.
    if (!(r > f)) return static_cast<uint16_t>(t);
  }
}

}  // namespace zenomap
