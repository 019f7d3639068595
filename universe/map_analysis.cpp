/*
 * Turns the loaded star map into the tables the homeworld search and checks work on. Each step
 * feeds the next: presence decides which pairs are measured, the distances give the neighbour
 * lists, and the lists give the near and far counts. Distances are normally computed a row at a
 * time over a gapless list of the present planets, with a slower pair-by-pair path for coordinates
 * that do not fit. Both paths leave entries of absent planets unwritten, so readers must look at
 * Present first.
 */
#include "universe/map_analysis.h"

#include <cstring>

#include "core/messages.h"
#include "gamedata/globaldata.h"
#include "gamedata/planets.h"
#include "gamedata/starmap.h"
#include "universe/distance_rows.h"
#include "universe/distances.h"

namespace zenomap {

void MarkPresentPlanets(UniverseUnderConstruction& universe, const GeneratorSettings& settings) {
  const auto& rect = settings.WraparoundRectangle;
  universe.PlanetsNumber = 0;
  for (int id = 1; id <= kPlanetCount; ++id) {
    int32_t x = GetStarMapX(id);
    int32_t y = GetStarMapY(id);
    bool present = rect[0] <= x && x <= rect[2] && rect[1] <= y && y <= rect[3];
    universe.Present[id] = present;
    if (present) ++universe.PlanetsNumber;
  }
}

namespace {

// A present planet off the map rectangle's 16-bit range cannot take part in
// the dense rows; the map analysis then measures pair by pair.
bool FitsDenseRows(const PlanetFlags& present) {
  for (int id = 1; id <= kPlanetCount; ++id)
    if (present[id] && (GetStarMapX(id) > INT16_MAX || GetStarMapY(id) > INT16_MAX)) return false;
  return true;
}

// Distance is symmetric, so each pair is measured once and stored twice; with all 500 planets
// present that is 124750 measurements.
void FillDistanceTablePairByPair(UniverseUnderConstruction& universe) {
  const PlanetFlags& present = universe.Present;
  DistanceTable& table = universe.Distances;
  for (int i = 1; i <= kPlanetCount; ++i) {
    if (!present[i]) continue;
    table[i][i] = 0;
    for (int j = i + 1; j <= kPlanetCount; ++j) {
      if (!present[j]) continue;
      uint32_t d = PlanetDistanceSquared(universe.Wrap, i, j);
      table[i][j] = d;
      table[j][i] = d;
    }
  }
}

// The present planets with the planet table's view of them: those that fail
// PlanetExists are kAbsentPlanetDistance from every other present planet.
struct PresentPlanets {
  DensePlanets Dense;
  // Indexed by dense position, not by planet id.
  std::array<bool, kPlanetCount> Exists{};
  std::array<int32_t, kPlanetCount> Missing{};  // dense positions of those that fail
  int32_t MissingCount = 0;
};

void CollectPresentPlanets(const PlanetFlags& present, PresentPlanets& planets) {
  for (uint16_t id = 1; id <= kPlanetCount; ++id) {
    if (!present[id]) continue;
    // Read before the planet is added, so that it is the position the planet is about to take. If
    // planets 3, 7 and 9 are present and 7 fails PlanetExists, then Exists[1] is false and Missing
    // holds 1.
    const int32_t k = planets.Dense.Count;
    planets.Exists[k] = PlanetExists(id);
    if (!planets.Exists[k]) planets.Missing[planets.MissingCount++] = k;
    AddDensePlanet(planets.Dense, id, GetStarMapX(id), GetStarMapY(id));
  }
}

// A row of the table from the dense row: one block when every planet is
// present, else entry by entry.
void StoreRow(DistanceTable& table, const PresentPlanets& planets, int32_t from, const uint32_t* dense) {
  const DensePlanets& p = planets.Dense;
  DistanceTable::Row& row = table[p.Ids[from]];
  // With every planet present, dense position k holds id k + 1, so the dense row fits onto the
  // table row from index 1 in one copy.
  if (p.Count == kPlanetCount) {
    std::memcpy(&row[1], dense, kPlanetCount * sizeof row[0]);
  } else {
    for (int32_t k = 0; k < p.Count; ++k) row[p.Ids[k]] = dense[k];
  }
  // A planet that fails PlanetExists gets its whole row overwritten; any other row only needs the
  // columns of the failing planets. Together this keeps the table symmetric.
  if (!planets.Exists[from]) {
    for (int32_t k = 0; k < p.Count; ++k) row[p.Ids[k]] = kAbsentPlanetDistance;
  } else {
    for (int32_t m = 0; m < planets.MissingCount; ++m) row[p.Ids[planets.Missing[m]]] = kAbsentPlanetDistance;
  }
  // Has to come last, because the loop for a failing planet also overwrites its distance to
  // itself.
  row[p.Ids[from]] = 0;
}

}  // namespace

void FillDistanceTable(UniverseUnderConstruction& universe) {
  if (!FitsDenseRows(universe.Present)) return FillDistanceTablePairByPair(universe);
  PresentPlanets planets;
  CollectPresentPlanets(universe.Present, planets);
  alignas(16) uint32_t dense[kDenseCapacity];
  for (int32_t from = 0; from < planets.Dense.Count; ++from) {
    SquaredDistanceRow(universe.Wrap, planets.Dense, from, dense);
    StoreRow(universe.Distances, planets, from, dense);
  }
}

void CountNearFarPlanets(UniverseUnderConstruction& universe, const GeneratorSettings& settings) {
  uint32_t nearSquared = SquaredRadius(settings.NearSearchRadius);
  // The far count is no ring: when FarSearchRadius is the larger radius, the near planets are
  // counted in it too.
  uint32_t farSquared = SquaredRadius(settings.FarSearchRadius);
  for (int p = 1; p <= kPlanetCount; ++p) {
    if (!universe.Present[p]) continue;
    universe.NearCount[p] = static_cast<uint16_t>(universe.Neighbours.Within(p, nearSquared).size());
    universe.FarCount[p] = static_cast<uint16_t>(universe.Neighbours.Within(p, farSquared).size());
  }
}

// The order matters, as each step reads what the one before it wrote. Without NearFarPlanetCheck
// the two counts are left as they were.
void AnalyseMap(UniverseUnderConstruction& universe, const GeneratorSettings& settings) {
  if (!LoadGlobalData()) FatalError("Cannot read global data.");
  InitPlanets();
  MarkPresentPlanets(universe, settings);
  FillDistanceTable(universe);
  universe.Neighbours.Build(universe.Present, universe.Distances, SearchReachSquared(settings), settings);
  if (settings.NearFarPlanetCheck) CountNearFarPlanets(universe, settings);
}

}  // namespace zenomap
