// Measuring the current universe into a UniverseStatistics record.
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "core/status.h"
#include "gamedata/game_data.h"
#include "reports/universe_statistics.h"
#include "universe/distances.h"
#include "universe/homeworld_checks.h"
#include "universe/planet_generation.h"

namespace zenomap {

namespace {

// The universe measured, with the homeworlds of the races that need one and
// which planets they are.
struct HomeworldSet {
  const UniverseUnderConstruction& Universe;
  const GameData& Data;
  std::vector<uint16_t> Ids;
  PlanetFlags IsHomeworld{};
  std::vector<uint16_t> Ordinary;  // present planets that are no homeworld
};

HomeworldSet CollectHomeworlds(const UniverseUnderConstruction& universe, const GameData& data,
                               const GeneratorSettings& settings) {
  HomeworldSet set{universe, data, {}, {}, {}};
  for (int race = 1; race <= kPlayerCount; ++race) {
    const uint16_t home = universe.ChosenHomeworld[race];
    if (!RaceNeedsHomeworld(settings, race) || home < 1 || home > kPlanetCount) continue;
    set.Ids.push_back(home);
    set.IsHomeworld[home] = true;
  }
  for (uint16_t id = 1; id <= kPlanetCount; ++id)
    if (universe.Present[id] && !set.IsHomeworld[id]) set.Ordinary.push_back(id);
  return set;
}

// The distance table holds present pairs only; a homeworld that is not on
// the map (a provided id on a fixed map) is measured directly.
uint32_t SquaredDistance(const HomeworldSet& set, uint16_t a, uint16_t b) {
  const UniverseUnderConstruction& universe = set.Universe;
  if (universe.Present[a] && universe.Present[b]) return universe.Distances[a][b];
  return PlanetDistanceSquared(set.Data, universe.Wrap, a, b);
}

// Widened before the multiplication: a radius of 50,000 gives 2,500,000,000, which a signed 32-bit
// product cannot hold.
int64_t Squared(int32_t radius) { return static_cast<int64_t>(radius) * radius; }

// An empty group, such as no homeworlds at all, yields 0 instead of a division by zero.
double Quotient(double sum, std::size_t count) { return count > 0 ? sum / static_cast<double>(count) : 0.0; }

// Sum of value(x) over the present planets x other than the center within
// the radius (only ordinary ones when asked). Reads the neighbour lists of
// the map when they reach that far, else every present planet. The sums
// are 64-bit so that a wide radius cannot wrap them.
template <typename Value>
uint64_t SumAround(const HomeworldSet& set, uint16_t center, int32_t radius, bool ordinaryOnly, Value value) {
  const UniverseUnderConstruction& universe = set.Universe;
  const int64_t limit = Squared(radius);
  uint64_t sum = 0;
  if (universe.Present[center] && limit <= static_cast<int64_t>(universe.Neighbours.ReachSquared())) {
    for (const Neighbour& n : universe.Neighbours.Within(center, static_cast<uint32_t>(limit)))
      if (!ordinaryOnly || !set.IsHomeworld[n.Id]) sum += value(n.Id);
    return sum;
  }
  for (uint16_t x = 1; x <= kPlanetCount; ++x) {
    if (!universe.Present[x] || x == center || (ordinaryOnly && set.IsHomeworld[x])) continue;
    if (SquaredDistance(set, center, x) <= limit) sum += value(x);
  }
  return sum;
}

// Average over the homeworlds of the sum of value(x) over every present
// planet x other than the homeworld within the radius.
template <typename Value>
double AverageAroundHomeworlds(const HomeworldSet& set, int32_t radius, Value value) {
  uint64_t sum = 0;
  // Other homeworlds within the radius are counted here, unlike in the average around ordinary
  // planets; a planet near two homeworlds adds to both sums.
  for (uint16_t home : set.Ids) sum += SumAround(set, home, radius, false, value);
  return Quotient(static_cast<double>(sum), set.Ids.size());
}

// The neighbour lists of a measured map hold every planet within the
// radius: b lies around a exactly when a lies around b.
bool ListsHoldRadius(const UniverseUnderConstruction& universe, int32_t radius) {
  return universe.Distances.Map() != nullptr &&
         Squared(radius) <= static_cast<int64_t>(universe.Neighbours.ReachSquared());
}

// For every planet, the ordinary planets around it within the radius.
// REQUIRES: ListsHoldRadius.
std::array<uint16_t, kPlanetCount + 1> CountOrdinaryAround(const HomeworldSet& set, int32_t radius) {
  const NeighbourLists& lists = set.Universe.Neighbours;
  const auto limit = static_cast<uint32_t>(Squared(radius));
  std::array<uint16_t, kPlanetCount + 1> around{};
  for (uint16_t a : set.Ordinary) around[a] = static_cast<uint16_t>(lists.Within(a, limit).size());
  for (uint16_t home = 1; home <= kPlanetCount; ++home) {
    if (!set.IsHomeworld[home]) continue;
    for (const Neighbour& n : lists.Within(home, limit)) --around[n.Id];
  }
  return around;
}

// Average over the ordinary planets a of the sum of value(b) over every
// ordinary planet b within the radius, a itself included. Where the lists
// hold the radius the sum is taken the other way round: each b counts once
// for itself and once for every ordinary planet around it.
template <typename Value>
double AverageAroundOrdinary(const HomeworldSet& set, int32_t radius, Value value) {
  uint64_t sum = 0;
  if (ListsHoldRadius(set.Universe, radius)) {
    const std::array<uint16_t, kPlanetCount + 1> around = CountOrdinaryAround(set, radius);
    for (uint16_t b : set.Ordinary) sum += uint64_t{value(b)} * (1u + around[b]);
  } else {
    for (uint16_t a : set.Ordinary) sum += value(a) + SumAround(set, a, radius, true, value);
  }
  return Quotient(static_cast<double>(sum), set.Ordinary.size());
}

void MeasureNeighbours(const HomeworldSet& set, const GeneratorSettings& settings, UniverseStatistics& s) {
  // A value of 1 per planet turns the sums into counts. An ordinary planet counts itself but no
  // homeworld: with one homeworld and two ordinary planets all in mutual reach, both averages are
  // 2.
  auto one = [](uint16_t) { return 1u; };
  s[0] = AverageAroundHomeworlds(set, settings.NearSearchRadius, one);
  s[1] = AverageAroundOrdinary(set, settings.NearSearchRadius, one);
  s[2] = AverageAroundHomeworlds(set, settings.FarSearchRadius, one);
  s[3] = AverageAroundOrdinary(set, settings.FarSearchRadius, one);
}

void CountNatives(const GameData& data, const PlanetFlags& onMap, const GeneratorSettings& settings,
                  UniverseStatistics& s) {
  const std::span<const PlanetRecord, kPlanetCount> records = data.Planets.Records();
  for (uint16_t id = 1; id <= kPlanetCount; ++id) {
    if (!onMap[id]) continue;
    const uint32_t race = records[id - 1].NativeRace;
    if (race == 0) continue;
    s[kStatNativePlanets] += 1;
    if (race <= 9) s[kStatNativeRaces + race - 1] += 1;
    const uint32_t government = records[id - 1].NativeGovernment;
    if (government >= 1 && government <= 9) s[kStatNativeGovernments + government - 1] += 1;
  }
  for (int k = 0; k < 9; ++k) {
    s[kStatNativeTypeWeights] += settings.NativeTypeFrequencies[k];
    s[kStatNativeGovWeights] += settings.NativeGovFrequencies[k];
  }
}

void MeasureCash(const HomeworldSet& set, UniverseUnderConstruction& universe, const GameData& data,
                 const PlanetFlags& onMap, const GeneratorSettings& settings, UniverseStatistics& s) {
  const std::span<const PlanetRecord, kPlanetCount> records = data.Planets.Records();
  PlanetValues& cashValues = universe.NativeCashValue;
  for (uint16_t id = 1; id <= kPlanetCount; ++id) {
    if (!universe.Present[id]) continue;
    const PlanetRecord& planet = records[id - 1];
    // PlanetNativeCash, from the record in hand.
    cashValues[id] = onMap[id] && planet.NativeRace != 0
                         ? NativeCashFor(planet.NativeRace, planet.NativeGovernment, PeopleOfClans(planet.NativeClans))
                         : 0;
  }
  auto cash = [&cashValues](uint16_t id) { return static_cast<uint32_t>(cashValues[id]); };
  s[4] = AverageAroundHomeworlds(set, settings.NativeCashSearchRadius, cash);
  s[5] = AverageAroundOrdinary(set, settings.NativeCashSearchRadius, cash);
}

void RecomputeMinable(UniverseUnderConstruction& universe, const GameData& data, const PlanetFlags& onMap,
                      const GeneratorSettings& settings) {
  const uint16_t turns = static_cast<uint16_t>(settings.MaxMineTurns);
  const std::span<const PlanetRecord, kPlanetCount> records = data.Planets.Records();
  PlanetValues* const tables[3] = {&universe.MinableT, &universe.MinableD, &universe.MinableM};
  for (uint16_t id = 1; id <= kPlanetCount; ++id) {
    if (!universe.Present[id]) continue;
    const PlanetRecord& planet = records[id - 1];
    for (uint32_t mineral = CargoTritanium; mineral <= CargoMolybdenum; ++mineral)
      (*tables[mineral - 1])[id] = onMap[id]
                                       ? MinableFor(planet.*kPlanetCoreFields[mineral],
                                                    planet.*kPlanetDensityFields[mineral], planet.NativeRace, turns)
                                       : 0;
  }
}

void MeasureMinerals(const HomeworldSet& set, UniverseUnderConstruction& universe, const GameData& data,
                     const PlanetFlags& onMap, const GeneratorSettings& settings, UniverseStatistics& s) {
  RecomputeMinable(universe, data, onMap, settings);
  const std::array<const PlanetValues*, 3> tables = {&universe.MinableT, &universe.MinableD, &universe.MinableM};
  for (int k = 0; k < 3; ++k) {
    auto minable = [table = tables[k]](uint16_t id) { return static_cast<uint32_t>((*table)[id]); };
    s[6 + 2 * k] = AverageAroundHomeworlds(set, settings.MineSearchRadius, minable);
    s[7 + 2 * k] = AverageAroundOrdinary(set, settings.MineSearchRadius, minable);
  }
}

void AverageCores(const UniverseUnderConstruction& universe, const GameData& data, const PlanetFlags& onMap,
                  UniverseStatistics& s) {
  const std::span<const PlanetRecord, kPlanetCount> records = data.Planets.Records();
  std::array<double, 8> sums{};
  for (uint16_t id = 1; id <= kPlanetCount; ++id) {
    if (!onMap[id]) continue;
    for (uint32_t m = 0; m < 4; ++m) {
      sums[2 * m] += records[id - 1].*kPlanetCoreFields[m];
      sums[2 * m + 1] += records[id - 1].*kPlanetDensityFields[m];
    }
  }
  const int32_t planets = universe.PlanetsNumber;
  for (int k = 0; k < 8; ++k) s[12 + k] = planets > 0 ? sums[k] / planets : 0.0;
}

void MeasureClimate(const UniverseUnderConstruction& universe, const GameData& data, const PlanetFlags& onMap,
                    UniverseStatistics& s) {
  const std::span<const PlanetRecord, kPlanetCount> records = data.Planets.Records();
  const int32_t planets = universe.PlanetsNumber;
  double sum = 0;
  for (uint16_t id = 1; id <= kPlanetCount; ++id) {
    if (!onMap[id]) continue;
    const int t = TemperatureOf(records[id - 1]);
    sum += t;
    s[kStatClimate + ClimateClass(t)] += 1;
  }
  if (planets <= 0) return;
  const double mean = sum / planets;
  double squares = 0;
  for (uint16_t id = 1; id <= kPlanetCount; ++id) {
    if (!onMap[id]) continue;
    const double deviation = TemperatureOf(records[id - 1]) - mean;
    squares += deviation * deviation;
  }
  s[kStatMeanTemperature] = mean;
  s[kStatTemperatureDeviation] = std::sqrt(squares / planets);
}

void Progress(const ConstructionOptions& options, const char* line, MessageSink& out) {
  if (!options.TestMode) out.Info("%s", line);
}

}  // namespace

// The limits are tested from the top down, so each is the lowest temperature of its class: 85
// fails the first test and returns 1. Values below 0 also return 4. The result is used as an
// offset from kStatClimate.
int ClimateClass(int temperature) {
  if (temperature >= 86) return 0;
  if (temperature >= 65) return 1;
  if (temperature >= 40) return 2;
  if (temperature >= 15) return 3;
  return 4;
}

void ComputeUniverseStatistics(UniverseStatistics& statistics, UniverseUnderConstruction& universe,
                               const GameData& data, const GeneratorSettings& settings,
                               const ConstructionOptions& options, MessageSink& out) {
  statistics.fill(0.0);
  const HomeworldSet set = CollectHomeworlds(universe, data, settings);
  // The planets of the map (IsMapPlanet), looked at once.
  PlanetFlags onMap;
  MarkExistingPlanets(data, onMap);
  for (int id = 0; id <= kPlanetCount; ++id) onMap[id] = onMap[id] && universe.Present[id];
  Progress(options, "Computing statistics...", out);
  Progress(options, "* Near/far planets.", out);
  MeasureNeighbours(set, settings, statistics);
  Progress(options, "* Natives number and government.", out);
  CountNatives(data, onMap, settings, statistics);
  Progress(options, "* Natives cash.", out);
  MeasureCash(set, universe, data, onMap, settings, statistics);
  Progress(options, "* Minerals.", out);
  MeasureMinerals(set, universe, data, onMap, settings, statistics);
  AverageCores(universe, data, onMap, statistics);
  Progress(options, "* Climate.", out);
  MeasureClimate(universe, data, onMap, statistics);
}

}  // namespace zenomap
