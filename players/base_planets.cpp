// ChooseBasePlanets: the first choice of base planets, the base hops and the
// binding of the home planet lists to the bases.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "gamedata/game_data.h"
#include "players/starbases_setup.h"
#include "random/ranmar.h"

namespace zenomap {

namespace {

// Draws of hop candidates a hop may waste before it gives up.
constexpr int kMaxHopFailures = 500;

// One race's lists with its homeworld, P = OwnedPlanets, B = OwnedBases.
struct RaceBases {
  // Both lists are references into PlayerPlanets, so every swap or hop changes the caller's data.
  // The counts include the homeworld, which is not in the lists: with planets = 5, places 1 to 4
  // are in use.
  const DistanceTable& distances;
  std::array<uint16_t, kMaxHomePlanets + 1>& home;
  std::array<uint16_t, kMaxHomePlanets + 1>& bases;
  uint16_t homeworld;
  int planets;
  int baseCount;

  // Squared distance from the homeworld; an empty place counts as farthest.
  uint64_t Distance(uint16_t id) const { return id == 0 ? UINT64_MAX : distances[homeworld][id]; }
  // Asking for id 0 gives true when some base place is empty, so callers must deal with empty home
  // places themselves.
  bool HasBase(uint16_t id) const {
    for (int i = 1; i < baseCount; ++i)
      if (bases[i] == id) return true;
    return false;
  }
};

// A base gets the same place number as its planet in the home list. This draws no random numbers.
void PlaceFirstBases(const UniverseUnderConstruction& universe, const GameData& data, PlayerPlanets& players,
                     const GeneratorSettings& settings, int p) {
  for (int k = 1; k <= kMaxHomePlanets; ++k) {
    const uint16_t id = players.Home[p][k];
    if (k < settings.OwnedBases[p] && IsMapPlanet(universe, data, id)) players.Bases[p][k] = id;
  }
}

// Which home planet places lie in the BaseHopsLimit band of distances.
std::array<bool, kMaxHomePlanets + 1> EligiblePlaces(const RaceBases& race, const GeneratorSettings& settings) {
  // The limits are percentages of the farthest home planet's distance. The table holds squared
  // distances, so the percentages are squared too, hence the 10000. With limits 20 and 50 and a
  // farthest planet 100 away, dmax is 10000 and the band runs from 400 to 2500, which is 20 to 50
  // away.
  int64_t dmax = 0;
  for (int k = 1; k < race.planets; ++k)
    if (race.home[k] != 0) dmax = std::max<int64_t>(dmax, race.distances[race.homeworld][race.home[k]]);
  const int64_t lo = settings.BaseHopsLimit[0];
  const int64_t hi = settings.BaseHopsLimit[1];
  const int64_t loLimit = lo * lo * dmax / 10000;
  const int64_t hiLimit = hi * hi * dmax / 10000;
  std::array<bool, kMaxHomePlanets + 1> eligible{};
  for (int k = 1; k < race.planets; ++k) {
    if (race.home[k] == 0) continue;
    const int64_t d = race.distances[race.homeworld][race.home[k]];
    eligible[k] = loLimit <= d && d <= hiLimit;
  }
  return eligible;
}

// A candidate place for the hop, 0 when 500 failures came first.
int DrawHopCandidate(Random& random, const RaceBases& race, const std::array<bool, kMaxHomePlanets + 1>& eligible) {
  // A draw that is both outside the band and already a base counts as two failures, so 250 such
  // draws are enough to give up.
  int failures = 0;
  while (failures < kMaxHopFailures) {
    const int c = 1 + random.Below(race.planets - 1);
    const int before = failures;
    if (!eligible[c]) ++failures;
    if (race.HasBase(race.home[c])) ++failures;
    if (failures == before) return c;
  }
  return 0;
}

void HopBase(Random& random, RaceBases& race, const std::array<bool, kMaxHomePlanets + 1>& eligible,
             int32_t hopsFactor) {
  // The base is drawn before the candidate, and the acceptance number only if a candidate was
  // found. Changing this order changes every later random result.
  const int b = 1 + random.Below(race.baseCount - 1);
  const int c = DrawHopCandidate(random, race, eligible);
  if (c == 0) return;
  const double distance = std::sqrt(static_cast<double>(race.distances[race.bases[b]][race.home[c]]));
  // The chance falls with the distance between the old and the new place. With a factor of 100, a
  // hop of 100 gives x of about 3678.8, so r from 0 to 3678 accepts it, roughly 37 percent.
  const double x = std::exp(-distance / hopsFactor) * 10000;
  const int32_t r = random.Below(10000);
  if (x > r) race.bases[b] = race.home[c];
}

// Exchange sort of places first..last of a list by distance, nearest first.
void SortByDistance(const RaceBases& race, std::array<uint16_t, kMaxHomePlanets + 1>& list, int first, int last) {
  // Empty places count as farthest and so end up last, which BindPlanetsToBases relies on.
  for (int i = first; i < last; ++i)
    for (int j = i + 1; j <= last; ++j)
      if (race.Distance(list[j]) < race.Distance(list[i])) std::swap(list[i], list[j]);
}

void BindPlanetsToBases(RaceBases& race) {
  const int lastBase = race.baseCount - 1;
  const int lastPlanet = race.planets - 1;
  SortByDistance(race, race.bases, 1, lastBase);
  // Brings the planet of base i to place i of the home list. With bases 7, 3 and home planets 3,
  // 9, 7, the first pass gives 7, 9, 3 and the second 7, 3, 9. Places before i are already
  // settled, so the search starts behind it.
  for (int i = 1; i <= lastBase; ++i) {
    if (race.bases[i] == 0) continue;
    for (int j = i + 1; j <= lastPlanet; ++j)
      if (race.home[j] == race.bases[i]) std::swap(race.home[i], race.home[j]);
  }
  // The test for 0 is needed because HasBase(0) is true when a base place is empty. The planets
  // with bases now stand in front, so the sort below only reorders the ones behind them.
  std::array<bool, kMaxHomePlanets + 1> withoutBase{};
  for (int i = 1; i <= lastPlanet; ++i) withoutBase[i] = !race.HasBase(race.home[i]) || race.home[i] == 0;
  for (int i = 1; i <= lastPlanet; ++i) {
    if (!withoutBase[i]) continue;
    for (int j = i + 1; j <= lastPlanet; ++j)
      if (race.Distance(race.home[j]) < race.Distance(race.home[i])) std::swap(race.home[i], race.home[j]);
  }
}

void MoveBases(const UniverseUnderConstruction& universe, PlayerPlanets& players, Random& random,
               const GeneratorSettings& settings, int p) {
  RaceBases race{universe.Distances,          players.Home[p],          players.Bases[p],
                 universe.ChosenHomeworld[p], settings.OwnedPlanets[p], settings.OwnedBases[p]};
  // Computed once for all hops: it depends on the homeworld and the home list, and hops change
  // only the base list.
  const auto eligible = EligiblePlaces(race, settings);
  for (int hop = 1; hop < settings.BaseHopsNumber; ++hop) HopBase(random, race, eligible, settings.BaseHopsFactor);
  if (settings.BindPlanetsToBases) BindPlanetsToBases(race);
}

}  // namespace

void ChooseBasePlanets(const UniverseUnderConstruction& universe, const GameData& data, PlayerPlanets& players,
                       Random& random, const GeneratorSettings& settings) {
  for (int p = 1; p <= kPlayerCount; ++p) {
    if (settings.RaceIsPlaying[p] && settings.OwnedPlanets[p] != 0)
      PlaceFirstBases(universe, data, players, settings, p);
  }
  // Needs at least two bases and more planets than bases, so that HopBase has a base to move, the
  // draw ranges are not empty and some home place is without a base.
  for (int p = 1; p <= kPlayerCount; ++p) {
    if (settings.RaceIsPlaying[p] && settings.OwnedPlanets[p] > settings.OwnedBases[p] && settings.OwnedBases[p] >= 2)
      MoveBases(universe, players, random, settings, p);
  }
}

}  // namespace zenomap
