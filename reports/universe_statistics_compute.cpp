// Measuring the current universe into a UniverseStatistics record.
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/messages.h"
#include "gamedata/planets.h"
#include "reports/universe_statistics.h"
#include "settings/generator_settings.h"
#include "settings/run_options.h"
#include "universe/distances.h"
#include "universe/homeworld_checks.h"
#include "universe/homeworld_search.h"
#include "universe/map_analysis.h"
#include "universe/neighbour_lists.h"
#include "universe/planet_generation.h"

namespace {

// The homeworlds of the races that need one, and which planets they are.
struct HomeworldSet {
  std::vector<uint16_t> Ids;
  std::array<bool, kPlanetCount + 1> IsHomeworld{};
  std::vector<uint16_t> Ordinary;  // present planets that are no homeworld
};

HomeworldSet CollectHomeworlds() {
  HomeworldSet set;
  for (int race = 1; race <= kPlayerCount; ++race) {
    const uint16_t home = ChosenHomeworld[race];
    if (!RaceNeedsHomeworld(race) || home < 1 || home > kPlanetCount) continue;
    set.Ids.push_back(home);
    set.IsHomeworld[home] = true;
  }
  for (uint16_t id = 1; id <= kPlanetCount; ++id)
    if (PlanetPresent[id] && !set.IsHomeworld[id]) set.Ordinary.push_back(id);
  return set;
}

// The distance table holds present pairs only; a homeworld that is not on
// the map (a provided id on a fixed map) is measured directly.
uint32_t SquaredDistance(uint16_t a, uint16_t b) {
  if (PlanetPresent[a] && PlanetPresent[b]) return DistanceTable[a][b];
  return PlanetDistanceSquared(a, b);
}

int64_t Squared(int32_t radius) { return static_cast<int64_t>(radius) * radius; }

double Quotient(double sum, std::size_t count) { return count > 0 ? sum / static_cast<double>(count) : 0.0; }

// Sum of value(x) over the present planets x other than the center within
// the radius (only ordinary ones when asked). Reads the neighbour lists of
// the map when they reach that far, else every present planet. The sums
// are 64-bit so that a wide radius cannot wrap them.
template <typename Value>
uint64_t SumAround(const HomeworldSet& set, uint16_t center, int32_t radius, bool ordinaryOnly, Value value) {
  const int64_t limit = Squared(radius);
  uint64_t sum = 0;
  if (PlanetPresent[center] && limit <= static_cast<int64_t>(NeighbourReachSquared())) {
    for (const Neighbour& n : NeighboursWithin(center, static_cast<uint32_t>(limit)))
      if (!ordinaryOnly || !set.IsHomeworld[n.Id]) sum += value(n.Id);
    return sum;
  }
  for (uint16_t x = 1; x <= kPlanetCount; ++x) {
    if (!PlanetPresent[x] || x == center || (ordinaryOnly && set.IsHomeworld[x])) continue;
    if (SquaredDistance(center, x) <= limit) sum += value(x);
  }
  return sum;
}

// Average over the homeworlds of the sum of value(x) over every present
// planet x other than the homeworld within the radius.
template <typename Value>
double AverageAroundHomeworlds(const HomeworldSet& set, int32_t radius, Value value) {
  uint64_t sum = 0;
  for (uint16_t home : set.Ids) sum += SumAround(set, home, radius, false, value);
  return Quotient(static_cast<double>(sum), set.Ids.size());
}

// Average over the ordinary planets a of the sum of value(b) over every
// ordinary planet b within the radius, a itself included.
template <typename Value>
double AverageAroundOrdinary(const HomeworldSet& set, int32_t radius, Value value) {
  uint64_t sum = 0;
  for (uint16_t a : set.Ordinary) sum += value(a) + SumAround(set, a, radius, true, value);
  return Quotient(static_cast<double>(sum), set.Ordinary.size());
}

bool GeneratedPlanet(uint16_t id) { return PlanetPresent[id] && PlanetExists(id); }

void MeasureNeighbours(const HomeworldSet& set, UniverseStatistics& s) {
  auto one = [](uint16_t) { return 1u; };
  s[0] = AverageAroundHomeworlds(set, Settings.NearSearchRadius, one);
  s[1] = AverageAroundOrdinary(set, Settings.NearSearchRadius, one);
  s[2] = AverageAroundHomeworlds(set, Settings.FarSearchRadius, one);
  s[3] = AverageAroundOrdinary(set, Settings.FarSearchRadius, one);
}

void CountNatives(UniverseStatistics& s) {
  for (uint16_t id = 1; id <= kPlanetCount; ++id) {
    if (!GeneratedPlanet(id)) continue;
    const uint32_t race = GetPlanetNativeRace(id);
    if (race == 0) continue;
    s[kStatNativePlanets] += 1;
    if (race <= 9) s[kStatNativeRaces + race - 1] += 1;
    const uint32_t government = GetPlanetNativeGovernment(id);
    if (government >= 1 && government <= 9) s[kStatNativeGovernments + government - 1] += 1;
  }
  for (int k = 0; k < 9; ++k) {
    s[kStatNativeTypeWeights] += Settings.NativeTypeFrequencies[k];
    s[kStatNativeGovWeights] += Settings.NativeGovFrequencies[k];
  }
}

void MeasureCash(const HomeworldSet& set, UniverseStatistics& s) {
  for (uint16_t id = 1; id <= kPlanetCount; ++id)
    if (PlanetPresent[id]) NativeCashValue[id] = PlanetExists(id) ? PlanetNativeCash(id) : 0;
  auto cash = [](uint16_t id) { return static_cast<uint32_t>(NativeCashValue[id]); };
  s[4] = AverageAroundHomeworlds(set, Settings.NativeCashSearchRadius, cash);
  s[5] = AverageAroundOrdinary(set, Settings.NativeCashSearchRadius, cash);
}

void RecomputeMinable() {
  const uint16_t turns = static_cast<uint16_t>(Settings.MaxMineTurns);
  for (uint16_t id = 1; id <= kPlanetCount; ++id) {
    if (!PlanetPresent[id]) continue;
    const bool generated = PlanetExists(id);
    MinableT[id] = generated ? PlanetMinable(id, CargoTritanium, turns) : 0;
    MinableD[id] = generated ? PlanetMinable(id, CargoDuranium, turns) : 0;
    MinableM[id] = generated ? PlanetMinable(id, CargoMolybdenum, turns) : 0;
  }
}

void MeasureMinerals(const HomeworldSet& set, UniverseStatistics& s) {
  RecomputeMinable();
  const std::array<const std::array<uint16_t, kPlanetCount + 1>*, 3> tables = {&MinableT, &MinableD, &MinableM};
  for (int k = 0; k < 3; ++k) {
    auto minable = [table = tables[k]](uint16_t id) { return static_cast<uint32_t>((*table)[id]); };
    s[6 + 2 * k] = AverageAroundHomeworlds(set, Settings.MineSearchRadius, minable);
    s[7 + 2 * k] = AverageAroundOrdinary(set, Settings.MineSearchRadius, minable);
  }
}

void AverageCores(UniverseStatistics& s) {
  std::array<double, 8> sums{};
  for (uint16_t id = 1; id <= kPlanetCount; ++id) {
    if (!GeneratedPlanet(id)) continue;
    for (uint32_t m = 0; m < 4; ++m) {
      sums[2 * m] += GetPlanetCore(id, m);
      sums[2 * m + 1] += GetPlanetDensity(id, m);
    }
  }
  const int32_t planets = Settings.PlanetsNumber;
  for (int k = 0; k < 8; ++k) s[12 + k] = planets > 0 ? sums[k] / planets : 0.0;
}

void MeasureClimate(UniverseStatistics& s) {
  const int32_t planets = Settings.PlanetsNumber;
  double sum = 0;
  for (uint16_t id = 1; id <= kPlanetCount; ++id) {
    if (!GeneratedPlanet(id)) continue;
    const int t = GetPlanetTemperature(id);
    sum += t;
    s[kStatClimate + ClimateClass(t)] += 1;
  }
  if (planets <= 0) return;
  const double mean = sum / planets;
  double squares = 0;
  for (uint16_t id = 1; id <= kPlanetCount; ++id) {
    if (!GeneratedPlanet(id)) continue;
    const double deviation = GetPlanetTemperature(id) - mean;
    squares += deviation * deviation;
  }
  s[kStatMeanTemperature] = mean;
  s[kStatTemperatureDeviation] = std::sqrt(squares / planets);
}

void Progress(const char* line) {
  if (!Options.TestMode) PrintInfo("%s", line);
}

}  // namespace

int ClimateClass(int temperature) {
  if (temperature >= 86) return 0;
  if (temperature >= 65) return 1;
  if (temperature >= 40) return 2;
  if (temperature >= 15) return 3;
  return 4;
}

void ComputeUniverseStatistics(UniverseStatistics& statistics) {
  statistics.fill(0.0);
  const HomeworldSet set = CollectHomeworlds();
  Progress("Computing statistics...");
  Progress("* Near/far planets.");
  MeasureNeighbours(set, statistics);
  Progress("* Natives number and government.");
  CountNatives(statistics);
  Progress("* Natives cash.");
  MeasureCash(set, statistics);
  Progress("* Minerals.");
  MeasureMinerals(set, statistics);
  AverageCores(statistics);
  Progress("* Climate.");
  MeasureClimate(statistics);
}
