#include "players/home_planets.h"

#include <algorithm>
#include <cmath>

#include "core/messages.h"
#include "gamedata/planets.h"
#include "random/ranmar.h"
#include "settings/generator_settings.h"
#include "settings/templates.h"
#include "universe/homeworld_search.h"
#include "universe/map_analysis.h"
#include "universe/planet_generation.h"
#include "universe/planet_present.h"

HomePlanetLists HomePlanets{};

namespace {

// A planet this far (squared) or farther from a homeworld is never taken.
constexpr uint32_t kNoPlanetDistance = 10000000;

bool OwnsPlanets(int player) {
  return Settings.RaceIsPlaying[player] && Settings.OwnedPlanets[player] != 0;
}

bool WantsHomePlanet(int player, int position) {
  return OwnsPlanets(player) && position < Settings.OwnedPlanets[player];
}

// The free present planet nearest to the homeworld, 0 when none is left.
uint16_t NearestFreePlanet(uint16_t homeworld, const std::array<bool, kPlanetCount + 1>& free) {
  uint32_t best = kNoPlanetDistance;
  uint16_t found = 0;
  for (uint16_t id = 1; id <= kPlanetCount; ++id) {
    if (!PlanetPresent[id] || !free[id]) continue;
    if (DistanceTable[id][homeworld] < best) {
      best = DistanceTable[id][homeworld];
      found = id;
    }
  }
  return found;
}

void PlaceHomePlanet(int player, int position, std::array<bool, kPlanetCount + 1>& free) {
  const uint16_t id = NearestFreePlanet(ChosenHomeworld[player], free);
  if (id == 0) {
    PrintWarning("HomePlanet #%d for race %d will be not assigned.", position, player);
    PrintWarning("All %d planets already assigned.", Settings.PlanetsNumber);
    return;
  }
  HomePlanets[player][position] = id;
  free[id] = false;
}

}  // namespace

void ResetHomePlanets() {
  for (auto& list : HomePlanets) list.fill(0);
}

void AssignHomePlanets() {
  std::array<bool, kPlanetCount + 1> free{};
  for (uint16_t id = 1; id <= kPlanetCount; ++id) free[id] = PlanetPresent[id];
  for (int p = 1; p <= kPlayerCount; ++p) {
    if (OwnsPlanets(p) && ChosenHomeworld[p] <= kPlanetCount) free[ChosenHomeworld[p]] = false;
  }
  for (int k = 1; k <= kMaxHomePlanets; ++k) {
    for (int p = 1; p <= kPlayerCount; ++p) {
      if (WantsHomePlanet(p, k)) PlaceHomePlanet(p, k, free);
    }
  }
}

uint16_t DrawHomePlanetTemperature() {
  const int32_t lo = Settings.OwnedPlanetsTempRange[0];
  const int32_t hi = Settings.OwnedPlanetsTempRange[1];
  const double level = Settings.BioSupportLevel;
  for (;;) {
    const int32_t t = lo + RandomBelow(hi - lo + 1);
    const int32_t r = RandomBelow(101);
    const double f = std::sin((t - lo) * 3.14159 / (hi - lo)) * level + (100 - level);
    // A range of one value gives 0/0: not a number, which is accepted.
    if (!(r > f)) return static_cast<uint16_t>(t);
  }
}
